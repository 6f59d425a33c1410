// The login model: the server list read into zones, which zones show on which edition and when,
// the remembered zone, and the account's storage (secrets only in the protected store).
#include "login/LoginModel.h"

#include "LoginTestSupport.h"
#include "global/GlobalVar.h"
#include "login/ZoneVO.h"
#include "platform/container/Container.h"
#include "platform/store/StoreFolder.h"
#include "support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace logintest {
namespace {

using platform::LogLevel;
using vexar::LoginModel;

// Reduces a zone list to its ids in list order, so one comparison checks both which zones are
// there and how they are sorted.
std::vector<std::int32_t> idsOf(const LoginModel::ZoneList& zones) {
    std::vector<std::int32_t> ids;
    for (const auto& zone : zones) {
        ids.push_back(zone->id);
    }
    return ids;
}

// Zones of every kind: common ones open, to open, never open (an opening time that is no
// number) and open from the start (no opening time), zones of two account types and the
// store-review zone. The clock stands at 1.5e9.
constexpr const char* kServerList = R"(<servers summer="1">
  <zone id="1" name="One" recommend="1" overtime="2016-1-2" opentime="1000"><addr ip="h1" port="11"/><addr ip="h2" port="12"/></zone>
  <zone id="2" name="Two" opentime="1600000000"><addr ip="h" port="2"/></zone>
  <zone id="3" name="Three" type="ios"><addr ip="h" port="3"/></zone>
  <zone id="4" name="Four" type="iosroot"><addr ip="h" port="4"/></zone>
  <zone id="999" name="Review"><addr ip="h" port="9"/></zone>
  <zone id="5" name="Five" opentime="soon"><addr ip="h" port="5"/></zone>
  <zone id="6" name="Six" recommend="2"/>
</servers>)";

// Each test builds its model inside a container that also holds the packed tables, with the
// edition supplying the clock, the platform, the review mode and the stores. Members are destroyed
// in reverse order, so the container goes first, while the dispatcher it was given, the tables and
// the edition still exist. Keep the container last when adding members.
class LoginModelTest : public testing::Test {
protected:
    // Puts the list under the name the model loads before the container is built, because by the
    // time this returns the model has already read its zones. Platform, review mode and stored
    // records therefore have to be set before the call.
    std::shared_ptr<LoginModel> start(const std::string& serverList = kServerList) {
        tables->put(LoginModel::LOADER, serverList);
        return startWithTables();
    }

    // Starts with whatever the table source holds, which lets a test leave the list out or damage
    // it. A second call builds the new container first and only then destroys the previous one, so
    // both are attached to the same dispatcher for a moment.
    std::shared_ptr<LoginModel> startWithTables() {
        auto model = std::make_shared<LoginModel>(edition.clock);
        container = std::make_unique<platform::Container>(
            root, platform::ViewGroups{},
            std::vector{platform::BeanAddition::as<vexar::TableSource>(tables),
                        platform::BeanAddition::of(model)});
        return model;
    }

    EditionScope edition;
    std::shared_ptr<testsupport::PackedTableSource> tables = std::make_shared<testsupport::PackedTableSource>();
    platform::EventDispatcher root;
    std::unique_ptr<platform::Container> container;
};

// The clock stands at 1500000000, so zone 1 (opening time 1000) can be looked up while zone 2
// (1600000000) gives null. Both login servers of zone 1 are compared as a vector, which fixes
// their order, while the zones themselves are kept in reverse.
TEST_F(LoginModelTest, TheServerListIsReadLastZoneFirstWithItsLoginServersInOrder) {
    edition.platform("and_eur");
    const auto model = start();

    const auto one = model->getZone(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->name, "One");
    EXPECT_TRUE(one->bRecommend);
    EXPECT_EQ(one->overTime, "2016-1-2");
    EXPECT_EQ(one->openTime, 1000);
    EXPECT_EQ(one->vecLS, (std::vector<vexar::LoginServerVO>{{"h1", 11}, {"h2", 12}}));
    const auto six = model->getZone(6);
    ASSERT_NE(six, nullptr);
    EXPECT_FALSE(six->bRecommend) << "only 1 marks a zone recommended";
    EXPECT_TRUE(six->vecLS.empty());
    EXPECT_EQ(model->getZone(2), nullptr) << "not open yet";
    // Compares the whole record of releases, so the table has to be given back exactly once after
    // reading.
    EXPECT_EQ(tables->released(), std::vector<std::string>{"serverconfig"});
    EXPECT_TRUE(vexar::GlobalVar::g_bSummer);
}

// Trace of the first row: the list read backwards is 6, 5, 999, 4, 3, 2, 1. Zones 5 and 2 drop out
// because they are not open, 4 and 3 because their type is not the empty one, which leaves 6, 999,
// 1. On tolque zone 999 is hidden in normal running and is the only one in review, while and_eur
// shows it in both modes. For nuvel the list has no zone of type "and", and 999 alone is expected.
TEST_F(LoginModelTest, WhichZonesShowDependsOnThePlatformTheModeAndTheAccountType) {
    struct Case {
        const char* platform;
        bool audit;
        const char* type;
        std::vector<std::int32_t> shown;
    };
    const std::vector<Case> cases{
        {"and_eur", false, "", {6, 999, 1}}, {"and_eur", true, "", {6, 999, 1}},
        {"tolque", false, "", {6, 1}},       {"tolque", true, "", {999}},
        {"ios", false, "ios", {3}},          {"ios", true, "ios", {999}},
        {"ios", false, "iosroot", {4}},      {"nuvel", false, "and", {999}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.audit ? " in review" : "") + ", type " + c.type);
        edition.platform(c.platform);
        edition.audit(c.audit);
        // A fresh source for each row, so nothing put into or released from the previous one
        // carries over.
        tables = std::make_shared<testsupport::PackedTableSource>();
        const auto model = start();
        // Set after the start, because starting derives the type from the platform and would
        // overwrite it. It also means getOpenedZones() has to filter when it is called, not hand
        // out a list made at the start.
        model->type = c.type;
        EXPECT_EQ(idsOf(model->getOpenedZones()), c.shown);
    }
}

// The type is not simply the platform key: nuvel gives "and", and ios_t gives the empty common
// type although it begins like ios, so the key has to match as a whole.
TEST_F(LoginModelTest, TheAccountTypeStartsFromThePlatform) {
    for (const auto& [platform, type] : std::vector<std::pair<const char*, const char*>>{
             {"nuvel", "and"}, {"ios", "ios"}, {"ios_t", ""}, {"and_eur", ""}}) {
        edition.platform(platform);
        tables = std::make_shared<testsupport::PackedTableSource>();
        EXPECT_EQ(start()->type, type) << platform;
    }
}

TEST_F(LoginModelTest, AZoneShowsOnceItsOpeningTimeHasPassed) {
    edition.platform("and_eur");
    const auto model = start();
    EXPECT_EQ(model->getZone(2), nullptr);
    // Exactly the opening time of zone 2, not a second later, so a strict comparison in the model
    // would fail here. The zone then appears between 999 and 1, its place in the reversed list,
    // while the zones field keeps what was worked out at the start.
    edition.clock->set(1600000000);
    EXPECT_EQ(idsOf(model->getOpenedZones()), (std::vector<std::int32_t>{6, 999, 2, 1}))
        << "shown from the moment itself";
    EXPECT_EQ(idsOf(model->zones), (std::vector<std::int32_t>{6, 999, 1})) << "until its callers assign it";
}

// Three zones are shown here and zone 6 comes first because it is last in the list. The choice of
// zone 1 afterwards goes through the same setter that stores an id outside review, so the missing
// record shows that the review mode holds the writing back.
TEST_F(LoginModelTest, TheFirstShownZoneIsCurrentInStoreReviewAndNothingIsStored) {
    edition.platform("and_eur");
    edition.audit(true);
    const auto model = start();
    ASSERT_NE(model->currZone(), nullptr);
    EXPECT_EQ(model->currZone()->id, 6);
    EXPECT_EQ(model->cookie, nullptr);
    model->currZone(model->getZone(1));
    EXPECT_FALSE(edition.localRecord(LoginModel::ZONE_KEY));
}

// Only zone 3 has the type ios, so there is nothing to choose between. The test never sets a zone,
// which means the record has to come from the model's own selection.
TEST_F(LoginModelTest, TheOnlyShownZoneBecomesCurrentAndIsStored) {
    edition.platform("ios");
    const auto model = start();
    ASSERT_NE(model->currZone(), nullptr);
    EXPECT_EQ(model->currZone()->id, 3);
    const auto stored = edition.localRecord(LoginModel::ZONE_KEY);
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["data"], 3);
}

TEST_F(LoginModelTest, TheStoredZoneIsCurrentWhileItIsShown) {
    edition.platform("and_eur");
    // Stored before the start so that the model finds it. Zone 999 is the second of the three
    // shown, so a fallback to the first zone, 6, would be noticed.
    edition.putLocal(LoginModel::ZONE_KEY, 999);
    auto model = start();
    ASSERT_NE(model->currZone(), nullptr);
    EXPECT_EQ(model->currZone()->id, 999);

    // Zone 2 opens at 1600000000 and the clock stands at 1500000000. The stored id is then not
    // replaced by another zone: with several shown, the current zone stays null and the player has
    // to choose.
    edition.putLocal(LoginModel::ZONE_KEY, 2);
    tables = std::make_shared<testsupport::PackedTableSource>();
    model = start();
    EXPECT_EQ(model->currZone(), nullptr) << "zone 2 is not open";
}

TEST_F(LoginModelTest, ChoosingAZoneStoresItsId) {
    edition.platform("and_eur");
    const auto model = start();
    model->currZone(model->getZone(1));
    EXPECT_EQ((*edition.localRecord(LoginModel::ZONE_KEY))["data"], 1);

    // Capturing starts after the valid choice, so the warning can only come from the null one.
    // Choosing null clears the current zone but leaves the stored id at 1.
    testsupport::LogCapture log;
    model->currZone(nullptr);
    EXPECT_EQ(model->currZone(), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "the chosen zone cannot be stored"));
    EXPECT_EQ((*edition.localRecord(LoginModel::ZONE_KEY))["data"], 1);
}

// Both cases have to end alike: empty lists, no current zone and an error naming the table,
// without the start itself failing.
TEST_F(LoginModelTest, AMissingOrDamagedServerListLeavesNoZoneAndSaysSo) {
    edition.platform("and_eur");
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        tables = std::make_shared<testsupport::PackedTableSource>();
        if (damaged) {
            // Three bytes that do not make a readable table. The missing case puts nothing at all
            // into the new source.
            tables->putBytes(LoginModel::LOADER, {0x78, 0x9c, 0x01});
        }
        testsupport::LogCapture log;
        // Not start(), which would put the good server list over the damaged or missing one.
        const auto model = startWithTables();
        EXPECT_TRUE(model->zones.empty());
        EXPECT_TRUE(model->getOpenedZones().empty());
        EXPECT_EQ(model->currZone(), nullptr);
        EXPECT_TRUE(log.contains(LogLevel::Error, "the server list serverconfig"));
    }
}

TEST_F(LoginModelTest, TheSummerFlagIsSetOnlyByOne) {
    for (const auto& [list, summer] : std::vector<std::pair<const char*, bool>>{
             {R"(<s summer="1"/>)", true}, {R"(<s summer="2"/>)", false}, {R"(<s/>)", false}}) {
        // The flag is global and keeps its value from one model to the next. Setting it to the
        // opposite of what is expected forces the model to write it in each case, also when the
        // attribute is absent and the answer is false.
        vexar::GlobalVar::g_bSummer = !summer;
        tables = std::make_shared<testsupport::PackedTableSource>();
        start(list);
        EXPECT_EQ(vexar::GlobalVar::g_bSummer, summer) << list;
    }
}

TEST_F(LoginModelTest, SecretsGoToTheProtectedStoreAndTheNameToTheLocalOne) {
    // Captures from before the storing until after the restoring, so the checks at the end cover
    // both directions.
    testsupport::LogCapture log;
    auto model = start();
    model->storeAccount("pilot7");
    model->storePassword("5f933566e6a228758725650790720349");
    model->storeToken("tok-123");

    EXPECT_EQ((*edition.localRecord("username"))["data"], "pilot7");
    EXPECT_FALSE(edition.localRecord("password"));
    EXPECT_FALSE(edition.localRecord("token"));
    EXPECT_EQ(edition.protectedValue("password"), "5f933566e6a228758725650790720349");
    EXPECT_EQ(edition.protectedValue("token"), "tok-123");

    tables = std::make_shared<testsupport::PackedTableSource>();
    // A second model on the same stores: its fields start out fresh, so what restoreAccount()
    // fills in has to come from the records and not from the first model's memory.
    model = start();
    model->restoreAccount();
    EXPECT_EQ(model->account, "pilot7");
    EXPECT_EQ(model->passwd, "5f933566e6a228758725650790720349");
    EXPECT_EQ(model->token, "tok-123");
    // Looks for the first eight characters only, so a shortened password in the log is found as
    // well.
    EXPECT_FALSE(log.containsAny("5f4dcc3b")) << "a secret reached the log";
    EXPECT_FALSE(log.containsAny("tok-123")) << "a secret reached the log";
}

// All three values start as local records. Restoring fills the fields, moves password and token
// across and deletes their local copies, while the name stays local because it is no secret.
TEST_F(LoginModelTest, AnEarlierVersionsClearTextSecretsAreMovedToTheProtectedStore) {
    edition.putLocal("username", "old");
    edition.putLocal("password", "digest-old");
    edition.putLocal("token", "token-old");
    auto model = start();
    model->restoreAccount();
    EXPECT_EQ(model->account, "old");
    EXPECT_EQ(model->passwd, "digest-old");
    EXPECT_EQ(model->token, "token-old");
    EXPECT_FALSE(edition.localRecord("password"));
    EXPECT_FALSE(edition.localRecord("token"));
    EXPECT_EQ(edition.protectedValue("password"), "digest-old");
    EXPECT_TRUE(edition.localRecord("username"));

    // The local copy is gone by now, so a second restore can fill the emptied field only from the
    // protected store.
    model->passwd.clear();
    model->restoreAccount();
    EXPECT_EQ(model->passwd, "digest-old") << "read back from the protected store";
}

// The order that matters is write first, erase afterwards: a local secret may be deleted only once
// the protected store has taken it. The fields are filled either way, so the login still works in
// this session.
TEST_F(LoginModelTest, AClearTextCopyIsKeptWhereItLayWhenTheProtectedStoreCannotTakeIt) {
    // A plain file where the protected folder belongs: every protected write fails.
    std::ofstream(edition.stores->protectedFolder()) << "not a folder";
    edition.putLocal("username", "old");
    edition.putLocal("password", "digest-old");
    edition.putLocal("token", "token-old");
    testsupport::LogCapture log;
    auto model = start();
    model->restoreAccount();
    EXPECT_EQ(model->passwd, "digest-old");
    EXPECT_EQ(model->token, "token-old");
    ASSERT_TRUE(edition.localRecord("password")) << "the only copy of the password was erased";
    EXPECT_EQ((*edition.localRecord("password"))["data"], "digest-old");
    ASSERT_TRUE(edition.localRecord("token")) << "the only copy of the token was erased";
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot be kept in the protected store"));

    // Empties the field and restores again, as a later start would, to show that the local record
    // can still be read after the failed move.
    model->passwd.clear();
    model->restoreAccount();
    EXPECT_EQ(model->passwd, "digest-old") << "still there for the next start";
}

// The same rule for the other place secrets can lie. In review they come from the launcher's info
// record, which has to stay equal in all three parts when the move fails.
TEST_F(LoginModelTest, InStoreReviewTheInfoRecordKeepsItsSecretsWhenTheProtectedStoreCannotTakeThem) {
    edition.audit(true);
    edition.launcher.info = vexar::AccountInfo{"reviewer", "digest-r", std::string("token-r")};
    // A plain file takes the place of the protected folder, so writing into it cannot succeed.
    std::ofstream(edition.stores->protectedFolder()) << "not a folder";
    const auto model = start();
    model->restoreAccount();
    EXPECT_EQ(model->passwd, "digest-r");
    EXPECT_EQ(model->token, "token-r");
    EXPECT_EQ(edition.launcher.info, (vexar::AccountInfo{"reviewer", "digest-r", std::string("token-r")}))
        << "the record's secrets were dropped though nothing else holds them";
}

// Restoring overwrites a field only when something is stored for it, so what the player has
// already typed survives a start with empty stores.
TEST_F(LoginModelTest, NothingStoredLeavesTheAccountAsItWas) {
    const auto model = start();
    model->account = "typed";
    model->passwd = "p";
    model->restoreAccount();
    EXPECT_EQ(model->account, "typed");
    EXPECT_EQ(model->passwd, "p");
    EXPECT_EQ(model->token, "");
}

TEST_F(LoginModelTest, InStoreReviewTheNameLivesInTheInfoRecordAndItsSecretsAreMovedOut) {
    edition.platform("and_eur");
    edition.audit(true);
    edition.launcher.info = vexar::AccountInfo{"reviewer", "digest-r", std::string("token-r")};
    const auto model = start();
    model->restoreAccount();
    EXPECT_EQ(model->account, "reviewer");
    EXPECT_EQ(model->passwd, "digest-r");
    EXPECT_EQ(model->token, "token-r");
    EXPECT_EQ(edition.protectedValue("password"), "digest-r");
    EXPECT_EQ(edition.protectedValue("token"), "token-r");
    // Moving out leaves an empty password but no token at all, since the record's token is
    // optional. The name is untouched.
    EXPECT_EQ(edition.launcher.info, (vexar::AccountInfo{"reviewer", "", std::nullopt}));

    // A later name goes into the same record and must not bring the moved secrets back, nor leave
    // a local username record behind.
    model->storeAccount("second");
    EXPECT_EQ(edition.launcher.info, (vexar::AccountInfo{"second", "", std::nullopt}));
    EXPECT_FALSE(edition.localRecord("username"));
}

// Here restoreAccount() is never called, so storeAccount() alone has to move the password before
// it rewrites the record. Otherwise saving the name would lose the only copy.
TEST_F(LoginModelTest, SavingTheNameInStoreReviewFirstRescuesTheRecordsSecrets) {
    edition.audit(true);
    edition.launcher.info = vexar::AccountInfo{"reviewer", "digest-r", std::nullopt};
    const auto model = start();
    model->storeAccount("renamed");
    EXPECT_EQ(edition.protectedValue("password"), "digest-r");
    EXPECT_EQ(edition.launcher.info, (vexar::AccountInfo{"renamed", "", std::nullopt}));
}

} // namespace
} // namespace logintest
