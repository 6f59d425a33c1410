// The Baidu kit as a platform service: each kit login checked and each order registered by the
// operator's account web service (a loopback server here), under the wait window.
#include "login/kits/BaiduService.h"

#include "KitFixture.h"
#include "enums/EnumEventType.h"
#include "launcher/kits/BaiduExtension.h"
#include "login/kits/KitSettings.h"
#include "models/vo/ChargeVO.h"
#include "platform/http/HttpClient.h"
#include "support/ContentServer.h"
#include "support/LogCapture.h"
#include "support/PollUntil.h"

namespace kittest {
namespace {

using platform::NativeArguments;
using vexar::BaiduService;
using vexar::EnumEventType;

class BaiduServiceTest : public KitFixture {
protected:
    BaiduServiceTest() : KitFixture("baidu") {
        vexar::KitSettings::accountServiceHost = server.url("").substr(0, server.url("").size() - 1);
        native().answer("sdkGetLoginUin", std::string("bd-uin"));
        native().answer("sdkGetLoginAccessToken", std::string("bd-access"));
        service->init(container.dispatcher());
        events.clear();
    }
    ~BaiduServiceTest() override {
        service.reset();
        http.reset();
    }

    platform::FakeExtensionContext& native() { return *kit(vexar::BaiduExtension::ID); }
    bool answered() {
        return testsupport::pollUntil([this] { return events.types().size() >= 2; },
                                      [this] {
                                          http->waitForActivity(10);
                                          http->poll();
                                      });
    }
    // The form of the one request to the path, as sent.
    std::string formOf(std::string_view path) const {
        for (const auto& request : server.requests()) {
            if (request.path == path) {
                EXPECT_EQ(request.method, "POST");
                EXPECT_EQ(request.query, "nocache=1500000000000");
                return request.body;
            }
        }
        ADD_FAILURE() << "no request to " << path;
        return {};
    }

    testsupport::ContentServer server;
    std::unique_ptr<platform::HttpClient> http = std::make_unique<platform::HttpClient>(clock);
    vexar::BaiduExtension baiduKit{natives};
    std::unique_ptr<BaiduService> service =
        std::make_unique<BaiduService>(loginModel, selfModel, &baiduKit, http.get(), wallClock);
};

const std::vector<std::string> kWaited{EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name()};

TEST_F(BaiduServiceTest, InitListensForAccountChangesAndAnOtherLoginResultChecksNothing) {
    EXPECT_EQ(native().functionNames(), (std::vector<std::string>{"SdkSetSuspendWindowChangeAccountListener",
                                                                  "sdkSetSessionInvalidListener"}));
    service->login();
    native().play("SDK_FUNCTION_LOGIN_RESULT", "-1");
    EXPECT_TRUE(events.types().empty());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(native().functionNames().back(), "sdkLogin");
}

TEST_F(BaiduServiceTest, AnAcceptedCheckGivesTheLoginRecord) {
    server.addFile("distuser/verify", R"({"errorCode":0,"sign":"acc-sign","user_id":"u-88"})");
    native().play("SDK_FUNCTION_LOGIN_RESULT", "0");
    EXPECT_EQ(events.types(), std::vector<std::string>{EnumEventType::SHOW_WAIT.name()});
    ASSERT_TRUE(answered());
    EXPECT_EQ(events.types(), kWaited);
    EXPECT_EQ(formOf("distuser/verify"), "cid=796842&appid=100001&uid=bd-uin&token=bd-access");
    ASSERT_TRUE(service->isLogined());
    EXPECT_EQ(*service->data(), (nlohmann::json{{"token", "acc-sign"}, {"uid", "u-88"}}));

    service->logout();
    EXPECT_TRUE(service->isLogined()) << "the Baidu kit stays logged in";
    native().play("SDK_FUNCTION_CHANGEACCOUNT_RESULT", "");
    EXPECT_FALSE(service->isLogined());
    EXPECT_EQ(events.types().back(), EnumEventType::QUIT_GAME.name());
}

TEST_F(BaiduServiceTest, ARefusedCheckLogsTheKitOutWithoutAWord) {
    server.addFile("distuser/verify", R"({"errorCode":1})");
    native().play("SDK_FUNCTION_LOGIN_RESULT", "0");
    ASSERT_TRUE(answered());
    EXPECT_EQ(events.types(), kWaited);
    EXPECT_FALSE(service->isLogined());
    EXPECT_EQ(native().functionNames().back(), "sdkLogout");
}

TEST_F(BaiduServiceTest, AFailedOrUnreadableCheckShowsTheFailure) {
    for (const bool unreadable : {false, true}) {
        events.clear();
        if (unreadable) {
            server.addFile("distuser/verify", "<html>busy</html>");
        } else {
            server.addStatus("distuser/verify", 500);
        }
        native().play("SDK_FUNCTION_LOGIN_RESULT", "0");
        ASSERT_TRUE(testsupport::pollUntil([this] { return alertTexts().size() == 1; },
                                           [this] {
                                               http->waitForActivity(10);
                                               http->poll();
                                           }));
        EXPECT_EQ(alertTexts(), std::vector<std::string>{"账号服务器验证失败"});
        EXPECT_FALSE(service->isLogined());
    }
}

TEST_F(BaiduServiceTest, WithoutTheEditionsAddressNeitherCheckNorOrderIsSentAndEachFails) {
    vexar::KitSettings::accountServiceHost.clear();
    testsupport::LogCapture log;
    native().play("SDK_FUNCTION_LOGIN_RESULT", "0");
    service->pay(product(3, 6));
    http->poll();
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{"账号服务器验证失败", "注册订单号失败"}));
    EXPECT_EQ(events.types(), (std::vector<std::string>{kWaited[0], kWaited[1], EnumEventType::SHOW_ALERT.name(),
                                                        kWaited[0], kWaited[1], EnumEventType::SHOW_ALERT.name()}));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(service->isLogined());
    EXPECT_TRUE(native().argumentsOf("sdkPay").empty());
    EXPECT_EQ(log.count(platform::LogLevel::Error), 2u);
}

TEST_F(BaiduServiceTest, AnExpiredSessionIsShownAndQuits) {
    native().play("SDK_FUNCTION_SESSIONINVALID_RESULT", "");
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"账号会话失效"});
    EXPECT_EQ(events.types().back(), EnumEventType::QUIT_GAME.name());
}

TEST_F(BaiduServiceTest, AnOrderIsPaidOnlyOnceRegistered) {
    server.addFile("distpay/registerorder", R"({"errorCode":0})");
    service->pay(product(3, 6));
    ASSERT_TRUE(answered());
    EXPECT_EQ(events.types(), kWaited);
    EXPECT_EQ(formOf("distpay/registerorder"),
              "cid=796842&appid=100001&uid=bd-uin&token=bd-access&orderid=&cporderid=ord-1&ext=5%2C3%2C15");
    EXPECT_EQ(native().argumentsOf("sdkPay"),
              (std::vector<NativeArguments>{{std::string("ord-1"), std::string("60 Gold"), 600, 0,
                                             std::string("5,3,15"), std::string("")}}));
}

TEST_F(BaiduServiceTest, ARefusedOrderPaysNothing) {
    server.addFile("distpay/registerorder", R"({"errorCode":7})");
    service->pay(product());
    ASSERT_TRUE(answered());
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"注册订单号失败"});
    EXPECT_TRUE(native().argumentsOf("sdkPay").empty());
}

TEST_F(BaiduServiceTest, AnOrderThatTimesOutPaysNothing) {
    server.addHeld("distpay/registerorder", R"({"errorCode":0})");
    service->pay(product());
    ASSERT_TRUE(testsupport::pollUntil([this] { return server.requestCount("distpay/registerorder") == 1; },
                                       [this] {
                                           http->waitForActivity(10);
                                           http->poll();
                                       }));
    clock.advance(5001);
    http->poll();
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"注册订单号失败"});
    EXPECT_EQ(events.types(),
              (std::vector<std::string>{EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(),
                                        EnumEventType::SHOW_ALERT.name()}));
    server.releaseHeld();
    EXPECT_TRUE(native().argumentsOf("sdkPay").empty());
}

} // namespace
} // namespace kittest
