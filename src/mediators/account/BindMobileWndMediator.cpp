/*
 * Turns the window's two buttons into signed-in requests to the account service, each sent only
 * once its fields are filled in. The window stays open after a request and closes when
 * REMOVE_BINDMOBILE arrives.
 */
#include "mediators/account/BindMobileWndMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "login/NuvelIOSService.h"

#include <nlohmann/json.hpp>

namespace vexar {

BindMobileWndMediator::BindMobileWndMediator() {
    onClick(BindMobileWnd::CLICK_SMS, [this](const std::string& mobile) { askForCode(mobile); });
    onClick(BindMobileWnd::CLICK_BIND, [this](const BindMobileWnd::Binding& binding) { bind(binding); });
}

void BindMobileWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::REMOVE_BINDMOBILE, [this] { closeWindow(); });
}

void BindMobileWndMediator::askForCode(const std::string& mobile) {
    if (check(!mobile.empty(), GlobalString::NEED_MOBILE)) {
        sendSignedIn(NuvelIOSService::IOS_BINDMOBILE, {{"mobile", mobile}});
    }
}

void BindMobileWndMediator::bind(const BindMobileWnd::Binding& binding) {
    // The && stops at the first failed check: with both fields empty only NEED_MOBILE is raised,
    // and NEED_VERIFYCODE has its turn once a number is there.
    if (check(!binding.mobile.empty(), GlobalString::NEED_MOBILE) &&
        check(!binding.sms.empty(), GlobalString::NEED_VERIFYCODE)) {
        sendSignedIn(NuvelIOSService::IOS_VERIFYMOBILE,
                     {{"mobile", binding.mobile}, {"verifyCode", binding.sms}});
    }
}

} // namespace vexar
