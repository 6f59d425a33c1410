// The store kits of PP, Tongbu, 91 and Kuaiyong as platform services: their logins, logouts,
// toolbars and payments against each kit's fake.
#include "KitFixture.h"
#include "enums/EnumEventType.h"
#include "launcher/kits/BD91Extension.h"
#include "launcher/kits/KYExtension.h"
#include "launcher/kits/PPExtension.h"
#include "launcher/kits/TBPExtension.h"
#include "login/LoginModel.h"
#include "login/kits/BD91Service.h"
#include "login/kits/KYService.h"
#include "login/kits/PPService.h"
#include "login/kits/TBPService.h"
#include "models/vo/ChargeVO.h"
#include "support/LogCapture.h"

namespace kittest {
namespace {

using platform::NativeArguments;
using vexar::EnumEventType;

// Shared base for the four kit suites: Kit is the wrapper around the native extension, Service the
// platform service built on it. A derived suite passes only its fixture key and whatever answers
// its fake should give.
template <typename Kit, typename Service> class StoreKitTest : public KitFixture {
protected:
    // The "sns-9" set here is what the PP and Tongbu payment tests look for among the kit's
    // arguments. The dispatcher is handed over in the constructor body, when storeKit and service
    // both exist.
    explicit StoreKitTest(const std::string& key) : KitFixture(key) {
        loginModel->snsID = "sns-9";
        service.init(container.dispatcher());
    }

    // Finds the fake by the wrapper's own ID and dereferences it unchecked, so the fixture must
    // already hold a fake under that ID.
    platform::FakeExtensionContext& native() { return *kit(Kit::ID); }
    std::vector<std::string> raised() const { return events.types(); }

    // Must stay declared above service, which takes its address: members are built in this order
    // and destroyed in reverse, so the kit outlives the service using it.
    Kit storeKit{natives};
    Service service{loginModel, &storeKit};
};

// Both lists are compared with everything raised since the test began, so one surplus event fails
// a test as surely as a missing one. SHOW_ZONE does not stem from a successful login: the 91 test
// already finds it before any login has succeeded.
const std::vector<std::string> kStarted{EnumEventType::SHOW_ZONE.name()};
const std::vector<std::string> kQuit{EnumEventType::SHOW_ZONE.name(), EnumEventType::QUIT_GAME.name()};

class PPServiceTest : public StoreKitTest<vexar::PPExtension, vexar::PPService> {
protected:
    PPServiceTest() : StoreKitTest("pp") {}
};

// PP's record is the bare token string, where Tongbu and 91 hold a user with a session and
// Kuaiyong an object with a token.
TEST_F(PPServiceTest, TheTokenIsTheLoginAndTheKitsLogoffQuits) {
    service.login();
    native().play("ppLoginSuccessCallBack", "pp-token");
    ASSERT_TRUE(service.isLogined());
    EXPECT_EQ(*service.data(), "pp-token");
    // With a token held, this second login must not reach the kit; the single "login" in the
    // closing list proves it. The pay result that follows must raise no event either.
    service.login();
    native().play("ppPayResultCallBack", "1");
    EXPECT_EQ(raised(), kStarted);

    native().play("ppLogOffCallBack", "");
    EXPECT_FALSE(service.isLogined());
    EXPECT_EQ(raised(), kQuit);
    EXPECT_EQ(native().functionNames(), std::vector<std::string>{"login"});
}

TEST_F(PPServiceTest, LogoutCentreVerdictAndPayment) {
    native().play("ppLoginSuccessCallBack", "pp-token");
    // Only one of these two calls reaches the kit, as the list below holds a single showSDKCenter.
    service.showPF(false);
    service.showPF(true);
    service.loginVerify(false);
    service.pay(product());
    // PP drops the record at once, with no callback played, unlike Tongbu and Kuaiyong, which wait
    // for their kit's report.
    service.logout();
    EXPECT_FALSE(service.isLogined());
    EXPECT_EQ(native().functionNames(),
              (std::vector<std::string>{"showSDKCenter", "tokenVerifyCallBack", "exchangeGoods", "logout"}));
    EXPECT_EQ(native().argumentsOf("tokenVerifyCallBack")[0], NativeArguments{false});
    // The 5 is the fixture's zone. The Kuaiyong test, which picks zone 7, finds 7 in that role.
    EXPECT_EQ(native().argumentsOf("exchangeGoods")[0],
              (NativeArguments{6.0, std::string("ord-1"), std::string("60 Gold"), std::string("sns-9"), 5}));
}

TEST_F(PPServiceTest, WithoutAZoneNothingIsPaid) {
    // Takes away the zone the fixture chose. The payment must then stop before any native call and
    // say so in the log.
    loginModel->currZone(nullptr);
    testsupport::LogCapture log;
    service.pay(product());
    EXPECT_TRUE(native().calls().empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "no zone is chosen"));
}

class TBPServiceTest : public StoreKitTest<vexar::TBPExtension, vexar::TBPService> {
protected:
    // The base constructor has already run init() by now, so these answers serve only what the
    // service asks afterwards.
    TBPServiceTest() : StoreKitTest("tbp") {
        native().answer("userID", std::string("tb-user"));
        native().answer("sessionId", std::string("tb-session"));
    }
};

// For Tongbu the kit's own isLogined answer counts, not the service's record: once it says true,
// login() makes no second TBLogin and isLogined() holds with no record taken.
TEST_F(TBPServiceTest, TheKitSaysWhetherALoginIsHeld) {
    service.login();
    EXPECT_EQ(native().argumentsOf("TBLogin"), std::vector<NativeArguments>{{0}});
    native().answer("isLogined", true);
    service.login();
    EXPECT_EQ(native().argumentsOf("TBLogin").size(), 1u);
    EXPECT_TRUE(service.isLogined()) << "without a login record of its own";
}

TEST_F(TBPServiceTest, ALoginNotificationWithResult0TakesTheKitsUserAndSession) {
    testsupport::LogCapture log;
    // A result other than 0 and a text that is not XML must both leave the record empty.
    native().play("kTBLoginNotification", "<root><result>1</result><session>tb-secret</session></root>");
    native().play("kTBLoginNotification", "no xml");
    EXPECT_EQ(service.data(), nullptr);
    // The blanks around the 0 must not matter. The notification names neither user nor session, so
    // both values in the record can only be the answers set in the constructor.
    native().play("kTBLoginNotification", "<root><result> 0 </result></root>");
    ASSERT_NE(service.data(), nullptr);
    EXPECT_EQ(*service.data(), (nlohmann::json{{"uid", "tb-user"}, {"session", "tb-session"}}));
    EXPECT_EQ(native().argumentsOf("TBShowToolBar"), (std::vector<NativeArguments>{{3, true}}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Info, "kTBLoginNotification"));
    EXPECT_FALSE(log.containsAny("tb-secret")) << "the payload is never logged";
    EXPECT_FALSE(log.containsAny("no xml"));

    // Leaving the kit's platform view raises nothing; only the logout notification adds QUIT_GAME.
    native().play("kTBLeavePlatformNotification", "");
    EXPECT_EQ(raised(), kStarted);
    native().play("kTBUserLogoutNotification", "");
    EXPECT_EQ(raised(), kQuit);
}

TEST_F(TBPServiceTest, LogoutToolbarAndPayment) {
    native().play("kTBLoginNotification", "<root><result>0</result></root>");
    // Forgets the TBShowToolBar that the login caused, so that the list below starts with the
    // logout.
    native().clearCalls();
    service.logout();
    EXPECT_NE(service.data(), nullptr) << "the record stays until the kit reports";
    service.showPF(false);
    service.pay(product());
    EXPECT_EQ(native().functionNames(),
              (std::vector<std::string>{"TBLogout", "TBHideToolBar", "TBUniPayForCoin"}));
    EXPECT_EQ(native().argumentsOf("TBLogout")[0], NativeArguments{0});
    EXPECT_EQ(native().argumentsOf("TBUniPayForCoin")[0],
              (NativeArguments{std::string("ord-1"), 6.0, std::string("sns-9"), std::string("5,3")}));
}

class BD91ServiceTest : public StoreKitTest<vexar::BD91Extension, vexar::BD91Service> {
protected:
    BD91ServiceTest() : StoreKitTest("bd91") {
        native().answer("loginUin", std::string("91-uin"));
        native().answer("sessionId", std::string("91-session"));
    }
};

TEST_F(BD91ServiceTest, TheLoginNotificationDecidesByItsError) {
    testsupport::LogCapture log;
    // The error alone decides, not the result: -12 quits the game, -3 with result 0 gives no
    // record and no event, and 0 makes the login.
    native().play("kNdCPLoginNotification", "<r><result>1</result><error>-12</error><session>91-secret</session></r>");
    EXPECT_EQ(raised(), kQuit) << "-12 quits though no login was held";
    native().play("kNdCPLoginNotification", "<r><result>0</result><error>-3</error></r>");
    EXPECT_EQ(service.data(), nullptr);
    native().play("kNdCPLoginNotification", "<r><result>0</result><error>0</error><uid>other</uid></r>");
    ASSERT_NE(service.data(), nullptr);
    EXPECT_EQ(*service.data(), (nlohmann::json{{"uid", "91-uin"}, {"session", "91-session"}}))
        << "from the kit's getters, not from the notification";
    EXPECT_TRUE(log.contains(platform::LogLevel::Info, "kNdCPLoginNotification"));
    EXPECT_FALSE(log.containsAny("91-secret")) << "the payload is never logged";
    // The end of the kit's initialisation raises one more SHOW_ZONE. As the whole list is
    // compared, it also shows that neither the -3 nor the successful login raised anything.
    native().play("kNdCPInitDidFinishNotification", "");
    EXPECT_EQ(raised(),
              (std::vector<std::string>{EnumEventType::SHOW_ZONE.name(), EnumEventType::QUIT_GAME.name(),
                                        EnumEventType::SHOW_ZONE.name()}));
}

TEST_F(BD91ServiceTest, LoginLogoutToolbarAndPayment) {
    service.login();
    // No result element at all: an error of 0 is enough for the login.
    native().play("kNdCPLoginNotification", "<r><error>0</error></r>");
    service.showPF(true);
    service.showPF(false);
    service.pay(product());
    service.logout();
    // The record goes at once here, without a notification from the kit.
    EXPECT_EQ(service.data(), nullptr);
    EXPECT_EQ(native().argumentsOf("NdLogin"), std::vector<NativeArguments>{{0}});
    EXPECT_EQ(native().argumentsOf("NdShowToolBar"), std::vector<NativeArguments>{{1}});
    EXPECT_EQ(native().argumentsOf("NdHideToolBar").size(), 1u);
    EXPECT_EQ(native().argumentsOf("NdLogout"), std::vector<NativeArguments>{{1}});
    EXPECT_EQ(
        native().argumentsOf("NdUniPayAsyn")[0],
        (NativeArguments{std::string("ord-1"), 3, std::string("60 Gold"), 6.0, 6.0, 1, std::string("5")}));
}

class KYServiceTest : public StoreKitTest<vexar::KYExtension, vexar::KYService> {
protected:
    KYServiceTest() : StoreKitTest("ky") {}
};

// A later login replaces the token rather than being ignored, whichever of the two callbacks
// brings it. The service's logout() only asks the kit; the record falls with logOutCallBack.
TEST_F(KYServiceTest, BothLoginsGiveTheTokenAndOnlyTheKitsLogoutDropsIt) {
    native().play("loginCallBack", "ky-1");
    EXPECT_EQ(*service.data(), (nlohmann::json{{"token", "ky-1"}}));
    native().play("quickLogCallBack", "ky-2");
    EXPECT_EQ(*service.data(), (nlohmann::json{{"token", "ky-2"}}));
    service.logout();
    EXPECT_TRUE(service.isLogined()) << "until the kit reports its logout";
    native().play("logOutCallBack", "");
    EXPECT_FALSE(service.isLogined());
    EXPECT_EQ(raised(), kQuit);
    EXPECT_EQ(native().functionNames(), std::vector<std::string>{"logout"});
}

TEST_F(KYServiceTest, SettingsAndPayment) {
    service.showPF(false);
    service.showPF(true);
    // A zone other than the fixture's shows that the payment reads the current one: the 7 must
    // turn up both in the joined text "7,3,ord-1" and as a number of its own.
    chooseZone(7);
    service.pay(product());
    EXPECT_EQ(native().functionNames(), (std::vector<std::string>{"showSet", "pay"}));
    EXPECT_EQ(native().argumentsOf("pay")[0],
              (NativeArguments{std::string("7,3,ord-1"), 6.0, 7, std::string("60 Gold")}));
}

} // namespace
} // namespace kittest
