// The anniversary phone gift end to end: the desktop edition logged in to the sandbox, whose
// content server is also the account service of the edition's settings for this test (the
// desktop edition has no Chinese edition, whose city shows the anniversary button, so the test
// opens the window as that button does). A player types a number and presses the button; the
// registration goes over the real HTTP client to the sandbox's "/channelreg", which takes each
// number once: the success starts the wait, the same number again is refused, and the service's
// own refusal of a number that is no mobile one is shown escaped. A number of ten digits sends nothing.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "login/kits/KitSettings.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/TextInput.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/task/YearFeteWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vexar::EnumEventType;
using vexar::YearFeteWnd;

class AnniversaryEndToEndTest : public apptest::SandboxClientTest {
protected:
    void TearDown() override { vexar::KitSettings::accountServiceHost.clear(); }

    std::shared_ptr<YearFeteWnd> window() const { return vexar::cachedWindow<YearFeteWnd>(); }
    std::size_t registrations(const std::string& outcome = "") const {
        std::size_t count = 0;
        for (const auto& line : sandboxLog.lines()) {
            count += line.starts_with("content POST /channelreg -> errorCode " + outcome) ? 1 : 0;
        }
        return count;
    }
    // Types the number and presses the button; the alert it brings.
    std::string registerPhone(const std::string& phone) {
        const auto input = apptest::visibleBelow(window(), "txtphone");
        EXPECT_TRUE(input);
        if (!input) {
            return "(no input)";
        }
        std::dynamic_pointer_cast<platform::TextInput>(input)->setText("");
        alerts.clear();
        type(input, phone);
        tap(apptest::visibleBelow(window(), "btnphone"));
        EXPECT_TRUE(runUntil([this] { return !alerts.empty(); })) << phone;
        return alerts.empty() ? "(no alert)" : alerts.front();
    }
    // The application's clock moved on in steps, the client and the sandbox running between them.
    void waitSeconds(int seconds) {
        for (int waited = 0; waited < seconds; waited += 5) {
            clock.advance(5000);
            runFor(50);
        }
    }
};

TEST_F(AnniversaryEndToEndTest, APhoneNumberIsRegisteredOnceWithTheAccountServiceOfTheEdition) {
    logIn();
    waitForTheBag();
    vexar::KitSettings::accountServiceHost = sandbox->contentUrl();
    auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    request->init("vipgroup", platform::DeferredEvent(EnumEventType::SHOW_YEARFITE));
    client->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
    ASSERT_TRUE(runUntil([this] { return window() && window()->stage() && window()->visible(); }));
    runFor(300);
    ASSERT_TRUE(screenshot("anniversary.png"));

    EXPECT_EQ(registerPhone("1380013800"), "请输入有效的手机号");
    EXPECT_EQ(registrations(), 0u) << "ten digits send nothing";

    EXPECT_EQ(registerPhone("13800138000"), "请注意查收礼包码");
    EXPECT_EQ(registrations("0"), 1u);
    runFor(30500);
    EXPECT_EQ(registerPhone("13900139000"), "请149秒后再试") << "the wait after a registration";
    EXPECT_EQ(registrations(), 1u);

    waitSeconds(150);
    EXPECT_EQ(registerPhone("13800138000"), "该手机号已经申请过礼包");
    EXPECT_EQ(registrations("410"), 1u);
    EXPECT_EQ(registerPhone("02345678901"), "&lt;b&gt;Not&lt;/b&gt; a phone number &amp; digest")
        << "the service's refusal, escaped before the alert's markup";
    EXPECT_EQ(registrations("400"), 1u);

    vexar::KitSettings::accountServiceHost = "http://accounts.example.com";
    EXPECT_EQ(registerPhone("13700137000"), "Network Error, Please Try Again") << "never plain HTTP off loopback";
    vexar::KitSettings::accountServiceHost.clear();
    EXPECT_EQ(registerPhone("13700137000"), "Network Error, Please Try Again") << "no host, nothing sent";
    EXPECT_EQ(registrations(), 3u);
    for (const auto& line : sandboxLog.lines()) {
        EXPECT_EQ(line.find("13800138000"), std::string::npos) << line;
    }
}

} // namespace
