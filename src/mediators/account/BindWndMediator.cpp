/*
 * Takes the name and password from the window's button, tests both for being empty and sends them
 * on as one signed-in request.
 */
#include "mediators/account/BindWndMediator.h"

#include "global/GlobalString.h"
#include "login/NuvelIOSService.h"

#include <nlohmann/json.hpp>

namespace vexar {

BindWndMediator::BindWndMediator() {
    onClick(BindWnd::CLICK_BIND, [this](const BindWnd::Account& account) { bind(account); });
}

// The name has no shortest length here, unlike at registration.
void BindWndMediator::bind(const BindWnd::Account& account) {
    if (check(!account.name.empty(), GlobalString::NEED_INPUT_ACCOUNT) &&
        check(!account.pwd.empty(), GlobalString::NEED_INPUT_PWD)) {
        // The digest is taken only here, after the emptiness test has run on the password as
        // typed.
        sendSignedIn(NuvelIOSService::IOS_BIND,
                     {{"username", account.name}, {"password", AccountRequests::digestOf(account.pwd)}});
    }
}

} // namespace vexar
