/*
 * Checks ReadRegularFile, which reads a file up to a byte limit and says why it could not, and
 * JsonNestingDepth, which counts how deep brackets nest in JSON text. The file cases share a
 * scratch directory that the fixture makes before a test and deletes after it. The depth cases
 * work on strings alone and run without the fixture.
 */
#include "platform/base/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/JsonDepth.h"
#include "support/Unprivileged.h"

namespace zs {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zs-files-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string p = (dir_ / name).string();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a reader gets its path.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    fs::path dir_;
};

TEST_F(FilesTest, ReadsARegularFileWhole) {
    std::string text;
    ASSERT_TRUE(ReadRegularFile(Write("a.txt", "hello\nworld"), 100, text).ok());
    EXPECT_EQ(text, "hello\nworld");
}

TEST_F(FilesTest, RefusesWhatIsNotASmallRegularFile) {
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::size_t limit;
        ReadStatus status;
    };
    const Case cases[] = {
        {(dir_ / "none.txt").string(), 100, ReadStatus::Missing},
        {dir_.string(), 100, ReadStatus::NotRegular},
        {fifo, 100, ReadStatus::NotRegular},  // refused at once, not waited on
        {"/dev/zero", 100, ReadStatus::NotRegular},
        {Write("big.txt", std::string(101, 'x')), 100, ReadStatus::TooLarge},
    };
    for (const Case& c : cases) {
        // Starts non-empty so that the last check proves a failed read clears the caller's string.
        std::string text = "left over";
        const ReadResult r = ReadRegularFile(c.path, c.limit, text);
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_FALSE(r.message.empty()) << c.path;
        EXPECT_TRUE(text.empty()) << c.path;
    }
}

TEST_F(FilesTest, ReportsPermissionDeniedApartFromOtherFailures) {
    const std::string p = Write("secret.txt", "x");
    ::chmod(p.c_str(), 0);
    const int status = test::RunUnprivileged([&] {  // root would read it anyway
        std::string text;
        return static_cast<int>(ReadRegularFile(p, 100, text).status);
    });
    EXPECT_EQ(status, static_cast<int>(ReadStatus::NoPermission));
}

TEST(JsonDepthTest, CountsNestingOutsideStrings) {
    EXPECT_EQ(JsonNestingDepth("1"), 0);
    EXPECT_EQ(JsonNestingDepth(R"({"a": [1, {"b": []}]})"), 4);
    EXPECT_EQ(JsonNestingDepth(R"({"a": "[[[[\"[[["})"), 1);
    // The string holds one escaped backslash, so the quote after it closes the string and the two
    // brackets that follow count: 1 + 2 = 3. Taking that quote as escaped would give 1.
    EXPECT_EQ(JsonNestingDepth(R"(["\\", [[]]])"), 3);
}

TEST(JsonDepthTest, StopsAtTheLimit) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(JsonNestingDepth(deep), -1);
    // 256 levels are still counted; the 257th gives -1, even with no closing brackets.
    EXPECT_EQ(JsonNestingDepth(std::string(256, '[') + std::string(256, ']')), 256);
    EXPECT_EQ(JsonNestingDepth(std::string(257, '[')), -1);
}

}  // namespace
}  // namespace zs
