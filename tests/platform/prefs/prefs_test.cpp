#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Trace.h"

namespace zs {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

int ErrorCount(const Log& log) {
    int n = 0;
    for (auto& l : log.lines()) n += l.level == Log::Level::Error;
    return n;
}

TEST(PrefsMemory, ReadsWritesDeletesAndTracesEveryOperation) {
    Trace trace;
    std::vector<std::string> events;
    trace.SetListener(
        [&](const std::string& ev, const std::string& fields) { events.push_back(ev + " " + fields); });
    Prefs p("", nullptr, &trace);

    EXPECT_EQ(p.GetInt("Coins"), 0);
    EXPECT_EQ(p.GetInt("Coins", 25), 25);
    EXPECT_FALSE(p.HasKey("Coins"));

    p.SetInt("Coins", 7);
    p.SetInt("coins", -3);  // keys are case-sensitive
    EXPECT_EQ(p.GetInt("Coins", 25), 7);
    EXPECT_EQ(p.GetInt("coins"), -3);
    EXPECT_TRUE(p.HasKey("Coins"));
    EXPECT_TRUE(p.dirty());

    p.DeleteKey("Coins");
    p.DeleteKey("Missing");
    EXPECT_FALSE(p.HasKey("Coins"));
    EXPECT_EQ(p.GetInt("Coins", 5), 5);
    EXPECT_TRUE(p.HasKey("coins"));

    p.SetInt("Hero3", 1);
    p.DeleteAll();
    EXPECT_TRUE(p.entries().empty());
    EXPECT_TRUE(p.Save());  // memory only: a no-op that succeeds
    EXPECT_FALSE(p.dirty());

    const std::vector<std::string> want = {
        R"(prefs.set {"key":"Coins","value":7})",
        R"(prefs.set {"key":"coins","value":-3})",
        R"(prefs.delete {"key":"Coins"})",
        R"(prefs.delete {"key":"Missing"})",
        R"(prefs.set {"key":"Hero3","value":1})",
        "prefs.delete_all {}",
        "prefs.flush {}",
    };
    EXPECT_EQ(events, want);
}

class PrefsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("zs-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<std::string> DirListing() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(PrefsFileTest, SaveRoundTripsAndUnsavedWritesStayOffDisk) {
    const std::vector<std::pair<std::string, int>> values = {
        {"UnlockedLevel", 12}, {"BonusLevel_100_CoinsBonus", 10},      {"min", INT_MIN},
        {"max", INT_MAX},      {"with \"quotes\" and \\ / spaces", 1}, {"", 2},
        {"Ünïcode ✓", 3},
    };
    {
        Log log;
        Prefs p(path_, &log, nullptr);
        for (auto& [k, v] : values) p.SetInt(k, v);
        {
            Prefs other(path_, nullptr, nullptr);
            EXPECT_TRUE(other.entries().empty()) << "written before any flush";
        }
        ASSERT_TRUE(p.Save());
        EXPECT_FALSE(p.dirty());
        p.SetInt("later", 5);  // not flushed: the orderly shutdown below flushes it
        {
            Prefs other(path_, nullptr, nullptr);
            EXPECT_FALSE(other.HasKey("later"));
            EXPECT_EQ(other.entries().size(), values.size());
        }
        EXPECT_EQ(ErrorCount(log), 0);
    }
    Prefs back(path_, nullptr, nullptr);
    for (auto& [k, v] : values) EXPECT_EQ(back.GetInt(k, 99), v) << k;
    EXPECT_EQ(back.GetInt("later"), 5);
    EXPECT_FALSE(back.dirty());

    const auto doc = nlohmann::ordered_json::parse(ReadAll(path_));
    EXPECT_EQ(doc.begin().key(), "version");
    EXPECT_EQ(doc["version"], 1);
    std::vector<std::string> keys;
    for (auto& [k, v] : doc["values"].items()) keys.push_back(k);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(DirListing(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsFileTest, DeletionsBecomeDurableWithTheNextFlush) {
    {
        Prefs p(path_, nullptr, nullptr);
        p.SetInt("a", 1);
        p.SetInt("b", 2);
        p.Save();
        p.DeleteKey("a");
        p.Save();
    }
    {
        Prefs p(path_, nullptr, nullptr);
        EXPECT_FALSE(p.HasKey("a"));
        EXPECT_EQ(p.GetInt("b"), 2);
        p.DeleteAll();
        EXPECT_TRUE(p.dirty());
        EXPECT_EQ(Prefs(path_, nullptr, nullptr).GetInt("b"), 2) << "deletion not flushed yet";
    }  // shutdown flushes the wipe
    EXPECT_TRUE(Prefs(path_, nullptr, nullptr).entries().empty());
}

TEST_F(PrefsFileTest, CreatesMissingDirectories) {
    const std::string nested = (dir_ / "a" / "b" / "prefs.json").string();
    Prefs p(nested, nullptr, nullptr);
    p.SetInt("k", 1);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Prefs(nested, nullptr, nullptr).GetInt("k"), 1);
}

TEST_F(PrefsFileTest, FailedSaveLogsAndKeepsValues) {
    WriteAll(dir_ / "file", "x");
    const std::string bad = (dir_ / "file" / "prefs.json").string();  // parent is a regular file
    Log log;
    Prefs p(bad, &log, nullptr);
    p.SetInt("Coins", 40);
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(ErrorCount(log), 1);
    EXPECT_TRUE(log.Contains("cannot save"));
    EXPECT_EQ(p.GetInt("Coins"), 40);
    EXPECT_TRUE(p.dirty());
}

TEST_F(PrefsFileTest, CorruptStoreIsMovedAsideNeverOverwritingAnEarlierOne) {
    const std::vector<std::string> corrupt = {
        "",
        "{\"version\":1,\"values\":{\"Coins\":5",  // cut short
        "[1,2,3]",
        "{\"values\":{\"Coins\":5}}",
        "{\"version\":2,\"values\":{\"Coins\":5}}",
        "{\"version\":1,\"values\":[]}",
        "\xff\xfe garbage",
    };
    for (size_t i = 0; i < corrupt.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        WriteAll(path_, corrupt[i]);
        Log log;
        Prefs p(path_, &log, nullptr);
        EXPECT_TRUE(p.entries().empty());
        EXPECT_EQ(ErrorCount(log), 1);
        const std::string aside = path_ + ".corrupt-" + std::to_string(i + 1);
        EXPECT_TRUE(log.Contains(aside));
        EXPECT_FALSE(fs::exists(path_));
        EXPECT_EQ(ReadAll(aside), corrupt[i]);
    }
    for (size_t i = 0; i < corrupt.size(); ++i)  // earlier copies are untouched
        EXPECT_EQ(ReadAll(path_ + ".corrupt-" + std::to_string(i + 1)), corrupt[i]);

    Prefs fresh(path_, nullptr, nullptr);
    fresh.SetInt("Coins", 1);
    ASSERT_TRUE(fresh.Save());
    EXPECT_EQ(Prefs(path_, nullptr, nullptr).GetInt("Coins"), 1);
}

TEST_F(PrefsFileTest, UnreadableStoreIsMovedAside) {
    fs::create_directories(path_);  // a directory where the file should be cannot be read
    Log log;
    Prefs p(path_, &log, nullptr);
    EXPECT_EQ(ErrorCount(log), 1);
    EXPECT_TRUE(fs::is_directory(path_ + ".corrupt-1"));
    p.SetInt("a", 1);
    EXPECT_TRUE(p.Save());
}

TEST_F(PrefsFileTest, NonIntegerValuesAreSkippedWithAnError) {
    WriteAll(path_,
             R"({"version":1,"values":{"a":1,"b":"x","c":1.5,"d":4294967296,"e":-3,"f":null,"g":true}})");
    Log log;
    Prefs p(path_, &log, nullptr);
    EXPECT_EQ(p.entries(), (std::map<std::string, int, std::less<>>{{"a", 1}, {"e", -3}}));
    EXPECT_EQ(ErrorCount(log), 5);
    EXPECT_TRUE(log.Contains("\"b\""));
    EXPECT_TRUE(fs::exists(path_)) << "a readable store stays in place";
}

TEST_F(PrefsFileTest, StaleTemporaryFileIsIgnoredAndRemoved) {
    WriteAll(path_, R"({"version":1,"values":{"a":1}})");
    WriteAll(path_ + ".tmp", R"({"version":1,"values":{"a":2,"b":)");
    Log log;
    Prefs p(path_, &log, nullptr);
    EXPECT_EQ(p.entries(), (std::map<std::string, int, std::less<>>{{"a", 1}}));
    EXPECT_EQ(ErrorCount(log), 0);
    EXPECT_EQ(DirListing(), std::vector<std::string>{"prefs.json"});
}

// A child process rewrites every key to its generation number and flushes, over and over; it is
// killed at varied moments after it announces a flush. The store on disk must always be one
// complete generation, and never older than the last flush the child reported as done.
TEST_F(PrefsFileTest, SurvivesProcessKilledDuringFlush) {
    constexpr int kKeys = 4000;
    std::vector<std::string> keys;
    for (int k = 0; k < kKeys; ++k)
        keys.push_back("progress.stage-" + std::to_string(k) + ".best-star-rating-of-all-runs");

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove_all(dir_);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Messages: -g before flushing generation g, +g once that flush returned.
            ::close(fds[0]);
            Prefs p(path_, nullptr, nullptr);
            for (int gen = 1; gen < 1000000; ++gen) {
                for (auto& k : keys) p.SetInt(k, gen);
                const int before = -gen;
                if (::write(fds[1], &before, sizeof before) != sizeof before) ::_exit(3);
                if (!p.Save()) ::_exit(2);
                if (::write(fds[1], &gen, sizeof gen) != sizeof gen) ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        auto next = [&] {
            int m = 0;
            return ::read(fds[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m) ? m : 0;
        };
        int last = 0;
        for (int m = next(); m != -2 && m != 0; m = next())  // generation 1 is on disk, 2 is being written
            if (m > 0) last = m;
        // Crash test: real waiting spreads the kill over the phases of one flush.
        std::this_thread::sleep_for(std::chrono::microseconds(100 * round));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        for (int m = next(); m != 0; m = next())
            if (m > 0) last = m;
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped on its own with status " << status;
        ASSERT_GE(last, 1);

        Log log;
        Prefs p(path_, &log, nullptr);
        EXPECT_EQ(ErrorCount(log), 0);
        ASSERT_EQ(p.entries().size(), static_cast<size_t>(kKeys));
        const int onDisk = p.GetInt(keys[0]);
        for (auto& [k, v] : p.entries()) ASSERT_EQ(v, onDisk) << k;
        EXPECT_GE(onDisk, last);
        EXPECT_LE(onDisk, last + 1);
        EXPECT_EQ(DirListing(), std::vector<std::string>{"prefs.json"});
    }
}

}  // namespace
}  // namespace zs
