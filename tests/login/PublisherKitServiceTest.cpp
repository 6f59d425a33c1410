// The overseas publisher's kits as platform services: their login results, the kit calls for
// logins, payments and level reports, and the reports that end a login.
#include "LoginTestSupport.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "launcher/RivmoExtension.h"
#include "launcher/RivmoIOSExtension.h"
#include "login/LoginModel.h"
#include "login/RivmoIOSService.h"
#include "login/RivmoService.h"
#include "login/ZoneVO.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/native/FakeNativeExtensions.h"
#include "support/EventLog.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace logintest {
namespace {

using platform::NativeArguments;
using platform::NativeExtensions;
using vexar::EnumEventType;
using vexar::IPlatformService;
using vexar::PublisherKitService;

constexpr const char* kAcceptedLogin =
    R"({"result":1,"userid":"u7","token":"tk","tokenexpire":"99","sign":"sg"})";

class PublisherKitServiceTest : public testing::Test {
protected:
    PublisherKitServiceTest() {
        tables->put(vexar::LoginModel::LOADER, R"(<servers><zone id="42" name="Z"/></servers>)");
        container.addBean(platform::BeanAddition::as<vexar::TableSource>(tables));
        container.addBean(platform::BeanAddition::of(loginModel));
        selfModel->postConstruct();
        player().name = "Ayla";
    }

    vexar::PlayerVO& player() { return *selfModel->playerVO; }

    std::shared_ptr<platform::FakeExtensionContext> android() const {
        return natives.latest(NativeExtensions::PUBLISHER_KIT);
    }
    std::shared_ptr<platform::FakeExtensionContext> ios() const {
        return natives.latest(NativeExtensions::PUBLISHER_IOS_KIT);
    }

    EditionScope edition;
    std::shared_ptr<testsupport::PackedTableSource> tables = std::make_shared<testsupport::PackedTableSource>();
    platform::EventDispatcher root;
    platform::Container container{root, platform::ViewGroups()};
    std::shared_ptr<vexar::LoginModel> loginModel = std::make_shared<vexar::LoginModel>(edition.clock);
    std::shared_ptr<vexar::SelfModel> selfModel = std::make_shared<vexar::SelfModel>();
    platform::FakeNativeExtensions natives;
    vexar::RivmoExtension androidKit{natives};
    vexar::RivmoIOSExtension iosKit{natives};
    testsupport::EventLog events{container.dispatcher(),
                                 {EnumEventType::SHOW_ZONE.name(), EnumEventType::QUIT_GAME.name()}};
};

class RivmoServiceTest : public PublisherKitServiceTest {
protected:
    RivmoServiceTest() { service.init(container.dispatcher()); }

    vexar::RivmoService service{selfModel, loginModel, &androidKit};
};

class RivmoIOSServiceTest : public PublisherKitServiceTest {
protected:
    RivmoIOSServiceTest() { service.init(container.dispatcher()); }

    vexar::RivmoIOSService service{selfModel, loginModel, &iosKit};
};

TEST(PublisherKitService, ProductIdsAreTheStorePrefixAndTheIdInTwoDigitsAtLeast) {
    EXPECT_EQ(PublisherKitService::productID(1), "me.brennix.halden.diamond01");
    EXPECT_EQ(PublisherKitService::productID(7), "me.brennix.halden.diamond07");
    EXPECT_EQ(PublisherKitService::productID(12), "me.brennix.halden.diamond12");
    EXPECT_EQ(PublisherKitService::productID(123), "me.brennix.halden.diamond123");
}

TEST(PublisherKitService, OnlyANewCharacterAndTheListedLevelsAreReported) {
    const std::vector<std::pair<std::int32_t, std::optional<std::string>>> levels{
        {3, "2"},  {5, "3"},  {10, "4"},         {20, "5"},         {30, "6"},         {50, "7"},
        {70, "8"}, {90, "9"}, {1, std::nullopt}, {4, std::nullopt}, {6, std::nullopt}, {91, std::nullopt},
    };
    for (const auto& [level, step] : levels) {
        EXPECT_EQ(PublisherKitService::levelStep(IPlatformService::ROLE_LEVEL_UP, level), step) << level;
    }
    EXPECT_EQ(PublisherKitService::levelStep(IPlatformService::ROLE_CREATED, 17), "1");
    EXPECT_EQ(PublisherKitService::levelStep(IPlatformService::ROLE_ENTERED_GAME, 3), std::nullopt);
    EXPECT_EQ(PublisherKitService::levelStep(IPlatformService::ROLE_ZONE_CHOSEN, 3), std::nullopt);
}

TEST_F(RivmoServiceTest, InitRaisesTheZoneScreenAndTheKitIsAskedForALoginOnlyWhileNoneIsHeld) {
    EXPECT_EQ(events.types(), std::vector<std::string>{EnumEventType::SHOW_ZONE.name()});
    EXPECT_FALSE(service.isLogined());
    service.login();
    android()->play("rivmo_login", kAcceptedLogin);
    ASSERT_TRUE(service.isLogined());
    EXPECT_EQ(service.data()->at("userid"), "u7");
    service.login();
    EXPECT_EQ(android()->functionNames(), std::vector<std::string>{"RivmoLogin"});

    service.logout();
    EXPECT_EQ(service.data(), nullptr);
    service.login();
    EXPECT_EQ(android()->functionNames(), (std::vector<std::string>{"RivmoLogin", "RivmoLogin"}))
        << "the kit itself is not told of the logout";
}

TEST_F(RivmoServiceTest, TheLoginResultDecidesWhatTheReportDoes) {
    struct Case {
        const char* payload;
        bool loggedIn;
        bool quits;
    };
    const std::vector<Case> cases{
        {kAcceptedLogin, true, false},
        {R"({"result":3})", false, true},
        {R"({"result":2,"userid":"u7"})", false, false},
        {R"({"result":"1"})", false, false},
        {R"({"userid":"u7"})", false, false},
        {"not json", false, false},
        {"[1]", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        android()->play("rivmo_login", kAcceptedLogin);
        events.clear();
        android()->play("rivmo_login", c.payload);
        EXPECT_EQ(service.isLogined(), c.loggedIn);
        EXPECT_EQ(events.types(), c.quits ? std::vector<std::string>{EnumEventType::QUIT_GAME.name()}
                                          : std::vector<std::string>{});
    }
    testsupport::LogCapture log;
    android()->play("rivmo_login", R"({"result":1,"token":"secret-token")");
    EXPECT_FALSE(log.containsAny("secret-token"));
    android()->play("rivmo_pay", kAcceptedLogin);
    EXPECT_FALSE(service.isLogined()) << "a payment report changes nothing";
}

TEST_F(RivmoServiceTest, APaymentHandsTheKitTheOrderWithThePriceTwice) {
    loginModel->currZone(loginModel->getZone(42));
    vexar::ChargeVO item;
    item.id = 7;
    item.rmb = 499;
    item.name = "Diamonds";
    item.orderID = "order-9";
    service.pay(item);
    ASSERT_EQ(android()->calls().size(), 1u);
    EXPECT_EQ(android()->calls()[0].functionName, "RivmoPay");
    EXPECT_EQ(android()->calls()[0].arguments,
              (NativeArguments{std::string("42"), std::string("order-9"),
                               std::string("me.brennix.halden.diamond07"), std::string("Diamonds"),
                               std::string("Diamonds"), 1, 4.99, 4.99, std::string("")}));
}

TEST_F(RivmoServiceTest, APaymentWithoutAChosenZoneIsRefused) {
    loginModel->currZone(nullptr);
    testsupport::LogCapture log;
    service.pay(vexar::ChargeVO{});
    EXPECT_TRUE(android()->calls().empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "no zone is chosen"));
}

TEST_F(RivmoServiceTest, LevelReportsCarryTheStepTheLevelTheZoneAndTheName) {
    loginModel->currZone(loginModel->getZone(42));
    player().level = 6;
    service.updateRoleData(IPlatformService::ROLE_LEVEL_UP);
    service.updateRoleData(IPlatformService::ROLE_ENTERED_GAME);
    player().level = 1;
    service.updateRoleData(IPlatformService::ROLE_CREATED);
    player().level = 90;
    service.updateRoleData(IPlatformService::ROLE_LEVEL_UP);
    service.showPF(true);
    service.showPF(false);

    ASSERT_EQ(android()->calls().size(), 2u);
    EXPECT_EQ(android()->calls()[0].arguments,
              (NativeArguments{std::string("1"), 1, std::string("42"), std::string("Ayla")}));
    EXPECT_EQ(android()->calls()[1].arguments,
              (NativeArguments{std::string("9"), 90, std::string("42"), std::string("Ayla")}));
}

TEST_F(RivmoIOSServiceTest, AnyLoginReportLogsInAndALogoutReportQuitsToTheZones) {
    service.login();
    EXPECT_EQ(ios()->functionNames(), std::vector<std::string>{"RivmoMainLogin"});
    ios()->play("loginAccountReturnUid", R"({"uid":"9","token":"t","tokenExpire":"1","sign":"s"})");
    ASSERT_TRUE(service.isLogined());
    EXPECT_EQ(service.data()->at("uid"), "9");
    ios()->play("loginAccountReturnUid", "{}");
    EXPECT_TRUE(service.isLogined()) << "held whatever it holds";

    events.clear();
    ios()->play("accountLogOut", "");
    EXPECT_FALSE(service.isLogined());
    ios()->play("accountLogOut", "");
    EXPECT_EQ(events.types(),
              (std::vector<std::string>{EnumEventType::QUIT_GAME.name(), EnumEventType::QUIT_GAME.name()}));

    ios()->play("loginAccountReturnUid", "no json");
    EXPECT_FALSE(service.isLogined());
}

TEST_F(RivmoIOSServiceTest, PaymentsAndLevelReportsUseTheIOSKitsCalls) {
    loginModel->currZone(loginModel->getZone(42));
    vexar::ChargeVO item;
    item.id = 12;
    item.rmb = 999;
    item.name = "Chest";
    item.orderID = "o-1";
    service.pay(item);
    player().level = 3;
    service.updateRoleData(IPlatformService::ROLE_LEVEL_UP);

    ASSERT_EQ(ios()->functionNames(), (std::vector<std::string>{"RivmoPayMethod", "RivmoLevelUp"}));
    EXPECT_EQ(
        ios()->calls()[0].arguments,
        (NativeArguments{std::string("42"), std::string("o-1"), std::string("me.brennix.halden.diamond12"),
                         std::string("Chest"), std::string("Chest"), 1, 9.99, std::string("")}));
    EXPECT_EQ(ios()->calls()[1].arguments,
              (NativeArguments{std::string("2"), 3, std::string("42"), std::string("Ayla")}));
}

TEST_F(PublisherKitServiceTest, TheKitsAreTheLaunchersUnlessGiven) {
    vexar::RivmoService fromLauncher(selfModel, loginModel);
    fromLauncher.init(container.dispatcher());
    fromLauncher.login();
    const auto launcherKit = edition.launcher.natives().latest(NativeExtensions::PUBLISHER_KIT);
    ASSERT_NE(launcherKit, nullptr);
    EXPECT_EQ(launcherKit->functionNames(), std::vector<std::string>{"RivmoLogin"});

    vexar::RivmoIOSService iosFromLauncher(selfModel, loginModel);
    iosFromLauncher.init(container.dispatcher());
    iosFromLauncher.login();
    EXPECT_EQ(edition.launcher.natives().latest(NativeExtensions::PUBLISHER_IOS_KIT)->functionNames(),
              std::vector<std::string>{"RivmoMainLogin"});
}

TEST_F(PublisherKitServiceTest, WithoutALauncherTheServiceSaysSoAndStillShowsTheZones) {
    vexar::GlobalConfig::g_Loader = nullptr;
    testsupport::LogCapture log;
    vexar::RivmoService service(selfModel, loginModel);
    service.init(container.dispatcher());
    service.login();
    service.updateRoleData(IPlatformService::ROLE_CREATED);
    EXPECT_FALSE(service.isLogined());
    EXPECT_EQ(events.types(), std::vector<std::string>{EnumEventType::SHOW_ZONE.name()});
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "the publisher kit is not there"));
}

} // namespace
} // namespace logintest
