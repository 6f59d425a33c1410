/*
 * Checks records kept by Cookie against a store folder on disk and a clock moved by hand.
 * Cookie::setup installs both for all cookies at once, so the fixture sets them before a test and
 * takes them away afterwards. A put stamps the record with the time and writes it under its key to
 * the store of the cookie's name, and clearTimeOut later compares that stamp with the clock. Tests
 * look at the outcome both through Cookie and through a second folder object that reads the file
 * afresh.
 */
#include "tqfw/util/Cookie.h"

#include "platform/store/StoreFolder.h"
#include "platform/time/Clock.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <memory>

using nlohmann::json;
using platform::LogLevel;
using vexar::Cookie;

namespace {

// The clock counts in seconds since the Unix epoch, while the stamps in records are in
// milliseconds.
constexpr double JULY_FIRST_2016 = 1467331200;
constexpr double HOUR = 3600;

class CookieTest : public ::testing::Test {
protected:
    void SetUp() override { Cookie::setup(stores, clock); }
    // The storage is shared by all cookies of the process, so a test that left it in place would
    // pass its folder on to the next one.
    void TearDown() override { Cookie::setup(nullptr, nullptr); }

    // What the file holds, read by another folder object as the next run of the client would.
    std::optional<json> storedMember(const std::string& storeName, const std::string& member) const {
        platform::StoreFolder again(temp.path());
        return again.open(storeName)->get(member);
    }

    // From now on every write to the store's file fails inside its transaction.
    void breakWrites(const std::string& storeName) const {
        const auto file = temp.path() / platform::StoreFolder::fileNameFor(storeName);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // The triggers are kept in the database file, so they also act on the connection the store
        // already has open. The entries table must exist by then, which is why tests put something
        // before they call this.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TRIGGER a BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'full'); END;"
                               "CREATE TRIGGER b BEFORE DELETE ON entries BEGIN SELECT RAISE(ABORT, 'full'); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }

    // Declared before stores, so the folder on disk outlives the fixture's hold on the files
    // inside it.
    testsupport::TempFolder temp;
    std::shared_ptr<platform::StoreFolder> stores = std::make_shared<platform::StoreFolder>(temp.path());
    std::shared_ptr<platform::ManualWallClock> clock = std::make_shared<platform::ManualWallClock>(JULY_FIRST_2016);
};

} // namespace

TEST_F(CookieTest, PutStampsTheRecordAndStoresItUnderItsEntryKey) {
    Cookie cookie("VexarMobile", 0);
    clock->advance(0.25);
    json record = {{"data", "de"}};
    // put changes the caller's record by adding the time, so record can serve as the expected
    // value below.
    cookie.put("lang", record);

    // A quarter of a second is 250 ms and has an exact binary form, so the doubles can be compared
    // for equality.
    const double stamp = JULY_FIRST_2016 * 1000 + 250;
    EXPECT_EQ(record, (json{{"data", "de"}, {"time", stamp}}));
    EXPECT_TRUE(cookie.contains("lang"));
    EXPECT_EQ(cookie.get("lang"), record);
    // One member named "cookie" holds all entries as a single object, and each key gets "key_" in
    // front.
    EXPECT_EQ(storedMember("VexarMobile", "cookie"), (json{{"key_lang", record}}));
}

TEST_F(CookieTest, AStoreNeverWrittenHoldsNothing) {
    Cookie cookie("VexarMobile", 0);
    EXPECT_FALSE(cookie.contains("lang"));
    EXPECT_EQ(cookie.get("lang"), std::nullopt);
    EXPECT_EQ(cookie.getName(), "VexarMobile");
    EXPECT_EQ(cookie.getTimeOut(), 0u);
    EXPECT_EQ(Cookie().getTimeOut(), 3600u);
}

TEST_F(CookieTest, EveryCookieOfANameSharesTheStoreAndOthersAreApart) {
    Cookie settings("VexarMobile", 0);
    Cookie sameStore("VexarMobile", 0);
    Cookie mail("Korrabat10086", 0);
    // sameStore existed before this put and still sees the entry, so a cookie can't rely on a copy
    // made when it was constructed.
    settings.put("zone", {{"data", 12}});
    EXPECT_EQ(sameStore.get("zone")->at("data"), 12);
    EXPECT_FALSE(mail.contains("zone"));
}

TEST_F(CookieTest, RemoveDeletesAnEntryAndAMissingKeyWritesNothing) {
    Cookie cookie("VexarMobile", 0);
    cookie.put("username", {{"data", "pilot"}});
    cookie.put("zone", {{"data", 3}});
    cookie.remove("username");
    EXPECT_FALSE(cookie.contains("username"));
    EXPECT_EQ(storedMember("VexarMobile", "cookie")->size(), 1u);

    // From here a write would fail and log a warning, so the empty log shows that removing a
    // missing key doesn't try to write.
    breakWrites("VexarMobile");
    testsupport::LogCapture log;
    cookie.remove("never stored");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(cookie.contains("zone"));
}

TEST_F(CookieTest, ClearEmptiesEveryMemberOfTheStore) {
    Cookie cookie("VexarMobile", 0);
    cookie.put("lang", {{"data", "es"}});
    // Placed beside the "cookie" member, so clear has to empty the whole store and not just the
    // member that put fills.
    stores->open("VexarMobile")->set("legacy", "left by an earlier version");
    cookie.clear();
    EXPECT_FALSE(cookie.contains("lang"));
    EXPECT_TRUE(stores->open("VexarMobile")->keys().empty());
    EXPECT_EQ(storedMember("VexarMobile", "legacy"), std::nullopt);
}

TEST_F(CookieTest, WithoutATimeOutEntriesNeverExpire) {
    Cookie cookie("VexarMobile", 0);
    cookie.put("version", {{"data", "2016061301"}});
    // A time-out of 0 switches expiry off; it does not mean that entries expire at once.
    clock->advance(5 * 365 * 24 * HOUR);
    cookie.clearTimeOut();
    EXPECT_EQ(cookie.get("version")->at("data"), "2016061301");
}

TEST_F(CookieTest, ClearTimeOutDropsWhatHasExpiredWhileGetStillReturnsIt) {
    Cookie cookie("session", 3600);
    cookie.put("old", {{"data", 1}});
    clock->advance(1);
    cookie.put("exactly an hour", {{"data", 2}});
    clock->advance(1);
    cookie.put("recent", {{"data", 3}});
    // The clock now stands 3601 seconds after the first put, so the ages are 3601, 3600 and 3599.
    // With a limit of 3600 just the first is dropped: an entry expires once it is older than the
    // limit, not when it reaches it.
    clock->advance(HOUR - 1);

    EXPECT_TRUE(cookie.contains("old"));
    EXPECT_EQ(cookie.get("old")->at("data"), 1);
    cookie.clearTimeOut();
    EXPECT_FALSE(cookie.contains("old"));
    EXPECT_TRUE(cookie.contains("exactly an hour"));
    EXPECT_TRUE(cookie.contains("recent"));
    EXPECT_EQ(storedMember("session", "cookie")->size(), 2u);
}

TEST_F(CookieTest, ClearTimeOutDropsEntriesWithoutATime) {
    // Written past Cookie, since put would refuse or stamp such values. The good entry shows that
    // a time of 0 counts as a time, and with no time-out its age doesn't matter.
    stores->open("VexarMobile")
        ->set("cookie", {{"key_null", nullptr},
                         {"key_empty", json::object()},
                         {"key_text", "not a record"},
                         {"key_textTime", {{"data", 1}, {"time", "yesterday"}}},
                         {"key_good", {{"data", 1}, {"time", 0}}}});
    Cookie cookie("VexarMobile", 0);
    cookie.clearTimeOut();
    EXPECT_EQ(storedMember("VexarMobile", "cookie"), (json{{"key_good", {{"data", 1}, {"time", 0}}}}));
}

TEST_F(CookieTest, AFailedPutIsLoggedAndKeepsWhatWasStored) {
    Cookie cookie("VexarMobile", 0);
    cookie.put("lang", {{"data", "en"}});
    breakWrites("VexarMobile");
    testsupport::LogCapture log;
    cookie.put("lang", {{"data", "de"}});
    EXPECT_TRUE(log.contains(LogLevel::Warning, Cookie::WRITE_FAILURE));
    // The failed value must not be visible in memory either, or this run and the next would
    // disagree about the entry.
    EXPECT_EQ(cookie.get("lang")->at("data"), "en");
    EXPECT_EQ(storedMember("VexarMobile", "cookie")->at("key_lang").at("data"), "en");
}

TEST_F(CookieTest, OnlyRecordsCanBePut) {
    Cookie cookie("VexarMobile", 0);
    // None of these is an object, so there is no place to add the time. Each round has its own
    // capture, so one line per put is expected.
    for (json value : {json("de"), json(3), json::array({1}), json(nullptr)}) {
        testsupport::LogCapture log;
        cookie.put("lang", value);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(LogLevel::Warning, "Can not write cookie. Maybe the client disabled the localstore."));
        EXPECT_FALSE(cookie.contains("lang"));
    }
}

TEST_F(CookieTest, WithoutStorageNothingIsKeptAndPutsReportTheFailure) {
    // Undoes what SetUp installed.
    Cookie::setup(nullptr, nullptr);
    Cookie cookie("VexarMobile", 0);
    testsupport::LogCapture log;
    cookie.put("lang", {{"data", "de"}});
    EXPECT_TRUE(log.contains(LogLevel::Warning, Cookie::WRITE_FAILURE));
    EXPECT_FALSE(cookie.contains("lang"));
    // With no storage these three have nothing to act on and just have to return normally.
    cookie.remove("lang");
    cookie.clear();
    cookie.clearTimeOut();
}
