#include "mediators/account/ChangePwdWndMediator.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "login/NuvelIOSService.h"
#include "uis/account/ChangePwdWnd.h"

#include <nlohmann/json.hpp>

namespace vexar {

ChangePwdWndMediator::ChangePwdWndMediator() : AccountWndMediator("ChangePwdWnd") {}

void ChangePwdWndMediator::wire(platform::Wiring& wiring) {
    wireWindow<ChangePwdWnd>(wiring);
}

void ChangePwdWndMediator::onWindowClick(const ClickVO& click) {
    const auto* typed = std::any_cast<ChangePwdWnd::Passwords>(&click.data);
    if (click.type != ChangePwdWnd::CLICK_CHANGE || !typed) {
        return;
    }
    if (!check(!typed->pwd.empty(), GlobalString::NEED_INPUT_PWD) ||
        !check(typed->pwd2 == typed->pwd, GlobalString::PWD_NOTEQUAL)) {
        return;
    }
    // The window does not ask for the current password: the model holds its digest.
    sendSignedIn(NuvelIOSService::IOS_CHANGEPWD,
                 {{"oldpassword", m_loginModel->passwd}, {"newpassword", digestOf(typed->pwd)}});
}

} // namespace vexar
