/*
 * Prepares account requests for the window mediators: it digests passwords and adds the player's
 * identity to each signed-in operation. inject() must run first, since sending dereferences both
 * models.
 */
#include "mediators/account/AccountWndMediator.h"

#include "enums/EnumEventType.h"
#include "launcher/Md5.h"
#include "login/LoginModel.h"
#include "login/NuvelIOSService.h"
#include "models/PlatformModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"

#include <nlohmann/json.hpp>
#include <span>

namespace vexar {

std::string AccountRequests::digestOf(const std::string& password) {
    // The string's raw bytes are hashed as they are, without trimming or conversion, so an empty
    // password also yields 32 digits.
    return Md5::hex(std::span(reinterpret_cast<const std::uint8_t*>(password.data()), password.size()));
}

void AccountRequests::inject(platform::Injector& injector) {
    injector.inject(m_platformModel);
    injector.inject(m_loginModel);
}

void AccountRequests::sendSignedIn(platform::EventDispatcher& dispatcher, std::int32_t operation,
                                   const nlohmann::json& parameters) const {
    dispatcher.dispatch(EnumEventType::SHOW_WAIT);
    // The identity is written into a copy, leaving the caller's object unchanged, and replaces any
    // "userId" or "token" already among the parameters.
    nlohmann::json signedIn = parameters;
    signedIn["userId"] = NuvelIOSService::userIdOf(m_platformModel->data().get());
    signedIn["token"] = m_loginModel->token;
    m_platformModel->accountOpForIOS(operation, signedIn);
}

} // namespace vexar
