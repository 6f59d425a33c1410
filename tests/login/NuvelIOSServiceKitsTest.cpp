#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "launcher/InAppPurchaseExtension.h"
#include "launcher/NuvelIOSExtension.h"
#include "support/client/NuvelIOSServiceFixture.h"
#include "login/StoreReceipt.h"
#include "login/ZoneVO.h"
#include "models/vo/ChargeVO.h"
#include "platform/native/FakeNativeExtensions.h"
#include "services/ids/PayIds.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using vexar::NuvelIOSService;

class StoreAndKitTest : public accounttest::NuvelIOSServiceFixture {
protected:
    // The service over the fake store, with the operator's kit on "ios_t".
    void start(bool withKit) {
        vexar::GlobalConfig::g_Platform = withKit ? "ios_t" : "ios";
        startService({&store, withKit ? &kit : nullptr}, [this](std::int32_t item) -> std::optional<double> {
            pricesAsked.push_back(item);
            return item == 99 ? std::nullopt : std::optional<double>(item * 10.0 + 0.5);
        });
    }
    std::shared_ptr<platform::FakeExtensionContext> storeSide() const {
        return natives.latest(vexar::InAppPurchaseExtension::EXTENSION_ID);
    }
    std::shared_ptr<platform::FakeExtensionContext> kitSide() const {
        return natives.latest(vexar::NuvelIOSExtension::EXTENSION_ID);
    }
    void pay(std::int32_t item) {
        vexar::ChargeVO charge;
        charge.id = item;
        service->pay(charge);
    }

    platform::FakeNativeExtensions natives;
    vexar::InAppPurchaseExtension store{natives};
    vexar::NuvelIOSExtension kit{natives};
    std::vector<std::int32_t> pricesAsked;
};

TEST_F(StoreAndKitTest, StartingListsTheZonesAndStartsTheStore) {
    start(false);
    EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::SHOW_ZONE.name()}));
    ASSERT_EQ(storeSide()->calls().size(), 1u);
    EXPECT_EQ(storeSide()->calls()[0].functionName, "init");
    EXPECT_EQ(storeSide()->calls()[0].arguments, (platform::NativeArguments{std::string(), false}));
}

TEST_F(StoreAndKitTest, TheLoginIsTheLoginWindowWithoutTheKitAndTheKitsLoginWithIt) {
    start(false);
    service->login();
    EXPECT_EQ(journal().back(), vexar::EnumEventType::SHOW_LOGIN.name());

    forget();
    start(true);
    forget();
    service->login();
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(kitSide()->functionNames(), (std::vector<std::string>{"login"}));
}

TEST_F(StoreAndKitTest, TheKitsLoginReportBecomesTheLoginRecord) {
    start(true);
    kitSide()->play("somethingElse", "<r><userId>9</userId></r>");
    EXPECT_FALSE(service->isLogined());
    kitSide()->play(vexar::NuvelIOSExtension::LOGIN_CALLBACK,
                    "<root><userId>77</userId><token>t7</token><tokenExpire>600</tokenExpire><sign>s7</sign>"
                    "<extra>x</extra></root>");
    ASSERT_TRUE(service->isLogined());
    EXPECT_EQ(*service->data(),
              (nlohmann::json{{"userId", "77"}, {"token", "t7"}, {"tokenExpire", "600"}, {"sign", "s7"}}));

    testsupport::LogCapture log;
    kitSide()->play(vexar::NuvelIOSExtension::LOGIN_CALLBACK, "<root><userId>broken");
    EXPECT_EQ(service->data()->at("userId"), "77");
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "not XML"));
}

TEST_F(StoreAndKitTest, TheKitIsToldTheCurrentZoneOnEveryRoleReport) {
    start(true);
    service->updateRoleData(vexar::IPlatformService::ROLE_CREATED);
    EXPECT_TRUE(kitSide()->calls().empty());
    auto zone = std::make_shared<vexar::ZoneVO>();
    zone->id = 12;
    loginModel->currZone(zone);
    service->updateRoleData(vexar::IPlatformService::ROLE_ENTERED_GAME);
    ASSERT_EQ(kitSide()->calls().size(), 1u);
    EXPECT_EQ(kitSide()->calls()[0].functionName, "loginInServerid");
    EXPECT_EQ(kitSide()->calls()[0].arguments, (platform::NativeArguments{std::string("12")}));
}

TEST_F(StoreAndKitTest, APayItemIsBoughtAsItsStoreProduct) {
    const struct {
        const char* package;
        std::int32_t item;
        const char* product;
    } cases[] = {
        {"com.tolque.vexar", 3, "com.tolque.vexar.3"},
        {"com.tolque.vexar", 7, "com.tolque.vexar.8"},
        {"com.tolque.krbt", 2, "com.tolque.korrabat.2"},
        {"com.tolque.krbt", 7, "com.tolque.korrabat.8"},
    };
    start(false);
    for (const auto& c : cases) {
        vexar::GlobalConfig::PACKAGE_NAME = c.package;
        storeSide()->clearCalls();
        pay(c.item);
        ASSERT_EQ(storeSide()->calls().size(), 1u) << c.product;
        EXPECT_EQ(storeSide()->calls()[0].functionName, "makePurchase");
        EXPECT_EQ(storeSide()->calls()[0].arguments, (platform::NativeArguments{std::string(c.product)}));
    }
}

TEST_F(StoreAndKitTest, WithoutTheStoreAPaymentEndsTheWaitInsteadOfHangingIt) {
    vexar::GlobalConfig::g_Platform = "ios";
    startService();
    forget();
    testsupport::LogCapture log;
    pay(3);
    EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name()}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "in-app store is not there"));
}

TEST_F(StoreAndKitTest, ACompletedPurchaseIsHandedOnAndFinishedOnlyWhenTheReceiptIsKept) {
    start(false);
    std::string receipt;
    std::function<void()> finish;
    platform::ScopedConnection heard = dispatcher.addEventListener(
        vexar::EnumProto::U2CHANEL_NMID_IOSPay.name(), [&](const platform::Event& event) {
            if (const auto* raised = event.as(vexar::EnumProto::U2CHANEL_NMID_IOSPay)) {
                receipt = raised->receipt;
                finish = raised->finishTransaction;
            }
        });
    pay(3);
    forget();
    storeSide()->clearCalls();
    storeSide()->play(vexar::InAppPurchaseExtension::PURCHASE_SUCCESSFUL,
                      R"({"receipt":"Man","productId":"com.tolque.vexar.3"})");
    EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name(),
                                                   vexar::EnumProto::U2CHANEL_NMID_IOSPay.name()}));
    EXPECT_EQ(receipt, "TWFu");
    EXPECT_TRUE(storeSide()->calls().empty()) << "the store keeps the purchase until the receipt is kept";
    ASSERT_TRUE(finish);
    finish();
    ASSERT_EQ(storeSide()->calls().size(), 1u);
    EXPECT_EQ(storeSide()->calls()[0].functionName, "removePurchaseFromQueue");
    EXPECT_EQ(storeSide()->calls()[0].arguments,
              (platform::NativeArguments{std::string("com.tolque.vexar.3"), std::string("\"Man\"")}));
    EXPECT_TRUE(pricesAsked.empty());

    storeSide()->play(vexar::InAppPurchaseExtension::PURCHASE_SUCCESSFUL,
                      R"({"receipt":"Ma","productId":"com.tolque.vexar.3"})");
    EXPECT_EQ(receipt, "TWE=");
}

TEST_F(StoreAndKitTest, AReportedPurchaseNamesThePayItemItSells) {
    start(false);
    std::vector<std::int32_t> items;
    platform::ScopedConnection heard = dispatcher.addEventListener(
        vexar::EnumProto::U2CHANEL_NMID_IOSPay.name(), [&](const platform::Event& event) {
            items.push_back(event.as(vexar::EnumProto::U2CHANEL_NMID_IOSPay)->payItem);
        });
    for (const char* product : {"com.tolque.vexar.3", "com.tolque.vexar.8", "com.tolque.vexar.x"}) {
        storeSide()->play(vexar::InAppPurchaseExtension::PURCHASE_SUCCESSFUL,
                          std::string(R"({"receipt":"r","productId":")") + product + "\"}");
    }
    EXPECT_EQ(items, (std::vector<std::int32_t>{3, 7, 0})) << "the store's 8 is the month card, 7";
}

TEST_F(StoreAndKitTest, TheKitsSalesFiguresGetThePriceOfThePayItemBought) {
    start(true);
    for (const char* product : {"com.tolque.vexar.8", "com.tolque.vexar.3"}) {
        storeSide()->play(vexar::InAppPurchaseExtension::PURCHASE_SUCCESSFUL,
                          std::string(R"({"receipt":"r","productId":")") + product + "\"}");
    }
    EXPECT_EQ(pricesAsked, (std::vector<std::int32_t>{7, 3}));
    ASSERT_EQ(kitSide()->calls().size(), 2u);
    EXPECT_EQ(kitSide()->calls()[0].functionName, "payforSuccessStatistics");
    EXPECT_EQ(kitSide()->calls()[0].arguments, (platform::NativeArguments{70.5}));
    EXPECT_EQ(kitSide()->calls()[1].arguments, (platform::NativeArguments{30.5}));
}

TEST_F(StoreAndKitTest, EveryAnswerOfTheStoreToAPurchaseEndsItsWaitOnce) {
    const std::string disabledAlert = std::string("SHOW_ALERT ") + vexar::GlobalString::IAP_DISABLED.c_str();
    const std::string removeWait = vexar::EnumEventType::REMOVE_WAIT.name();
    const struct {
        const char* code;
        const char* data;
        std::vector<std::string> raised;
    } answers[] = {
        {vexar::InAppPurchaseExtension::PURCHASE_SUCCESSFUL,
         R"({"receipt":"Man","productId":"p.3"})",
         {removeWait, vexar::EnumProto::U2CHANEL_NMID_IOSPay.name()}},
        {vexar::InAppPurchaseExtension::PURCHASE_SUCCESSFUL, R"({"productId":"p.3"})", {removeWait}},
        {vexar::InAppPurchaseExtension::PURCHASE_ERROR, "cancelled", {removeWait}},
        {vexar::InAppPurchaseExtension::PURCHASE_ERROR, "unknown product", {removeWait}},
        {vexar::InAppPurchaseExtension::PURCHASE_DISABLED, "", {removeWait, disabledAlert}},
        {"purchaseDeferred", "", {removeWait}},
    };
    for (const bool withKit : {false, true}) {
        SCOPED_TRACE(withKit ? "ios_t" : "ios");
        start(withKit);
        for (const auto& answer : answers) {
            pay(3);
            forget();
            storeSide()->play(vexar::InAppPurchaseExtension::PURCHASE_ENABLED, "");
            EXPECT_TRUE(journal().empty()) << "the store can take purchases: nothing has ended";
            storeSide()->play(answer.code, answer.data);
            EXPECT_EQ(journal(), answer.raised) << answer.code << " " << answer.data;
            forget();
            storeSide()->play(answer.code, answer.data);
            EXPECT_EQ(std::count(journal().begin(), journal().end(), removeWait), 0)
                << answer.code << ": with no purchase under way there is no wait to end";
            for (int unit = 0; unit < vexar::NuvelIOSService::PURCHASE_DEADLINE_UNITS; ++unit) {
                timers.runTimer();
            }
            EXPECT_EQ(std::count(journal().begin(), journal().end(), removeWait), 0)
                << answer.code << ": the answered purchase's deadline is off";
        }
    }
}

TEST_F(StoreAndKitTest, APurchaseTheStoreNeverAnswersEndsItsWaitAtTheDeadlineWithOneWarning) {
    start(false);
    pay(3);
    forget();
    testsupport::LogCapture log;
    for (int unit = 1; unit < vexar::NuvelIOSService::PURCHASE_DEADLINE_UNITS; ++unit) {
        timers.runTimer();
    }
    EXPECT_TRUE(journal().empty()) << "two minutes for the player at the store";
    timers.runTimer();
    EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name()}));
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "did not answer the purchase"));
    forget();
    storeSide()->play(vexar::InAppPurchaseExtension::PURCHASE_ERROR, "late");
    for (int unit = 0; unit < 2 * vexar::NuvelIOSService::PURCHASE_DEADLINE_UNITS; ++unit) {
        timers.runTimer();
    }
    EXPECT_TRUE(journal().empty()) << "a late answer and the time after end nothing more";
}

TEST_F(StoreAndKitTest, APurchaseReportWithoutItsReceiptIsDroppedWithoutShowingIt) {
    start(true);
    testsupport::LogCapture log;
    for (const char* payload :
         {"", "secret-receipt", "[]", R"({"productId":"p.3"})", R"({"receipt":"secret-receipt"})",
          R"({"receipt":"secret-receipt","productId":3})"}) {
        pay(3);
        forget();
        storeSide()->clearCalls();
        storeSide()->play(vexar::InAppPurchaseExtension::PURCHASE_SUCCESSFUL, payload);
        EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name()})) << payload;
        EXPECT_TRUE(storeSide()->calls().empty()) << payload;
    }
    EXPECT_TRUE(kitSide()->calls().empty());
    EXPECT_FALSE(log.containsAny("secret-receipt"));
}

TEST_F(StoreAndKitTest, AProductWithoutAPricedPayItemReportsNoSalesFigure) {
    start(true);
    testsupport::LogCapture log;
    storeSide()->play(vexar::InAppPurchaseExtension::PURCHASE_SUCCESSFUL,
                      R"({"receipt":"r","productId":"p.x"})");
    EXPECT_TRUE(kitSide()->calls().empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "names no pay item"));
}

} // namespace
