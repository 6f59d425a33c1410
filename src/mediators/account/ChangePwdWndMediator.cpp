/*
 * Takes the two typed passwords from the window's button and sends one signed-in request if they
 * pass both tests.
 */
#include "mediators/account/ChangePwdWndMediator.h"

#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "login/NuvelIOSService.h"

#include <nlohmann/json.hpp>

namespace vexar {

ChangePwdWndMediator::ChangePwdWndMediator() {
    onClick(ChangePwdWnd::CLICK_CHANGE,
            [this](const ChangePwdWnd::Passwords& passwords) { change(passwords); });
}

void ChangePwdWndMediator::change(const ChangePwdWnd::Passwords& passwords) {
    // Two empty fields are equal, so the comparison alone would let them through; the emptiness
    // test comes first and stops the chain with its own alert.
    if (!check(!passwords.pwd.empty(), GlobalString::NEED_INPUT_PWD) ||
        !check(passwords.pwd2 == passwords.pwd, GlobalString::PWD_NOTEQUAL)) {
        return;
    }
    // The window does not ask for the current password: the model holds its digest.
    sendSignedIn(NuvelIOSService::IOS_CHANGEPWD, {{"oldpassword", loginModel().passwd},
                                                  {"newpassword", AccountRequests::digestOf(passwords.pwd)}});
}

} // namespace vexar
