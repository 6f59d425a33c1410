/*
 * Starts a whole client against a local web server and drives its account windows as a player
 * would. Listeners set before start-up collect alert texts and count the wait events. Those two
 * counts are how the fixture knows that an answer has arrived: a request is over once as many
 * waits have been removed as were shown.
 */
#include "mediators/account/AccountWindowsFixture.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "login/NuvelIOSService.h"
#include "support/client/NuvelIOSServiceFixture.h"
#include "login/kits/KitSettings.h"
#include "models/PlatformModel.h"
#include "platform/container/Container.h"
#include "platform/ui/TextInput.h"
#include "support/ChildPath.h"
#include "support/PollUntil.h"
#include "uis/common/BaseWnd.h"
#include "views/TQViewManager.h"

namespace accounttest {

AccountWindowsFixture::AccountWindowsFixture() {
    // Both the address and the edition key must be set before startUp() below. The address is a
    // static setting, so it outlives this fixture until something sets it again.
    vexar::KitSettings::accountServiceHost = server.url("account");
    client.platformKey = "ios";
    client.beforeStartUp = [this](platform::Container& container) {
        auto& dispatcher = container.dispatcher();
        m_listening += dispatcher.addEventListener(
            vexar::EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                const auto* message = event.dataAs<std::shared_ptr<vexar::MessageVO>>();
                // An alert without a message is kept as "?", so it still counts in a test that
                // compares the whole list.
                alerts.push_back(message && *message ? (*message)->message : "?");
            });
        m_listening += dispatcher.addEventListener(vexar::EnumEventType::SHOW_WAIT,
                                                   [this](const platform::Event&) { ++waits; });
        m_listening += dispatcher.addEventListener(vexar::EnumEventType::REMOVE_WAIT,
                                                   [this](const platform::Event&) { ++waitsRemoved; });
    };
    if (!client.startUp()) {
        // A fatal ASSERT cannot be used in a constructor, so the failure is only recorded and the
        // test goes on.
        ADD_FAILURE() << "the client did not start";
    }
}

AccountWindowsFixture::~AccountWindowsFixture() {
    // The listeners write into this object, so they are cut before the client stops and can raise
    // further events.
    m_listening.disconnectAll();
    client.stop();
}

void AccountWindowsFixture::signInAsGuest(bool bindMobile) {
    server.addFile(
        "account/quicklogin",
        nlohmann::json{{"errorCode", 0}, {"userId", "5678"}, {"token", "tok-1"}, {"isBindMobile", bindMobile}}
            .dump());
    loginModel()->account = "Guest@5678";
    platformModel()->accountOpForIOS(vexar::NuvelIOSService::IOS_AUTOLOGIN,
                                     {{"userId", "5678"}, {"token", ""}, {"idfa", "x"}});
    // Counts one wait by hand for the sign-in. With both counts at 0, untilAnswered() would be
    // satisfied at once and the checks below would run before the answer came.
    ++waits;
    ASSERT_TRUE(untilAnswered());
    ASSERT_TRUE(platformModel()->isLogined());
    // Leaves each test with only the alerts it causes itself.
    alerts.clear();
}

std::shared_ptr<vexar::BaseWnd> AccountWindowsFixture::open(const char* eventName,
                                                            const std::string& cacheName) {
    dispatch(eventName);
    // Null when nothing is cached under the name or the cached object is no BaseWnd.
    return std::dynamic_pointer_cast<vexar::BaseWnd>(vexar::GlobalVar::g_Views[cacheName]);
}

void AccountWindowsFixture::dispatch(const std::string& type) {
    client.container()->dispatcher().dispatch(type);
}

std::shared_ptr<platform::TextInput>
AccountWindowsFixture::input(const std::shared_ptr<vexar::BaseWnd>& window, const std::string& name) {
    // The named controls lie under the window's first child, its layout, not directly under the
    // window.
    const auto layout = window->getChildAt(0);
    return testsupport::childAs<platform::TextInput>(layout, name);
}

void AccountWindowsFixture::type(const std::shared_ptr<vexar::BaseWnd>& window, const std::string& name,
                                 const std::string& text) {
    const auto field = input(window, name);
    ASSERT_NE(field, nullptr) << name;
    field->insertText(text);
}

void AccountWindowsFixture::press(const std::shared_ptr<vexar::BaseWnd>& window, const std::string& name) {
    const auto button = testsupport::childAs<platform::Button>(window->getChildAt(0), name);
    // A failed ASSERT leaves only this helper; the calling test carries on unless it checks for
    // itself.
    ASSERT_NE(button, nullptr) << name;
    window->onClick(*button);
}

// Frames take no client time here, so a loopback answer never outlasts the request time-out.
bool AccountWindowsFixture::untilAnswered() {
    // True at once when no request is under way: after the sign-in both counts are 1, so a press
    // that fails its check costs no waiting.
    return testsupport::pollUntil([this] { return waitsRemoved >= waits; }, [this] { client.runFrame(0); });
}

bool AccountWindowsFixture::isShown(const std::shared_ptr<vexar::BaseWnd>& window) {
    return window && window->stage() != nullptr;
}

std::vector<std::map<std::string, std::string>>
AccountWindowsFixture::formsTo(const std::string& path) const {
    std::vector<std::map<std::string, std::string>> forms;
    for (const auto& request : server.requests()) {
        // The whole path must match, so asking for "bind" does not also bring the forms of
        // "bindmobile".
        if (request.path != "account/" + path) {
            continue;
        }
        forms.push_back(formFields(request.body));
    }
    return forms;
}

std::shared_ptr<vexar::LoginModel> AccountWindowsFixture::loginModel() {
    return client.container()->find<vexar::LoginModel>();
}

std::shared_ptr<vexar::PlatformModel> AccountWindowsFixture::platformModel() {
    return client.container()->find<vexar::PlatformModel>();
}

} // namespace accounttest
