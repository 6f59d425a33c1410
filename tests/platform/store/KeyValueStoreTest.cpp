/*
 * Checks that a key-value store keeps JSON values in an SQLite file and that a failed write leaves
 * the earlier content in place. Many tests write through one StoreFolder and then open a second
 * one on the same path, so the result is read from the file and not from the store that wrote it.
 * Failures are real ones: triggers added over a separate connection, overwritten pages, or a file
 * that was never a database. The captured log then shows how the store reported them.
 */
#include "platform/store/StoreFolder.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>
#include <string>

using nlohmann::json;
using platform::LogLevel;
using platform::StoreFolder;

namespace {

// Runs SQL on a store's file through a connection of its own, as another writer would.
void runOnFile(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // The ASSERT macros need a function that returns void, and they leave only this helper: the
    // calling test runs on after a failure here.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied because sqlite3_free releases SQLite's buffer; on success the pointer is
    // null, which sqlite3_free accepts. The result is asserted last so that the connection is
    // closed after a failed statement too.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << message;
}

// Makes every write of the given kind fail inside the transaction once it reaches the key.
std::string failingTrigger(const std::string& when, const std::string& key) {
    // SQLite offers only OLD in a delete trigger and only NEW in an insert trigger. For "DELETE"
    // and "c" the condition becomes OLD.key = 'c'.
    const std::string row = when == "DELETE" ? "OLD" : "NEW";
    // RAISE(ABORT) undoes the statement that fired the trigger but keeps the transaction open with
    // its earlier changes, so undoing those is left to the store.
    return "CREATE TRIGGER fail_" + when + " BEFORE " + when + " ON entries WHEN " + row + ".key = '" + key +
           "' BEGIN SELECT RAISE(ABORT, 'disk is full'); END;";
}

// The test framework builds a new fixture for each test, so each one starts with a temporary
// folder of its own. fileOf gives the path of an ordinary store's file, for tests that go around
// the store.
class KeyValueStoreTest : public ::testing::Test {
protected:
    std::filesystem::path fileOf(const std::string& name) const { return temp.path() / StoreFolder::fileNameFor(name); }

    testsupport::TempFolder temp;
};

} // namespace

TEST_F(KeyValueStoreTest, ValuesSurviveReopeningTheFile) {
    // Nesting, a mixed list and a number beyond 32 bits, so that a loss on the way through stored
    // text shows when the whole tree is compared.
    const json tree = {{"data", "de"}, {"time", 1467331200000.0}, {"list", {1, 2, {{"id", "A-1"}}}}};
    {
        StoreFolder stores(temp.path());
        auto store = stores.open("VexarMobile");
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->set("cookie", tree));
        EXPECT_TRUE(store->set("other", 5));
        EXPECT_TRUE(store->set("gone", "x"));
        EXPECT_TRUE(store->remove("gone"));
    }
    // The first folder and its store are gone by now, so everything read below comes from the
    // file.
    StoreFolder reopened(temp.path());
    auto store = reopened.open("VexarMobile");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->get("cookie"), tree);
    EXPECT_EQ(store->get("other"), json(5));
    EXPECT_FALSE(store->contains("gone"));
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"cookie", "other"}));
}

TEST_F(KeyValueStoreTest, ClearEmptiesTheFileAndRemovingAnAbsentKeySucceeds) {
    {
        StoreFolder stores(temp.path());
        auto store = stores.open("VexarMobile");
        store->set("a", 1);
        store->set("b", 2);
        // Removing a key that was never set counts as success, since the wanted state already
        // holds.
        EXPECT_TRUE(store->remove("never there"));
        EXPECT_TRUE(store->clear());
        EXPECT_TRUE(store->keys().empty());
    }
    StoreFolder reopened(temp.path());
    EXPECT_TRUE(reopened.open("VexarMobile")->keys().empty());
}

TEST_F(KeyValueStoreTest, EveryOpeningOfANameSharesOneStore) {
    StoreFolder stores(temp.path());
    auto first = stores.open("VexarMobile");
    auto second = stores.open("VexarMobile");
    // Both openings return the same object, which is why a write through one is seen at once
    // through the other.
    EXPECT_EQ(first, second);
    first->set("zone", 7);
    EXPECT_EQ(second->get("zone"), json(7));

    auto mail = stores.open("Korrabat42");
    EXPECT_NE(mail, first);
    EXPECT_FALSE(mail->contains("zone"));
    // A protected store is separate from the ordinary one of the same name: another object with
    // other content.
    auto secrets = stores.openProtected("VexarMobile");
    EXPECT_NE(secrets, first);
    EXPECT_FALSE(secrets->contains("zone"));
}

TEST_F(KeyValueStoreTest, AFailedWriteKeepsThePreviousContent) {
    StoreFolder stores(temp.path());
    auto store = stores.open("VexarMobile");
    store->set("lang", "en");
    store->set("zone", 3);
    // Added after both values are in place, so only the coming write fails. An insert trigger is
    // enough although "lang" already exists, because it also fires when an insert replaces a row.
    runOnFile(fileOf("VexarMobile"), failingTrigger("INSERT", "lang"));

    testsupport::LogCapture log;
    EXPECT_FALSE(store->set("lang", "de"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot write"));
    EXPECT_EQ(store->get("lang"), json("en"));

    // The open store may not be the only one to keep "en": a second folder reads the file itself,
    // where the failed write must have left no trace.
    StoreFolder reopened(temp.path());
    EXPECT_EQ(reopened.open("VexarMobile")->get("lang"), json("en"));
}

TEST_F(KeyValueStoreTest, AClearThatFailsHalfwayKeepsEveryEntry) {
    StoreFolder stores(temp.path());
    auto store = stores.open("VexarMobile");
    for (const char* key : {"a", "b", "c", "d"}) {
        store->set(key, key);
    }
    // The rows go in key order, so "a" and "b" are already deleted when "c" fails.
    runOnFile(fileOf("VexarMobile"), failingTrigger("DELETE", "c"));

    testsupport::LogCapture log;
    // The deletes of "a" and "b" have to be undone when "c" fails, so the open store still lists
    // four keys and the reopened file below holds the same four.
    EXPECT_FALSE(store->clear());
    EXPECT_EQ(store->keys().size(), 4u);
    // The trigger is still in the file, so removing "c" alone fails as well and must leave the key
    // where it was.
    EXPECT_FALSE(store->remove("c"));
    EXPECT_TRUE(store->contains("c"));

    StoreFolder reopened(temp.path());
    EXPECT_EQ(reopened.open("VexarMobile")->keys(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(KeyValueStoreTest, TextThatIsNotUtf8IsRefusedAndNothingChanges) {
    StoreFolder stores(temp.path());
    auto store = stores.open("VexarMobile");
    store->set("username", "pilot");
    testsupport::LogCapture log;
    // The bytes FF and FE never occur in UTF-8. The JSON library accepts them while the value is
    // built and objects only when it is turned into text, so the refusal comes at the write.
    EXPECT_FALSE(store->set("username", json{{"data", std::string("\xff\xfe", 2)}}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "not valid UTF-8"));
    EXPECT_EQ(store->get("username"), json("pilot"));
}

// What was there is kept for inspection under the first free "<file>.damaged-N"; the fresh
// store takes writes again.
TEST_F(KeyValueStoreTest, AFileThatIsNotAStoreIsSetAsideAndAFreshStoreTakesItsPlace) {
    const std::string garbage = "this is not a database, but somebody's data";
    // The first free name is taken beforehand. The file set aside later must therefore go to
    // damaged-2 and not replace this one.
    auto aside = fileOf("VexarMobile");
    aside += ".damaged-1";
    std::ofstream(aside, std::ios::binary) << "set aside before";
    std::ofstream(fileOf("VexarMobile"), std::ios::binary) << garbage;
    testsupport::LogCapture log;
    {
        StoreFolder stores(temp.path());
        auto store = stores.open("VexarMobile");
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->keys().empty());
        EXPECT_TRUE(store->set("zone", 3));
    }
    EXPECT_TRUE(log.contains(LogLevel::Error, "store VexarMobile"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "kept as VexarMobile.sqlite.damaged-2"));
    auto second = fileOf("VexarMobile");
    second += ".damaged-2";
    std::ifstream kept(second, std::ios::binary);
    // The whole file is read back to show that it was put aside byte for byte.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);

    StoreFolder reopened(temp.path());
    EXPECT_EQ(reopened.open("VexarMobile")->get("zone"), json(3));
}

TEST_F(KeyValueStoreTest, ADamagedStoreIsSetAsideAndALaterWriteSucceeds) {
    {
        StoreFolder stores(temp.path());
        auto store = stores.open("VexarMobile");
        // The values alone come to 20000 bytes, so the entries spread over several pages of 4096.
        // The store is closed at the end of this block, before its file is touched.
        for (int i = 0; i < 200; ++i) {
            store->set("key" + std::to_string(i), std::string(100, 'v'));
        }
    }
    // The page after the first holds the entries; its content is overwritten.
    {
        // Opening for both reading and writing changes the file in place, while writing alone
        // would empty it first. Starting at 4096 leaves the database header intact, so the file
        // still looks like a database and the damage shows only when its content is read.
        std::fstream file(fileOf("VexarMobile"), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(4096);
        file << std::string(4096, '\x5a');
    }
    testsupport::LogCapture log;
    StoreFolder stores(temp.path());
    auto store = stores.open("VexarMobile");
    ASSERT_TRUE(store);
    // None of the 200 entries is taken over: the fresh store starts empty.
    EXPECT_TRUE(store->keys().empty());
    EXPECT_TRUE(store->set("account", "pilot"));
    auto aside = fileOf("VexarMobile");
    aside += ".damaged-1";
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "a fresh store takes its place"));

    StoreFolder reopened(temp.path());
    EXPECT_EQ(reopened.open("VexarMobile")->keys(), std::vector<std::string>{"account"});
}

TEST_F(KeyValueStoreTest, AnUnreadableValueIsSkippedAndTheRestIsRead) {
    {
        StoreFolder stores(temp.path());
        stores.open("VexarMobile")->set("good", 1);
    }
    // Written with SQL because a value passed to set is already JSON. A single bad row is left out
    // with a warning, and the store keeps its good entry instead of starting afresh.
    runOnFile(fileOf("VexarMobile"), "INSERT INTO entries (key, value) VALUES ('bad', '{not json');");
    StoreFolder stores(temp.path());
    testsupport::LogCapture log;
    auto store = stores.open("VexarMobile");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->keys(), std::vector<std::string>{"good"});
    EXPECT_TRUE(log.contains(LogLevel::Warning, "unreadable value"));
}

// Files written by earlier versions made their table when they were first opened; they open
// with every entry and take writes as before.
TEST_F(KeyValueStoreTest, AStoreFileMadeByAnEarlierVersionOpensWithItsEntries) {
    // The values are JSON text, so the stored '7' has to come back as the number 7 and not as a
    // string.
    runOnFile(fileOf("VexarMobile"),
              "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
              "INSERT INTO entries (key, value) VALUES ('cookie', '{\"key_lang\":{\"data\":\"de\",\"time\":1.0}}');"
              "INSERT INTO entries (key, value) VALUES ('zone', '7');");
    // This file has the table but no rows, which is a different state from a store that was never
    // written and has no table.
    runOnFile(fileOf("VexarAccount"),
              "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;");
    {
        StoreFolder stores(temp.path());
        auto store = stores.open("VexarMobile");
        ASSERT_TRUE(store);
        EXPECT_EQ(store->get("cookie"), (json{{"key_lang", {{"data", "de"}, {"time", 1.0}}}}));
        EXPECT_EQ(store->get("zone"), json(7));
        EXPECT_TRUE(store->set("role", 3));
        auto empty = stores.open("VexarAccount");
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty->keys().empty());
        EXPECT_TRUE(empty->set("info", "pilot"));
    }
    StoreFolder reopened(temp.path());
    // Keys come back in key order, so "role", though written last, stands between the two older
    // ones.
    EXPECT_EQ(reopened.open("VexarMobile")->keys(), (std::vector<std::string>{"cookie", "role", "zone"}));
    EXPECT_EQ(reopened.open("VexarAccount")->get("info"), json("pilot"));
}

// A store that was opened and read but never written holds no table yet: reading it again, then
// each kind of write on it, and the file read once more all hold what was written.
TEST_F(KeyValueStoreTest, AStoreNeverWrittenOpensAgainAndItsFirstWritesAllHold) {
    // One kind of first write: its label for failure messages, the call itself, which returns
    // whether it succeeded, and the keys that it alone leaves behind.
    struct Case {
        const char* firstWrite;
        std::function<bool(platform::KeyValueStore&)> write;
        std::vector<std::string> keysAfter;
    };
    const std::vector<Case> cases = {
        {"set", [](platform::KeyValueStore& store) { return store.set("lang", "es"); }, {"lang"}},
        {"clear", [](platform::KeyValueStore& store) { return store.clear(); }, {}},
        {"remove of an absent key", [](platform::KeyValueStore& store) { return store.remove("lang"); }, {}},
    };
    for (const auto& step : cases) {
        // Each case needs an untouched file, so it gets a folder of its own instead of the one the
        // fixture keeps for the whole test.
        testsupport::TempFolder folder;
        // The second pass opens whatever the first one left on disk, which must again read as an
        // empty store.
        for (int reading = 0; reading < 2; ++reading) {
            StoreFolder stores(folder.path());
            auto store = stores.open("VexarMobile");
            ASSERT_TRUE(store) << step.firstWrite;
            EXPECT_TRUE(store->keys().empty()) << step.firstWrite;
            EXPECT_FALSE(store->get("lang")) << step.firstWrite;
        }
        {
            StoreFolder stores(folder.path());
            auto store = stores.open("VexarMobile");
            EXPECT_TRUE(step.write(*store)) << step.firstWrite;
            // These writes follow on the same store, so a clear or remove that succeeds but leaves
            // it unable to take entries would show here.
            EXPECT_TRUE(store->set("zone", 4)) << step.firstWrite;
            EXPECT_TRUE(store->set("role", json{{"data", 12}})) << step.firstWrite;
        }
        StoreFolder reopened(folder.path());
        auto store = reopened.open("VexarMobile");
        auto expected = step.keysAfter;
        expected.insert(expected.begin(), "role");
        expected.push_back("zone");
        // The store lists its keys in order, so the expected ones are sorted too: for the first
        // case role, lang, zone becomes lang, role, zone.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(store->keys(), expected) << step.firstWrite;
        EXPECT_EQ(store->get("role"), (json{{"data", 12}})) << step.firstWrite;
    }
}
