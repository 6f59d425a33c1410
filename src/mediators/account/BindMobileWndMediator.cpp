#include "mediators/account/BindMobileWndMediator.h"

#include "common/ClickVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "login/NuvelIOSService.h"
#include "uis/account/BindMobileWnd.h"

#include <nlohmann/json.hpp>

namespace vexar {

BindMobileWndMediator::BindMobileWndMediator() : AccountWndMediator("BindMobileWnd") {}

void BindMobileWndMediator::wire(platform::Wiring& wiring) {
    wireWindow<BindMobileWnd>(wiring);
    wiring.on(EnumEventType::REMOVE_BINDMOBILE, [this] { closeWindow(); });
}

void BindMobileWndMediator::onWindowClick(const ClickVO& click) {
    if (click.type == BindMobileWnd::CLICK_SMS) {
        if (const auto* mobile = std::any_cast<std::string>(&click.data)) {
            askForCode(*mobile);
        }
    } else if (click.type == BindMobileWnd::CLICK_BIND) {
        if (const auto* typed = std::any_cast<BindMobileWnd::Binding>(&click.data)) {
            bind(typed->mobile, typed->sms);
        }
    }
}

void BindMobileWndMediator::askForCode(const std::string& mobile) {
    if (check(!mobile.empty(), GlobalString::NEED_MOBILE)) {
        sendSignedIn(NuvelIOSService::IOS_BINDMOBILE, {{"mobile", mobile}});
    }
}

void BindMobileWndMediator::bind(const std::string& mobile, const std::string& code) {
    if (check(!mobile.empty(), GlobalString::NEED_MOBILE) &&
        check(!code.empty(), GlobalString::NEED_VERIFYCODE)) {
        sendSignedIn(NuvelIOSService::IOS_VERIFYMOBILE, {{"mobile", mobile}, {"verifyCode", code}});
    }
}

} // namespace vexar
