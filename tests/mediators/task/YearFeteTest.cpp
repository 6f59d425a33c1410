// The anniversary phone gift window in the whole client, its account service a loopback web
// server: the number's and the code's lengths, the registration's form with the number's digest,
// the replies (success, 410, another refusal escaped, no JSON), the wait after a success, the
// host that must be https (or the sandbox's loopback), and new gift lists closing the window.
#include "support/client/GameServerMessages.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "launcher/Md5.h"
#include "login/kits/KitSettings.h"
#include "mediators/task/YearFeteWndMediator.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/TextInput.h"
#include "services/ids/TaskIds.h"
#include "support/ChildPath.h"
#include "support/ContentServer.h"
#include "support/PollUntil.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/task/YearFeteWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

namespace tasktest {
namespace {

using vexar::EnumEventType;
using vexar::YearFeteWnd;

std::map<std::string, std::string> fieldsOf(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos) {
            fields[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
        start = end + 1;
    }
    return fields;
}

class YearFeteTest : public testsupport::GameServerMessages {
protected:
    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            auto& events = container.dispatcher();
            events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                alerts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
            });
            events.addEventListener(EnumEventType::REMOVE_WAIT.name(), [this](const platform::Event&) { ++answered; });
            events.addEventListener(vexar::EnumProto::U2CHANEL_NMID_CDKey.name(), [this](const platform::Event& event) {
                codes.push_back(*event.as(vexar::EnumProto::U2CHANEL_NMID_CDKey));
            });
        };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        vexar::KitSettings::accountServiceHost = server.url("account");
        player->snsID = "sns-77";
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("vipgroup", platform::DeferredEvent(EnumEventType::SHOW_YEARFITE));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage(); }));
    }

    std::shared_ptr<YearFeteWnd> window() const { return vexar::cachedWindow<YearFeteWnd>(); }
    void type(const char* input, const std::string& text) {
        const auto field = testsupport::childAs<platform::TextInput>(window()->getChildAt(0), input);
        ASSERT_NE(field, nullptr) << input;
        field->setText("");
        field->insertText(text);
    }
    void press(const char* name) {
        const auto button = testsupport::childAs<platform::Button>(window(), name);
        ASSERT_NE(button, nullptr) << name;
        window()->onClick(*button);
        client.runFrame();
    }
    // Sends the number and waits for the answer's alert.
    void registerPhone(const std::string& phone) {
        type("txtphone", phone);
        const int before = answered;
        press("btnphone");
        ASSERT_TRUE(testsupport::pollUntil([&] { return answered > before; }, [this] { client.runFrame(0); }));
    }
    std::size_t registrations() const {
        std::size_t count = 0;
        for (const auto& request : server.requests()) {
            count += request.path == "account/channelreg" ? 1 : 0;
        }
        return count;
    }

    testsupport::ContentServer server;
    std::vector<std::string> alerts;
    std::vector<std::string> codes;
    int answered = 0;
};

TEST_F(YearFeteTest, ANumberOfOtherThanElevenDigitsSendsNothing) {
    for (const char* phone : {"1380013800", "138001380000"}) {
        type("txtphone", phone);
        press("btnphone");
    }
    EXPECT_EQ(alerts, (std::vector<std::string>{"请输入有效的手机号", "请输入有效的手机号"}));
    EXPECT_EQ(registrations(), 0u);
}

TEST_F(YearFeteTest, ARegistrationPostsTheNumberWithItsDigestAndASuccessStartsTheWait) {
    server.addFile("account/channelreg", nlohmann::json{{"errorCode", 0}, {"errorMessage", "ok"}}.dump());
    registerPhone("13800138000");
    ASSERT_EQ(registrations(), 1u);
    const auto request = server.requests().back();
    EXPECT_EQ(request.method, "POST");
    const std::string phone = "13800138000";
    const auto fields = fieldsOf(request.body);
    EXPECT_EQ(fields.at("appid"), "233336");
    EXPECT_EQ(fields.at("username"), phone);
    EXPECT_EQ(fields.at("password"),
              vexar::Md5::hex(std::span(reinterpret_cast<const std::uint8_t*>(phone.data()), phone.size())));
    EXPECT_EQ(fields.at("channelinfo"), "sns-77");
    EXPECT_EQ(fields.at("idfa"), "");
    EXPECT_EQ(fields.at("mac"), "");
    EXPECT_EQ(alerts, std::vector<std::string>{"请注意查收礼包码"});
    alerts.clear();
    client.runFrame(30500);
    type("txtphone", "13900139000");
    press("btnphone");
    EXPECT_EQ(alerts, std::vector<std::string>{"请149秒后再试"});
    EXPECT_EQ(registrations(), 1u) << "nothing sent while waiting";
}

TEST_F(YearFeteTest, TheServicesRefusalsShowTheirTextsAndLetTheNextPressSendAtOnce) {
    server.addFile("account/channelreg", nlohmann::json{{"errorCode", 410}, {"errorMessage", "duplicate"}}.dump());
    registerPhone("13800138000");
    server.addFile("account/channelreg",
                   nlohmann::json{{"errorCode", 7}, {"errorMessage", "<font color='#FF0000'>busy</font>"}}.dump());
    registerPhone("13800138000");
    server.addFile("account/channelreg", "<html>gateway</html>");
    registerPhone("13800138000");
    EXPECT_EQ(registrations(), 3u);
    EXPECT_EQ(alerts, (std::vector<std::string>{"该手机号已经申请过礼包",
                                                "&lt;font color=&apos;#FF0000&apos;&gt;busy&lt;/font&gt;",
                                                "Network Error, Please Try Again"}));
}

TEST_F(YearFeteTest, WithoutAnHttpsAccountServiceNothingIsSent) {
    for (const char* host : {"", "http://accounts.example.com", "ftp://127.0.0.1"}) {
        vexar::KitSettings::accountServiceHost = host;
        type("txtphone", "13800138000");
        press("btnphone");
    }
    EXPECT_EQ(alerts, (std::vector<std::string>(3, "Network Error, Please Try Again")));
    EXPECT_EQ(registrations(), 0u);
    EXPECT_EQ(vexar::YearFeteWndMediator::registrationUrl("https://acc.example.com/"),
              std::optional<std::string>("https://acc.example.com/channelreg"));
}

TEST_F(YearFeteTest, ACodeOfTenOrMoreGoesOutAsAGiftCode) {
    type("txtgiftcode", "AB12cd34E");
    press("btngift");
    EXPECT_EQ(alerts, std::vector<std::string>{"请输入有效的礼包码"});
    type("txtgiftcode", "AB12cd34EF");
    press("btngift");
    EXPECT_EQ(codes, std::vector<std::string>{"AB12cd34EF"});
}

TEST_F(YearFeteTest, NewGiftListsCloseTheWindowWhichKeepsItsInputs) {
    type("txtphone", "138");
    raise(EnumEventType::UPDATE_ALL_GIFT);
    EXPECT_EQ(window()->stage(), nullptr);
    ASSERT_NE(window(), nullptr) << "still cached";
    raise(EnumEventType::SHOW_YEARFITE);
    EXPECT_NE(window()->stage(), nullptr);
    EXPECT_EQ(testsupport::childAs<platform::TextInput>(window()->getChildAt(0), "txtphone")->text(), "138");
}

} // namespace
} // namespace tasktest
