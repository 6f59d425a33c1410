#include "mediators/account/BindWndMediator.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "login/NuvelIOSService.h"
#include "uis/account/BindWnd.h"

#include <nlohmann/json.hpp>

namespace vexar {

BindWndMediator::BindWndMediator() : AccountWndMediator("BindWnd") {}

void BindWndMediator::wire(platform::Wiring& wiring) {
    wireWindow<BindWnd>(wiring);
}

// The name has no shortest length here, unlike at registration.
void BindWndMediator::onWindowClick(const ClickVO& click) {
    const auto* typed = std::any_cast<BindWnd::Account>(&click.data);
    if (click.type != BindWnd::CLICK_BIND || !typed) {
        return;
    }
    if (!check(!typed->name.empty(), GlobalString::NEED_INPUT_ACCOUNT) ||
        !check(!typed->pwd.empty(), GlobalString::NEED_INPUT_PWD)) {
        return;
    }
    sendSignedIn(NuvelIOSService::IOS_BIND, {{"username", typed->name}, {"password", digestOf(typed->pwd)}});
}

} // namespace vexar
