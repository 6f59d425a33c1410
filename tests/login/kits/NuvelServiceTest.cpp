// The operator's Android kit as a platform service: the login and the account type it gives,
// the message polling, the payment's zone number and the Google Play purchase report.
#include "login/kits/NuvelService.h"

#include "KitFixture.h"
#include "enums/EnumEventType.h"
#include "launcher/kits/NuvelExtension.h"
#include "login/LoginModel.h"
#include "login/StoreReceipt.h"
#include "models/vo/ChargeVO.h"
#include "services/ids/PayIds.h"

namespace kittest {
namespace {

using platform::NativeArguments;
using vexar::EnumEventType;
using vexar::NuvelExtension;
using vexar::NuvelService;

// Only the user id varies between the tests; the token is never empty, so each of these reports
// counts as a login.
std::string loginOf(const std::string& userid) {
    return nlohmann::json{{"userid", userid}, {"token", "tk"}, {"tokenExpire", "3600"}, {"sign", "sg"}}
        .dump();
}

class NuvelServiceTest : public KitFixture {
protected:
    // Unlike the other kit services, this one takes no self model. The key can be replaced because
    // the Google Play behaviour depends on it alone.
    explicit NuvelServiceTest(const std::string& key = "nuvel") : KitFixture(key) {
        service.init(container.dispatcher());
    }

    platform::FakeExtensionContext& native() { return *kit(NuvelExtension::ID); }

    // Must stay ahead of the service, which keeps using the kit through the address given here.
    NuvelExtension nuvelKit{natives};
    NuvelService service{loginModel, &nuvelKit};
};

class GooglePlayEditionTest : public NuvelServiceTest {
protected:
    GooglePlayEditionTest() : NuvelServiceTest("and_t") {}
};

TEST_F(NuvelServiceTest, TheKitsLoginIsHeldAndClosesTheLoginWindow) {
    // SHOW_ZONE is already there before any login, so later checks expect it as the first entry.
    EXPECT_EQ(events.types(), std::vector<std::string>{EnumEventType::SHOW_ZONE.name()});
    service.login();
    EXPECT_EQ(native().functionNames(), std::vector<std::string>{"login"});
    native().play("onLoginSuccess", loginOf("u1"));

    ASSERT_TRUE(service.isLogined());
    EXPECT_EQ(*service.data(), nlohmann::json::parse(loginOf("u1")));
    EXPECT_EQ(events.types().back(), EnumEventType::REMOVE_LOGIN.name());
    // With a login held, the service does not go to the kit again; the list of native calls stays
    // at one.
    service.login();
    EXPECT_EQ(native().functionNames(), std::vector<std::string>{"login"}) << "no second kit login";
}

// The type is "andex" only for one of five known prefixes followed by exactly one more part. A
// second "^", an unknown prefix, a missing one or an empty id gives "and". All cases run on one
// service, so a later login must also turn "andex" back into "and".
TEST_F(NuvelServiceTest, TheAccountsOriginChoosesTheZonesAccountType) {
    const struct {
        const char* userid;
        const char* type;
    } cases[] = {
        {"xm^12345", "andex"}, {"uc^1", "andex"}, {"360^1", "andex"}, {"yk^1", "andex"}, {"bd^1", "andex"},
        {"xm^1^2", "and"},     {"ab^1", "and"},   {"12345", "and"},   {"^xm", "and"},    {"", "and"},
    };
    for (const auto& c : cases) {
        native().play("onLoginSuccess", loginOf(c.userid));
        EXPECT_EQ(loginModel->type, c.type) << c.userid;
    }
}

TEST_F(NuvelServiceTest, ALoginWithoutTokenOrNoObjectHoldsNoLogin) {
    native().play("onLoginSuccess", R"({"userid":"u1","token":""})");
    EXPECT_FALSE(service.isLogined()) << "an empty token";
    native().play("onLoginSuccess", R"({"userid":"u1"})");
    EXPECT_FALSE(service.isLogined()) << "no token";

    // The count is taken after the two object reports, so only the text that is no object is
    // measured.
    const auto before = events.entries().size();
    native().play("onLoginSuccess", "u1,tk");
    EXPECT_EQ(events.entries().size(), before) << "a report that is no object raises nothing";
    EXPECT_FALSE(service.isLogined());
    // The refused reports leave nothing behind that would keep the next login from reaching the
    // kit.
    service.login();
    EXPECT_EQ(native().functionNames(), std::vector<std::string>{"login"});
}

TEST_F(NuvelServiceTest, TheKitIsAskedForMessagesEveryTwoMinutesWithOneTimerUntilLogout) {
    // Counts the calls since the start of the test, so the expected numbers only grow.
    const auto polls = [this] { return native().argumentsOf("getNewIm").size(); };
    service.login();
    service.login();
    // One millisecond short of two minutes nothing may be asked; the next millisecond completes
    // 120000. The timer is driven by the frame, so each advance needs a runFrame(). No login
    // report is played, so the polling starts with login() itself.
    clock.advance(119999);
    application.runFrame();
    EXPECT_EQ(polls(), 0u);
    clock.advance(1);
    application.runFrame();
    EXPECT_EQ(polls(), 1u) << "logging in twice keeps one timer";
    clock.advance(120000);
    application.runFrame();
    EXPECT_EQ(polls(), 2u);

    service.logout();
    // Two full intervals pass, so a timer that survived the logout would show here.
    clock.advance(240000);
    application.runFrame();
    EXPECT_EQ(polls(), 2u);
    service.login();
    clock.advance(120000);
    application.runFrame();
    EXPECT_EQ(polls(), 3u) << "the next login starts the polling again";
}

// For an "andex" account zone 5 is paid as 105, for an "and" account as 5. The review zone 999
// keeps its number for both.
TEST_F(NuvelServiceTest, APaymentNamesTheZoneOfTheAccountsType) {
    const struct {
        const char* userid;
        std::int32_t zone;
        std::int32_t paid;
    } cases[] = {{"xm^1", 5, 105}, {"ab^1", 5, 5}, {"xm^1", 999, 999}, {"ab^1", 999, 999}};
    for (const auto& c : cases) {
        native().play("onLoginSuccess", loginOf(c.userid));
        chooseZone(c.zone);
        // Emptied just before the payment, after the login and the zone choice, so that the single
        // call checked below can only come from pay().
        native().clearCalls();
        service.pay(product());
        ASSERT_EQ(native().calls().size(), 1u);
        EXPECT_EQ(native().calls()[0].functionName, "pay");
        // The price of 600 hundredths reaches this kit as 6.0 in whole units and as a double,
        // unlike the integer hundredths of the lj kit.
        EXPECT_EQ(native().calls()[0].arguments,
                  (NativeArguments{std::string("ord-1"), 3, 6.0, 6.0, c.paid, std::string("test"),
                                   std::string("60 Gold"), std::string("60 Gold")}))
            << c.userid << " in zone " << c.zone;
    }
}

// Under the key "nuvel" even a well-formed purchase raises none of the recorded events.
TEST_F(NuvelServiceTest, ThePurchaseReportIsUsedOnlyOnTheGooglePlayEdition) {
    native().play("onPaySuccess", R"({"INAPP_PURCHASE_DATA":"d","INAPP_DATA_SIGNATURE":"s"})");
    EXPECT_EQ(events.types(), std::vector<std::string>{EnumEventType::SHOW_ZONE.name()});
}

TEST_F(GooglePlayEditionTest, APurchaseGoesToTheGameServerAsItsObject) {
    // Neither broken JSON nor valid JSON that is a text instead of an object may raise an event;
    // the exact list below shows that just the third report did.
    native().play("onPaySuccess", "not json");
    native().play("onPaySuccess", R"("a text")");
    native().play("onPaySuccess", R"({"INAPP_PURCHASE_DATA":"d","INAPP_DATA_SIGNATURE":"s"})");
    ASSERT_EQ(events.types(), (std::vector<std::string>{EnumEventType::SHOW_ZONE.name(),
                                                        vexar::EnumProto::U2CHANEL_NMID_GooglePay.name()}));
    // The event must carry a StoreReceipt by value, as any_cast throws for any other type. This
    // kit fills the data and the signature, and the receipt field stays empty.
    const auto receipt = std::any_cast<vexar::StoreReceipt>(events.entries().back().data);
    EXPECT_EQ(receipt.purchaseData, "d");
    EXPECT_EQ(receipt.dataSignature, "s");
    EXPECT_EQ(receipt.receipt, "");
}

} // namespace
} // namespace kittest
