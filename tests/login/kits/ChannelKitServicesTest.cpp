// The partner channels' kit and the lj kit as platform services: logins through named events and
// the kits' signals, the Xiaomi zone, role reports, payments and the lj payment alerts.
#include "KitFixture.h"
#include "enums/EnumEventType.h"
#include "launcher/kits/LJExtension.h"
#include "launcher/kits/OGExtension.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "login/kits/KitSettings.h"
#include "login/kits/LJService.h"
#include "login/kits/OGService.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeVO.h"
#include "models/vo/PlayerVO.h"
#include "support/LogCapture.h"

namespace kittest {
namespace {

using platform::NativeArguments;
using vexar::EnumEventType;

// Kit has to offer a static ID and be constructible from the fake natives; Service has to take the
// login model, the self model and a pointer to the kit. The fixture base is built first, so the
// models exist and zone 5 is current by the time the service is made.
template <typename Kit, typename Service> class ChannelKitTest : public KitFixture {
protected:
    // These values come back in the expected payments and role reports, mostly as text: dbID 4242
    // as "4242", level 12 as "12", gold 350 as the lj record's "balance". Changing one here means
    // changing the expectations below.
    explicit ChannelKitTest(const std::string& key) : KitFixture(key) {
        auto& player = *selfModel->playerVO;
        player.name = "Ayla";
        player.dbID = 4242;
        player.level = 12;
        player.gold = 350;
        player.vipLevel = 2;
        player.snsID = "player-sns";
        // The event log listens on this same dispatcher, so what the service raises during init is
        // recorded as well and heads the lists that the tests compare.
        service.init(container.dispatcher());
    }

    // The pointer is dereferenced unchecked, so a context for Kit::ID must already exist. The
    // temporary shared_ptr ends with the call, and the reference then relies on the fakes keeping
    // the context alive.
    platform::FakeExtensionContext& native() { return *kit(Kit::ID); }
    // The record the kit got at the call, read back.
    nlohmann::ordered_json recordOf(const NativeArguments& arguments) const {
        // The kit's first argument must be a string holding JSON; otherwise at, get or parse
        // throws and the test fails. The ordered type keeps the fields as they were written.
        return nlohmann::ordered_json::parse(std::get<std::string>(arguments.at(0)));
    }

    // Declared before the service, which takes its address: members are built in this order and
    // destroyed in reverse, so the kit outlives the service.
    Kit channelKit{natives};
    Service service{loginModel, selfModel, &channelKit};
};

class OGServiceTest : public ChannelKitTest<vexar::OGExtension, vexar::OGService> {
protected:
    // The partner channels share one kit class and one service class; only the platform key put
    // into the global settings differs, which is how XiaomiTest reuses everything here.
    explicit OGServiceTest(const std::string& key = "uc") : ChannelKitTest(key) {}
};

class XiaomiTest : public OGServiceTest {
protected:
    XiaomiTest() : OGServiceTest("xiaomi") {}
};

// The same text can arrive as an event of its own name or wrapped in "sig", and the later login
// replaces the earlier one. The third part, 7, is an existing zone, yet under the key "uc" the
// current zone stays 5.
TEST_F(OGServiceTest, TheLoginTextGivesTokenAndUidByEitherWay) {
    service.login();
    native().play("onLoginSuccess", "tk1,uid1");
    EXPECT_EQ(*service.data(), (nlohmann::json{{"token", "tk1"}, {"uid", "uid1"}}));
    playSignal(native(), "onLoginSuccess", "tk2,uid2,7");
    EXPECT_EQ(*service.data(), (nlohmann::json{{"token", "tk2"}, {"uid", "uid2"}}));
    EXPECT_EQ(loginModel->currZone()->id, 5) << "only Xiaomi's login names a zone";

    // A logout reported by the kit drops the login and raises QUIT_GAME without calling back into
    // the kit: the only native call in the whole test remains the first "login".
    playSignal(native(), "onLogout", nullptr);
    EXPECT_FALSE(service.isLogined());
    EXPECT_EQ(events.types(),
              (std::vector<std::string>{EnumEventType::SHOW_ZONE.name(), EnumEventType::QUIT_GAME.name()}));
    EXPECT_EQ(native().functionNames(), std::vector<std::string>{"login"});
}

// The zone changes only when a signal names another zone from the list. Zero, a missing part, the
// unlisted 42 and the non-number "x" leave zone 5, and so does a valid 7 that arrives through the
// named event.
TEST_F(XiaomiTest, TheSignalsLoginMayChooseTheZone) {
    const struct {
        const char* text;
        bool fromSignal;
        std::int32_t zone;
    } cases[] = {
        {"tk,uid,0", true, 5},  {"tk,uid", true, 5},   {"tk,uid,7", false, 5},
        {"tk,uid,42", true, 5}, {"tk,uid,x", true, 5}, {"tk,uid,7", true, 7},
    };
    for (const auto& c : cases) {
        // Each case starts from zone 5 again, and the log is emptied after that choice so that
        // only what the login itself raises is counted.
        chooseZone(5);
        events.clear();
        if (c.fromSignal) {
            playSignal(native(), "onLoginSuccess", c.text);
        } else {
            native().play("onLoginSuccess", c.text);
        }
        EXPECT_EQ(loginModel->currZone()->id, c.zone) << c.text;
        // The count covers all recorded event types, so a login that keeps the zone must raise
        // none of them and one that moves to zone 7 exactly one.
        EXPECT_EQ(events.types().size(), c.zone == 7 ? 1u : 0u) << c.text;
        if (c.zone == 7) {
            EXPECT_EQ(events.types()[0], EnumEventType::UPDATE_CURR_ZONE.name());
        }
    }
}

TEST_F(XiaomiTest, PaymentsCarryTheChannelCode) {
    // After the order id come the player's level 12 and the current zone as id and name. The
    // closing "9" is the channel code for the key "xiaomi".
    service.pay(product(3, 6));
    EXPECT_EQ(native().argumentsOf("pay")[0],
              (NativeArguments{600, std::string("60 Gold"), std::string("Ayla"), 3, std::string("ord-1"), 12,
                               5, std::string("五区"), std::string("9")}));
    // The code lookup is static and takes the key as an argument, so other channels are checked
    // here without a fixture of their own.
    EXPECT_EQ(vexar::OGService::channelCode("uc"), "8");
    EXPECT_EQ(vexar::OGService::channelCode("qihu"), "10");
    EXPECT_EQ(vexar::OGService::channelCode("youku"), "16");
}

TEST_F(OGServiceTest, TheZoneAloneBeforeTheServerSelectionAndTheWholeRoleAfter) {
    // The setting is static and the fixture does not put it back, so a test that depends on such a
    // value sets or clears it itself first.
    vexar::KitSettings::appName = "机甲";
    service.updateRoleData(vexar::IPlatformService::ROLE_ZONE_CHOSEN);
    // With no current zone the report is still sent and carries an empty zone id; the service must
    // not dereference the missing zone.
    loginModel->currZone(nullptr);
    service.updateRoleData(vexar::IPlatformService::ROLE_ZONE_CHOSEN);
    chooseZone(7);
    service.updateRoleData(vexar::IPlatformService::ROLE_ENTERED_GAME);

    const auto reports = native().argumentsOf("loginGameRole");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(recordOf(reports[0]), (nlohmann::ordered_json{{"app_zone_id", "5"}}));
    EXPECT_EQ(recordOf(reports[1]), (nlohmann::ordered_json{{"app_zone_id", ""}}));
    // Comparing the dumps fixes the order of the fields as well as their form: numbers travel as
    // text, and fields without a value are sent as empty strings rather than left out.
    EXPECT_EQ(recordOf(reports[2]).dump(), nlohmann::ordered_json({{"app_zone_id", "7"},
                                                                   {"app_zone_name", "七区"},
                                                                   {"appid", "4242"},
                                                                   {"app_user_name", "Ayla"},
                                                                   {"app_level", "12"},
                                                                   {"app_ext_2", ""},
                                                                   {"app_ext_1", ""},
                                                                   {"app_name", "机甲"},
                                                                   {"product_id", "12"},
                                                                   {"rate", "1"},
                                                                   {"app_order_id", ""}})
                                               .dump())
        << "every field, in order";
}

// A logout asked for by the game does go to the native side, unlike one the kit reports itself. No
// "login" call appears because the login report is played without service.login().
TEST_F(OGServiceTest, LogoutAndIcon) {
    native().play("onLoginSuccess", "tk,uid");
    service.showPF(false);
    service.logout();
    EXPECT_FALSE(service.isLogined());
    EXPECT_EQ(native().functionNames(), (std::vector<std::string>{"showIcon", "logout"}));
    EXPECT_EQ(native().argumentsOf("showIcon")[0], NativeArguments{false});
}

class LJServiceTest : public ChannelKitTest<vexar::LJExtension, vexar::LJService> {
protected:
    LJServiceTest() : ChannelKitTest("lj") {}
};

// The lj login arrives as a JSON object inside the signal and is held unchanged. A text in its
// place is ignored: it leaves nobody logged in and adds no event to the list checked at the end.
TEST_F(LJServiceTest, TheSignalsLoginObjectIsHeldAndItsLogoutQuits) {
    const nlohmann::json login{
        {"userID", "lj-1"}, {"channelID", "c9"}, {"token", "tk"}, {"productCode", "p1"}};
    playSignal(native(), "onLoginSuccess", "not an object");
    EXPECT_FALSE(service.isLogined());
    playSignal(native(), "onLoginSuccess", login);
    ASSERT_TRUE(service.isLogined());
    EXPECT_EQ(*service.data(), login);
    playSignal(native(), "onLogout", nullptr);
    EXPECT_FALSE(service.isLogined());
    EXPECT_EQ(events.types(),
              (std::vector<std::string>{EnumEventType::SHOW_ZONE.name(), EnumEventType::QUIT_GAME.name()}));
}

// The service has to absorb the kit's failure, since an exception leaving login() would fail the
// test. Nothing may stay marked as pending either, or the second call would not reach the kit.
TEST_F(LJServiceTest, AKitThatThrowsOnLoginLeavesNobodyLoggedIn) {
    native().failOn("login");
    service.login();
    EXPECT_FALSE(service.isLogined());
    service.login();
    EXPECT_EQ(native().argumentsOf("login").size(), 2u) << "the next tap asks again";
}

TEST_F(LJServiceTest, PaymentsNameTheGoodsAndPayInHundredths) {
    // The service already exists when the address is set, and the payments still carry it, so it
    // is not fixed at construction.
    vexar::KitSettings::ljPayNotifyUrl = "https://pay.test/pay";
    // The price 30 goes out as 3000 hundredths. The goods' name follows the product id, 7 giving
    // the monthly pack and 3 the plain 星钻; the product's own name "60 Gold" is not sent.
    service.pay(product(7, 30));
    service.pay(product(3, 6));
    const auto payments = native().argumentsOf("pay");
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0],
              (NativeArguments{std::string("player-sns"), 7, 3000, 600, std::string("星钻月度礼包"), 5,
                               std::string("20"), std::string("https://pay.test/pay")}));
    EXPECT_EQ(std::get<std::string>(payments[1][4]), "星钻");
    EXPECT_EQ(std::get<std::int32_t>(payments[1][2]), 600);
}

TEST_F(LJServiceTest, WithoutTheEditionsNotificationAddressNothingIsPaidAndTheTopUpFails) {
    vexar::KitSettings::ljPayNotifyUrl.clear();
    // The capture has to exist before pay() is called, or the error line would be missed.
    testsupport::LogCapture log;
    service.pay(product(3, 6));
    EXPECT_TRUE(native().argumentsOf("pay").empty());
    // The alert has the same form as a failure reported by the kit, only with nothing between the
    // brackets.
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"充值失败（）"});
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "no payment-notification address"));
}

TEST_F(LJServiceTest, PaymentOutcomesAreShownWithTheKitsReasonAsPlainText) {
    playSignal(native(), "onSuccess", nullptr);
    // The reason comes from outside the game, so its markup is escaped: "<" becomes "&lt;" and "'"
    // becomes "&apos;". The player then reads the tags as text instead of having them change the
    // alert's look.
    playSignal(native(), "onFail", "<font color='#ff0000'>余额不足</font>");
    EXPECT_EQ(alertTexts(),
              (std::vector<std::string>{
                  "充值成功", "充值失败（&lt;font color=&apos;#ff0000&apos;&gt;余额不足&lt;/font&gt;）"}));
}

// Code 1 sends "createRole", 2 "enterServer" and 3 "levelUp". The first record is compared whole,
// including 无帮派 as the party of a player whom the fixture gives none; for the other two only the
// "_id" is checked.
TEST_F(LJServiceTest, RolesAreReportedWhenCreatedEnteringAndLevelling) {
    for (const auto code : {0, 1, 2, 3, 4}) {
        service.updateRoleData(code);
    }
    const auto reports = native().argumentsOf("updateRoleData");
    ASSERT_EQ(reports.size(), 3u) << "codes 0 and 4 send nothing";
    EXPECT_EQ(recordOf(reports[0]).dump(), nlohmann::ordered_json({{"_id", "createRole"},
                                                                   {"roleId", "4242"},
                                                                   {"roleName", "Ayla"},
                                                                   {"roleLevel", "12"},
                                                                   {"zoneId", "5"},
                                                                   {"zoneName", "五区"},
                                                                   {"balance", "350"},
                                                                   {"vip", "2"},
                                                                   {"partyName", "无帮派"}})
                                               .dump());
    EXPECT_EQ(recordOf(reports[1])["_id"], "enterServer");
    EXPECT_EQ(recordOf(reports[2])["_id"], "levelUp");
}

} // namespace
} // namespace kittest
