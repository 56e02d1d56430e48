/*
 * Exercises an integer preference store in memory and on disk, from plain reads and writes to
 * damaged files, competing processes and a writer killed in mid-flush. The file tests put known
 * content at the fixture's path, open a store there, and compare its status, log lines and values
 * with what remains in the directory. Destroying a loaded store flushes pending changes, so inner
 * scopes decide when data reaches disk, and a log is declared before the store that writes to it.
 * Child processes report through exit codes, a pipe or a file, and the parent makes the
 * assertions.
 */
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/engine/Engine.h"
#include "support/Scratch.h"
#include "support/Unprivileged.h"

namespace zs {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored, so damaged samples can be compared exactly. A path that
// does not open yields no text and no error, so a missing file looks like an empty one here.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces earlier content. The stream closes on return, so the text is in the file before a test
// opens a store on it.
void WriteAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

int Count(const Log& log, Log::Level level) {
    int n = 0;
    for (auto& l : log.lines()) n += l.level == level;
    return n;
}
int ErrorCount(const Log& log) { return Count(log, Log::Level::Error); }

/// A store opened and loaded, as the engine does it.
std::unique_ptr<Prefs> Open(const std::string& path, Log* log = nullptr, Trace* trace = nullptr) {
    // The store uses the log and trace after this returns, up to the flush in its destruction, so
    // both have to outlive it. Load comes first because a store that was not loaded refuses to
    // save.
    auto p = std::make_unique<Prefs>(path, log, trace);
    p->Load();
    return p;
}

TEST(PrefsMemory, ReadsWritesDeletesAndTracesEveryOperation) {
    Trace trace;
    std::vector<std::string> events;
    // The listener holds a reference to events. Locals are destroyed in reverse order, so p goes
    // first and anything it traces on the way out still finds a live vector.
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
    // Deleting an absent key is allowed and is still traced, as the expected list below shows.
    p.DeleteKey("Missing");
    EXPECT_FALSE(p.HasKey("Coins"));
    EXPECT_EQ(p.GetInt("Coins", 5), 5);
    EXPECT_TRUE(p.HasKey("coins"));

    p.SetInt("Hero3", 1);
    p.DeleteAll();
    EXPECT_TRUE(p.entries().empty());
    EXPECT_TRUE(p.Save());  // memory only: a no-op that succeeds
    EXPECT_FALSE(p.dirty());

    // The whole vector is compared, so order and number count as well as text. GetInt and HasKey
    // leave no event, while the successful Save adds the closing prefs.flush.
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

// Gives each test a scratch directory named after it, so files of one test cannot disturb another.
// The store's file does not exist until a test writes or saves it.
class PrefsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = test::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        path_ = (dir_ / "prefs.json").string();
    }
    // Runs after the test body has returned and its stores are destroyed, so their shutdown
    // flushes land before the directory is removed.
    void TearDown() override { fs::remove_all(dir_); }

    // Directory iteration has no defined order, so the names are sorted to compare with a fixed
    // list. Leftover temporary files and copies set aside show up here.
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
    // Covers both ends of the int range and keys that need JSON escaping or hold non-ASCII text.
    const std::vector<std::pair<std::string, int>> values = {
        {"UnlockedLevel", 12}, {"BonusLevel_100_CoinsBonus", 10},      {"min", INT_MIN},
        {"max", INT_MAX},      {"with \"quotes\" and \\ / spaces", 1}, {"", 2},
        {"Ünïcode ✓", 3},
    };
    {
        Log log;
        auto p = Open(path_, &log);
        EXPECT_EQ(p->loadStatus(), Prefs::LoadStatus::Empty);
        for (auto& [k, v] : values) p->SetInt(k, v);
        EXPECT_TRUE(Open(path_)->entries().empty()) << "written before any flush";
        ASSERT_TRUE(p->Save());
        EXPECT_FALSE(p->dirty());
        p->SetInt("later", 5);  // not flushed: the orderly shutdown below flushes it
        {
            // A second store on the same path sees what the last Save wrote: the listed values,
            // but not "later", which is still in the first store's memory.
            auto other = Open(path_);
            EXPECT_EQ(other->loadStatus(), Prefs::LoadStatus::Loaded);
            EXPECT_FALSE(other->HasKey("later"));
            EXPECT_EQ(other->entries().size(), values.size());
        }
        EXPECT_TRUE(log.lines().empty());
    }
    auto back = Open(path_);
    // The fallback 99 is not among the stored values, so a lost key fails the comparison instead
    // of passing by chance.
    for (auto& [k, v] : values) EXPECT_EQ(back->GetInt(k, 99), v) << k;
    EXPECT_EQ(back->GetInt("later"), 5);
    EXPECT_FALSE(back->dirty());

    // ordered_json keeps the order of the file. The plain json type sorts its keys, which would
    // put "values" before "version" and make the sorting check below pass whatever the file holds.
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
        auto p = Open(path_);
        p->SetInt("a", 1);
        p->SetInt("b", 2);
        EXPECT_TRUE(p->Save());
        // "a" is already on disk, so the second Save has to write its absence, not just skip it.
        p->DeleteKey("a");
        EXPECT_TRUE(p->Save());
    }
    {
        auto p = Open(path_);
        EXPECT_FALSE(p->HasKey("a"));
        EXPECT_EQ(p->GetInt("b"), 2);
        p->DeleteAll();
        EXPECT_TRUE(p->dirty());
        // The wipe is still in memory, so a fresh load reads the old file and finds 2.
        EXPECT_EQ(Open(path_)->GetInt("b"), 2) << "deletion not flushed yet";
    }  // shutdown flushes the wipe
    EXPECT_TRUE(Open(path_)->entries().empty());
}

TEST_F(PrefsFileTest, CreatesMissingDirectories) {
    const std::string nested = (dir_ / "a" / "b" / "prefs.json").string();
    auto p = Open(nested);
    // CanSave accepts a null reason, and answers true although neither "a" nor "b" existed when
    // the store was opened.
    EXPECT_TRUE(p->CanSave(nullptr));
    p->SetInt("k", 1);
    ASSERT_TRUE(p->Save());
    EXPECT_EQ(Open(nested)->GetInt("k"), 1);
}

TEST_F(PrefsFileTest, AStoreNeverLoadedIsNeverSavedOver) {
    WriteAll(path_, R"({"version":1,"values":{"CCount":900}})");
    {
        Log log;
        // Built directly instead of through Open, so Load has not run. SetInt still works in
        // memory, but saving would replace the 900 on disk with a value set without knowing of it.
        Prefs p(path_, &log, nullptr);
        p.SetInt("CCount", 1);
        EXPECT_FALSE(p.Save());
        EXPECT_EQ(ErrorCount(log), 1);
        std::string reason;
        EXPECT_FALSE(p.CanSave(&reason));
        EXPECT_NE(reason.find("never loaded"), std::string::npos) << reason;
    }  // nor by the shutdown flush
    EXPECT_EQ(Open(path_)->GetInt("CCount"), 900);
}

TEST_F(PrefsFileTest, AFailingSaveIsLoggedOnceAndKeepsTheValues) {
    // A regular file where a folder is needed makes folder creation fail on each attempt. Unlike
    // missing permissions, this also stops a process running as root.
    WriteAll(dir_ / "file", "x");
    const std::string bad = (dir_ / "file" / "prefs.json").string();  // parent is a regular file
    Log log;
    {
        auto p = Open(bad, &log);
        p->SetInt("Coins", 40);
        EXPECT_FALSE(p->Save());
        p->SetInt("Coins", 41);
        EXPECT_FALSE(p->Save());  // every flush of the session fails the same way
        EXPECT_EQ(p->GetInt("Coins"), 41);
        EXPECT_TRUE(p->dirty());
    }  // and so does the shutdown flush
    // Two explicit saves and the shutdown flush fail, yet one error is logged. The count is taken
    // after the scope so that the last flush is included.
    EXPECT_EQ(ErrorCount(log), 1);
    EXPECT_TRUE(log.Contains("prefs: cannot save '" + bad + "': cannot create the folder"));

    // A failure its owner was told about beforehand is not logged again.
    Log told;
    {
        auto p = Open(bad, &told);
        // Asking CanSave for the reason is what tells the owner, and it silences the log for the
        // later Save and the shutdown flush. The rfind call at position 0 is a starts-with test;
        // the system's own wording after the colon is left open.
        std::string reason;
        EXPECT_FALSE(p->CanSave(&reason));
        EXPECT_EQ(reason.rfind("cannot create the folder '" + (dir_ / "file").string() + "': ", 0), 0u)
            << reason;
        p->SetInt("Coins", 40);
        EXPECT_FALSE(p->Save());
    }
    EXPECT_TRUE(told.lines().empty());

    // Once the folder can be made, the next flush works and says so.
    Log log2;
    // Loaded while nothing is at the path. Had the folder created below been there already, the
    // load would have ended as Held and Save would refuse for that reason instead.
    auto p = Open(path_, &log2);
    fs::remove(dir_ / "file");
    p->SetInt("Coins", 1);
    fs::create_directories(path_);  // a folder in the store's place cannot be replaced
    EXPECT_FALSE(p->Save());
    // The blocking folder is empty, so a plain remove is enough. The next Save succeeds without
    // reopening the store, and the log still holds the single error from the failed attempt.
    fs::remove(path_);
    EXPECT_TRUE(p->Save());
    EXPECT_EQ(ErrorCount(log2), 1);
    EXPECT_TRUE(log2.Contains("saved '" + path_ + "' again"));
}

// Damaged files are renamed aside whole, with one warning naming the new name; an earlier copy
// kept aside is never overwritten.
TEST_F(PrefsFileTest, ADamagedStoreIsKeptAsideWithOneWarning) {
    // Far beyond the 256 levels the loader accepts. It is used once inside a well-formed document
    // and once as brackets that are never closed.
    const std::string deep(100000, '[');
    // The order matters, because entry i is expected to end up with suffix i + 1. The version has
    // to be the integer 1: 2, -1 and 1.0 are refused even though the rest of the document is
    // sound.
    const std::vector<std::string> damaged = {
        "",
        "{\"version\":1,\"values\":{\"Coins\":5",  // cut short
        "[1,2,3]",
        "{\"values\":{\"Coins\":5}}",
        "{\"version\":2,\"values\":{\"Coins\":5}}",
        "{\"version\":-1,\"values\":{\"Coins\":5}}",
        "{\"version\":1.0,\"values\":{\"Coins\":5}}",
        "{\"version\":1,\"values\":[]}",
        "\xff\xfe garbage",
        "{\"version\":1,\"values\":{\"a\":1e400}}",  // a number no double holds
        "{\"version\":1,\"values\":{\"a\":" + deep + std::string(100000, ']') + "}}",
        deep,
        "{\"version\":1,\"values\":{\"pad\":\"" + std::string(kMaxStoreBytes, 'x') + "\"}}",  // too large
    };
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        WriteAll(path_, damaged[i]);
        Log log;
        auto p = Open(path_, &log);
        EXPECT_EQ(p->loadStatus(), Prefs::LoadStatus::SetAside);
        EXPECT_TRUE(p->entries().empty());
        // Each load takes the next free number, since copies from earlier rounds stay in the
        // directory: case 0 becomes .corrupt-1 and case 12, the last, .corrupt-13.
        const std::string aside = path_ + ".corrupt-" + std::to_string(i + 1);
        EXPECT_EQ(p->asidePath(), aside);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, Log::Level::Warning);
        EXPECT_TRUE(log.Contains("; kept aside as '" + aside + "';")) << log.lines()[0].text;
        // Some samples run to hundreds of thousands of bytes or more, so the bound shows that the
        // warning does not carry the file's content along.
        EXPECT_LT(log.lines()[0].text.size(), 400u);
        EXPECT_EQ(p->loadMessage(), log.lines()[0].text);
        // The rename has freed the path, so a later save replaces nothing and CanSave agrees.
        EXPECT_FALSE(fs::exists(path_));
        EXPECT_TRUE(p->CanSave(nullptr));
    }
    for (size_t i = 0; i < damaged.size(); ++i)  // every copy is still there, unchanged
        EXPECT_EQ(ReadAll(path_ + ".corrupt-" + std::to_string(i + 1)), damaged[i]) << i;

    auto fresh = Open(path_);
    fresh->SetInt("Coins", 1);
    ASSERT_TRUE(fresh->Save());
    EXPECT_EQ(Open(path_)->GetInt("Coins"), 1);
}

TEST_F(PrefsFileTest, TheWarningSaysWhatIsWrong) {
    // The checks have an order. The 300 open brackets are also invalid JSON, and the oversized
    // file holds nothing but spaces, yet depth and size are what gets reported. The last case is
    // one byte over the limit.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "is not valid JSON"},
        {"[]", "is not a JSON object"},
        {"{\"values\":{}}", "has no version number"},
        {"{\"version\":7,\"values\":{}}", "has unsupported version 7"},
        {"{\"version\":1}", "has no values object"},
        {std::string(300, '['), "is nested deeper than 256 levels"},
        {std::string(kMaxStoreBytes + 1, ' '), "is larger than 4194304 bytes"},
    };
    for (auto& [text, problem] : cases) {
        WriteAll(path_, text);
        Log log;
        Open(path_, &log);
        EXPECT_TRUE(log.Contains("prefs: store '" + path_ + "' " + problem + "; kept aside as '")) << problem;
        EXPECT_TRUE(log.Contains("'; starting with no saved progress")) << problem;
    }
}

// What cannot be read at all is not known to be damaged: it stays where it is, and the store
// (empty, in memory) never writes over it.
TEST_F(PrefsFileTest, AStoreThatCannotBeReadIsLeftAloneAndNeverSavedOver) {
    // Each make function builds an obstacle at the store's path. The symlink points at itself, so
    // resolving it fails in the system, and only the start of the reason is compared.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* reason;
    } cases[] = {
        {"folder", [](const std::string& p) { fs::create_directories(fs::path(p) / "inside"); },
         "is not a regular file"},
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is not a regular file"},
        {"symlink loop", [](const std::string& p) { fs::create_symlink(p, p); }, "cannot be read: "},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The held object is left in place by the store, so the directory is rebuilt before the
        // next case can use the same path.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(path_);
        {
            Log log;
            auto p = Open(path_, &log);  // returns at once, even for a FIFO nobody writes
            EXPECT_EQ(p->loadStatus(), Prefs::LoadStatus::Held);
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0].level, Log::Level::Warning);
            EXPECT_TRUE(log.Contains("prefs: store '" + path_ + "' " + c.reason)) << log.lines()[0].text;
            EXPECT_TRUE(log.Contains("; it is left as it is and not saved over")) << log.lines()[0].text;
            std::string reason;
            EXPECT_FALSE(p->CanSave(&reason));
            EXPECT_NE(reason.find("so it is not saved over"), std::string::npos) << reason;
            // A held store still works in memory: the value is accepted and read back, although
            // Save refuses to write it.
            p->SetInt("Coins", 3);
            EXPECT_FALSE(p->Save());
            EXPECT_EQ(p->GetInt("Coins"), 3);
        }
        // symlink_status looks at the link itself. Following it, as a plain exists check does,
        // would run into the loop.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path_)));
        EXPECT_EQ(DirListing(), std::vector<std::string>{"prefs.json"});
    }
}

TEST_F(PrefsFileTest, AStoreWithoutReadPermissionIsLeftAlone) {
    const std::string text = R"({"version":1,"values":{"CCount":900}})";
    WriteAll(path_, text);
    ::chmod(path_.c_str(), 0);
    ::chmod(dir_.c_str(), 0777);
    // Mode 0777 on the directory lets the unprivileged user create this file. It also permits
    // renaming inside the directory, so the store staying in place is the loader's decision and
    // not the effect of permissions.
    const fs::path out = dir_ / "out.txt";
    // Mode 0 does not keep root from reading, hence the switch to an unprivileged user. The
    // warning goes to the first line of out.txt, the status and the result of Save to the second,
    // for checking below.
    const int result = test::RunUnprivileged([&] {
        Log log;
        auto p = Open(path_, &log);
        std::ofstream(out) << (log.lines().empty() ? "" : log.lines()[0].text) << "\n"
                           << static_cast<int>(p->loadStatus()) << " " << p->Save();
        return 0;
    });
    ASSERT_EQ(result, 0);
    const std::string said = ReadAll(out);
    EXPECT_NE(
        said.find("prefs: store '" + path_ + "' cannot be read: permission denied; it is left as it is"),
        std::string::npos)
        << said;
    // Save's false prints as 0, so the second line has to be the number of Held followed by " 0".
    EXPECT_NE(said.find("\n" + std::to_string(static_cast<int>(Prefs::LoadStatus::Held)) + " 0"),
              std::string::npos)
        << said;
    ::chmod(path_.c_str(), 0600);
    EXPECT_EQ(ReadAll(path_), text);
}

// Entries that are not 32-bit integers read as absent but are never dropped: the next save
// writes them back as they were.
TEST_F(PrefsFileTest, EntriesThatAreNotIntegersAreKeptInTheFile) {
    // Ten entries, of which "a" and "e" fit a 32-bit int. 4294967296 is 2 to the power 32 and
    // -2147483649 is one below INT_MIN, so both fall just outside; true and 1.5 are not integers
    // either.
    const std::string text =
        R"({"version":1,"values":{"a":1,"b":"x","c":1.5,"d":4294967296,"e":-3,"f":null,"g":true,)"
        R"("h":[1,{"x":[2]}],"i":99999999999,"j":-2147483649}})";
    WriteAll(path_, text);
    Log log;
    {
        auto p = Open(path_, &log);
        EXPECT_EQ(p->loadStatus(), Prefs::LoadStatus::Loaded);
        EXPECT_EQ(p->entries(), (Prefs::Values{{"a", 1}, {"e", -3}}));
        EXPECT_EQ(p->keptEntries().size(), 8u);
        EXPECT_FALSE(p->HasKey("b"));
        EXPECT_EQ(p->GetInt("c", 7), 7);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, Log::Level::Warning);
        // The warning names three keys and counts the rest: 8 - 3 = 5.
        EXPECT_EQ(log.lines()[0].text, "prefs: store '" + path_ +
                                           "': 8 entries are not a 32-bit integer (\"b\", \"c\", \"d\" and 5 "
                                           "more); kept in the file as they are and read as absent");
        EXPECT_FALSE(p->dirty());
        EXPECT_TRUE(fs::exists(path_)) << "a readable store stays in place";
        p->SetInt("a", 2);
        ASSERT_TRUE(p->Save());
    }
    const auto before = nlohmann::json::parse(text)["values"];
    const auto after = nlohmann::json::parse(ReadAll(path_))["values"];
    // Compares parsed values, so spacing may differ between the files. "a" is skipped because it
    // was changed to 2 above.
    for (auto& [k, v] : before.items()) {
        if (k == "a") continue;
        EXPECT_EQ(after[k], v) << k;
    }
    EXPECT_EQ(after["a"], 2);

    // The game's own writes and deletions win over a kept entry.
    auto p = Open(path_);
    // Both calls hit kept entries: "b" turns into an ordinary integer and "c" disappears. That
    // leaves 8 - 2 = 6 kept entries after the reload.
    p->SetInt("b", 5);
    p->DeleteKey("c");
    EXPECT_EQ(p->GetInt("b"), 5);
    ASSERT_TRUE(p->Save());
    auto q = Open(path_);
    EXPECT_EQ(q->GetInt("b"), 5);
    EXPECT_EQ(q->keptEntries().count("c"), 0u);
    EXPECT_EQ(q->keptEntries().size(), 6u);
    q->DeleteAll();
    EXPECT_TRUE(q->keptEntries().empty());
    ASSERT_TRUE(q->Save());
    EXPECT_TRUE(Open(path_)->keptEntries().empty());
}

// Engines load their store at once unless their owner loads it later (once its trace is open).
TEST_F(PrefsFileTest, AnEngineLoadsItsStoreUnlessItsOwnerDoes) {
    WriteAll(path_, R"({"version":1,"values":{"CCount":900}})");
    {
        EngineConfig config;
        config.prefsPath = path_;
        Engine engine(config);
        EXPECT_EQ(engine.prefs().loadStatus(), Prefs::LoadStatus::Loaded);
        EXPECT_EQ(engine.prefs().GetInt("CCount"), 900);
    }
    EngineConfig later;
    later.prefsPath = path_;
    // Until Load is called, the store answers as if it were empty, although the file holds CCount.
    later.loadPrefs = false;
    Engine engine(later);
    EXPECT_EQ(engine.prefs().loadStatus(), Prefs::LoadStatus::NotLoaded);
    EXPECT_FALSE(engine.prefs().HasKey("CCount"));
    engine.prefs().Load();
    EXPECT_EQ(engine.prefs().GetInt("CCount"), 900);
}

TEST(PrefsFormat, ParseAndSerializeRoundTrip) {
    const Prefs::Values values{{"a", INT_MIN}, {"c", 3}, {"é", INT_MAX}};
    // Kept entries hold the JSON text of their value, so a string carries its own quotes. The keys
    // interleave with those of the integers, which makes Serialize merge the two maps.
    const Prefs::Kept kept{{"b", "\"x\""}, {"d", "[1,{\"e\":null}]"}, {"z", "1.5"}};
    const std::string text = Prefs::Serialize(values, kept);
    const Prefs::Parsed back = Prefs::Parse(text);
    EXPECT_EQ(back.problem, "");
    EXPECT_EQ(back.values, values);
    EXPECT_EQ(back.kept, kept);
    // Serializing the parsed result gives identical text, so loading and saving without changes
    // does not alter the file. The next check pins indentation, field order and the final newline.
    EXPECT_EQ(Prefs::Serialize(back.values, back.kept), text);
    EXPECT_EQ(Prefs::Serialize({}, {}), "{\n  \"version\": 1,\n  \"values\": {}\n}\n");
}

// Temporary files are named after their writer's pid: a load removes those of writers that are
// gone (and the fixed name of earlier versions), never one a live process may still rename.
TEST_F(PrefsFileTest, OnlyTemporaryFilesOfVanishedWritersAreRemoved) {
    const pid_t child = ::fork();
    // _exit leaves at once, without running the test program's cleanup in the child.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an exited child still occupies its pid. Reaping it makes the writer
    // really gone.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    WriteAll(path_, R"({"version":1,"values":{"a":1}})");
    // Process 1 is running for as long as the system is, and the second name carries this test's
    // own pid, so both count as live writers.
    const std::string live1 = "prefs.json.tmp-1-1";
    const std::string live2 = "prefs.json.tmp-" + std::to_string(::getpid()) + "-3";
    // Two of the six names should vanish: the one without a pid and the one of the reaped child.
    // "tmp-x" holds no pid and "other" belongs to another store. The content is cut short and has
    // "a" as 2, so reading one by mistake would show.
    for (const std::string& name :
         {std::string("prefs.json.tmp"), "prefs.json.tmp-" + std::to_string(child) + "-1", live1, live2,
          std::string("prefs.json.tmp-x"), std::string("other.tmp-1-1")})
        WriteAll(dir_ / name, R"({"version":1,"values":{"a":2,"b":)");
    Log log;
    auto p = Open(path_, &log);
    EXPECT_EQ(p->entries(), (Prefs::Values{{"a", 1}}));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(DirListing(),
              (std::vector<std::string>{"other.tmp-1-1", "prefs.json", live1, live2, "prefs.json.tmp-x"}));
    // A flush of its own uses a name no other writer holds, and leaves nothing behind.
    p->SetInt("a", 5);
    ASSERT_TRUE(p->Save());
    EXPECT_EQ(DirListing().size(), 5u);
    EXPECT_EQ(Open(path_)->GetInt("a"), 5);
}

// Two processes flushing one store over and over, as two games on one data folder would: every
// flush of both succeeds, and every load in between finds one whole store.
TEST_F(PrefsFileTest, TwoWritersOnOneFileNeverBreakEachOthersFlushes) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child leaves through _exit, so neither the store's shutdown flush nor the fixture's
        // cleanup runs in it. Exit code 2 tells the parent that a Save failed.
        auto p = Open(path_);
        for (int gen = 1; gen <= 300; ++gen) {
            for (int k = 0; k < 50; ++k) p->SetInt("child-" + std::to_string(k), gen);
            if (!p->Save()) ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    int loads = 0;
    bool whole = true;
    // With WNOHANG, waitpid returns 0 while the child is running, so the parent keeps loading and
    // saving until the other writer has finished.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        Log log;
        auto p = Open(path_, &log);
        ++loads;
        // Results are gathered in a flag, since a failed ASSERT here would return with the child
        // still writing. Empty is accepted along with Loaded, because the first load may come
        // before the first flush. Whose values win is not checked.
        whole = whole && log.lines().empty() && p->loadStatus() != Prefs::LoadStatus::SetAside;
        p->SetInt("parent", loads);
        whole = whole && p->Save();
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a flush of the other process failed";
    EXPECT_TRUE(whole);
    EXPECT_GT(loads, 0);
    EXPECT_EQ(DirListing(), std::vector<std::string>{"prefs.json"});
}

// A child process rewrites every key to its generation number and flushes, over and over; it is
// killed at varied moments after it announces a flush. The store on disk must always be one
// complete generation, and never older than the last flush the child reported as done.
TEST_F(PrefsFileTest, SurvivesProcessKilledDuringFlush) {
    // The keys alone add up to more than 180,000 bytes, which gives a flush enough work to be
    // interrupted at different points.
    constexpr int kKeys = 4000;
    std::vector<std::string> keys;
    for (int k = 0; k < kKeys; ++k)
        keys.push_back("progress.stage-" + std::to_string(k) + ".best-star-rating-of-all-runs");

    // Round n waits n times 100 microseconds before the kill, from 0 up to 1.9 milliseconds. The
    // directory is removed first, so no generation from an earlier round can be mistaken for this
    // one's.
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
            p.Load();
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
        // Returns 0 at the end of the pipe or on a failed read. No message is 0, because
        // generations start at 1. The parent has closed its own write end; otherwise a read after
        // the child's death would wait forever.
        auto next = [&] {
            int m = 0;
            return ::read(fds[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m) ? m : 0;
        };
        // For the messages -1, +1, -2 the loop skips the first, sets last to 1 and stops at the
        // third. It also stops if the child ends early.
        int last = 0;
        for (int m = next(); m != -2 && m != 0; m = next())  // generation 1 is on disk, 2 is being written
            if (m > 0) last = m;
        // Crash test: real waiting spreads the kill over the phases of one flush.
        std::this_thread::sleep_for(std::chrono::microseconds(100 * round));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Messages sent before the kill are still in the pipe. Without draining them last would be
        // too old: after a further +2 and -3 it becomes 2, and the disk may hold 2 or 3.
        for (int m = next(); m != 0; m = next())
            if (m > 0) last = m;
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped on its own with status " << status;
        ASSERT_GE(last, 1);

        Log log;
        auto p = Open(path_, &log);
        EXPECT_TRUE(log.lines().empty());
        ASSERT_EQ(p->entries().size(), static_cast<size_t>(kKeys));
        // One key gives the generation and the others have to match it, which rules out a mixture
        // of two flushes.
        const int onDisk = p->GetInt(keys[0]);
        for (auto& [k, v] : p->entries()) ASSERT_EQ(v, onDisk) << k;
        EXPECT_GE(onDisk, last);
        // The kill can fall between the finished write and its +g message, so the disk may be one
        // generation ahead of the last report.
        EXPECT_LE(onDisk, last + 1);
        // The kill may leave the child's temporary file behind. The child has been reaped, so Open
        // treats that file as abandoned and removes it.
        EXPECT_EQ(DirListing(), std::vector<std::string>{"prefs.json"});
    }
}

}  // namespace
}  // namespace zs
