/*
 * Drives an SQLite-backed account store through its public calls and checks what it returns, what
 * survives a reopen and what it refuses. Each test makes its own store, in memory or in a folder
 * from FreshDir that it removes at the end. For files the store must reject, OpenError collects
 * the message and Bytes shows that the content did not change.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/services/SqliteStore.h"

namespace zs::cloud {
namespace {

namespace fs = std::filesystem;

// The process id keeps overlapping runs apart; the first removal clears what an earlier run with
// the same id left after stopping early.
fs::path FreshDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("zs-sqlite-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// An empty result means the store opened, and it is destroyed again before the return. Only
// StoreError is caught, so another exception type fails the test.
std::string OpenError(const fs::path& p) {
    try {
        SqliteStore store(p.string());
    } catch (const StoreError& e) {
        return e.what();
    }
    return "";
}

TEST(SqliteStore, KeepsEverythingAcrossReopening) {
    const fs::path dir = FreshDir("reopen");
    const fs::path db = dir / "cloud.db";
    int64_t id = 0;
    {
        // The block ends this store before the second one opens the same file, so the reads below
        // depend on what reached the disk.
        SqliteStore s(db.string());
        id = *s.CreateAccount("ann", "Ann", "hash", 1);
        s.AddSession(id, "tokenhash", 100, 1);
        ASSERT_EQ(s.SaveItems(id, {{"gameData", "{}"}}, 1000, 10), AccountStore::SaveStatus::Saved);
    }
    SqliteStore s(db.string());
    EXPECT_EQ(s.FindAccount("ann")->userName, "Ann");
    // The session's end, 100, is exclusive: it is found at 99 and gone at 100.
    EXPECT_EQ(s.SessionAccount("tokenhash", 99), id);
    EXPECT_FALSE(s.SessionAccount("tokenhash", 100));
    EXPECT_EQ(s.LoadItems(id).at("gameData"), "{}");
    fs::remove_all(dir);
}

TEST(SqliteStore, ValuesThatLookLikeSqlAreStoredAsTheyAre) {
    SqliteStore s(":memory:");
    const std::string name = "x'); DROP TABLE accounts; --";
    const int64_t id = *s.CreateAccount(name, name, "h", 1);
    EXPECT_FALSE(s.CreateAccount(name, name, "h", 1));  // the same name twice
    ASSERT_EQ(s.SaveItems(id, {{"k", "'; DELETE FROM items; --"}}, 1000, 10),
              AccountStore::SaveStatus::Saved);
    EXPECT_EQ(s.FindAccount(name)->userName, name);
    EXPECT_EQ(s.LoadItems(id).at("k"), "'; DELETE FROM items; --");
}

TEST(SqliteStore, SavesOfAMissingAccountOrBeyondTheLimitsWriteNothing) {
    SqliteStore s(":memory:");
    const int64_t id = *s.CreateAccount("ann", "ann", "h", 1);
    EXPECT_EQ(s.SaveItems(id + 1, {{"k", "v"}}, 1000, 10), AccountStore::SaveStatus::NoAccount);
    ASSERT_EQ(s.SaveItems(id, {{"a", "12345"}}, 10, 10), AccountStore::SaveStatus::Saved);    // 6 bytes
    // What is already stored counts too: 6 + 1 for the key + 4 for the value.
    EXPECT_EQ(s.SaveItems(id, {{"b", "1234"}}, 10, 10), AccountStore::SaveStatus::TooLarge);  // 11
    // The bytes fit, but a, b and c would make three items against a limit of two. One of the new
    // items would fit, yet neither is written.
    EXPECT_EQ(s.SaveItems(id, {{"b", "1"}, {"c", "1"}}, 100, 2), AccountStore::SaveStatus::TooLarge);
    EXPECT_EQ(s.LoadItems(id), (CloudData{{"a", "12345"}}));
    EXPECT_TRUE(s.DeleteAccount(id));
    EXPECT_FALSE(s.DeleteAccount(id));
    EXPECT_TRUE(s.LoadItems(id).empty());
}

TEST(SqliteStore, FilesThatAreNotOursAreRefusedAndLeftAlone) {
    const fs::path dir = FreshDir("refuse");
    const fs::path junk = dir / "junk.db";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // store opens it.
    std::ofstream(junk) << std::string(4096, 'z');
    EXPECT_NE(OpenError(junk).find("not a database"), std::string::npos) << OpenError(junk);
    EXPECT_EQ(Bytes(junk), std::string(4096, 'z'));

    const fs::path newer = dir / "newer.db";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(newer.c_str(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "CREATE TABLE t(x); PRAGMA user_version=99;", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    const std::string before = Bytes(newer);
    EXPECT_NE(OpenError(newer).find("later version"), std::string::npos) << OpenError(newer);
    EXPECT_EQ(Bytes(newer), before);

    EXPECT_NE(OpenError(dir / "no-such-folder" / "cloud.db"), "");
    fs::remove_all(dir);
}

TEST(SqliteStore, SeveralConnectionsServeConcurrentWriters) {
    const fs::path dir = FreshDir("pool");
    SqliteStore s((dir / "cloud.db").string(), 4);
    std::vector<int64_t> ids;
    for (int i = 0; i < 8; ++i) ids.push_back(*s.CreateAccount("u" + std::to_string(i), "u", "h", 1));
    std::vector<std::thread> threads;
    // The thread captures i by value because this loop goes on changing it.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            for (int r = 0; r < 20; ++r)
                EXPECT_EQ(s.SaveItems(ids[static_cast<size_t>(i)], {{"n", std::to_string(r)}}, 1000, 10),
                          AccountStore::SaveStatus::Saved);
        });
    for (auto& t : threads) t.join();
    // Each account has a single writer, so its last save is r = 19 however the threads interleave.
    for (int64_t id : ids) EXPECT_EQ(s.LoadItems(id).at("n"), "19");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zs::cloud
