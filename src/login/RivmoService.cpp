/*
 * Translates the shared publisher steps into the Android kit's calls and sorts its login reports
 * by their result number. The base class calls kit() before each outgoing call, so those use m_kit
 * unchecked.
 */
#include "login/RivmoService.h"

#include "global/GlobalConfig.h"
#include "global/ILauncher.h"
#include "launcher/RivmoExtension.h"
#include "platform/native/ExtensionContext.h"

namespace vexar {
namespace {

std::optional<std::int64_t> resultOf(const nlohmann::json& login) {
    const auto result = login.find("result");
    // A result written as text ("1") or as a fraction (1.0) counts as none, which onKitStatus
    // treats as a failed login.
    if (result == login.end() || !result->is_number_integer()) {
        return std::nullopt;
    }
    // Read as 64 bits so that a large number is not cut down to a known code: 4294967297 would
    // become 1 in 32 bits.
    return result->get<std::int64_t>();
}

} // namespace

RivmoService::RivmoService(std::shared_ptr<SelfModel> selfModel, std::shared_ptr<LoginModel> loginModel,
                           RivmoExtension* kit)
    : PublisherKitService(std::move(selfModel), std::move(loginModel)), m_kit(kit) {}

NativeExtension* RivmoService::kit() {
    if (!m_kit && GlobalConfig::g_Loader) {
        m_kit = &GlobalConfig::g_Loader->getPlatformExt();
    }
    return m_kit;
}

void RivmoService::kitLogin() {
    m_kit->login();
}

void RivmoService::kitPay(const Payment& payment) {
    // One piece, so the amount is the price again.
    m_kit->pay(payment.serverID, payment.orderID, payment.gameGoodsID, payment.goodsName, payment.goodsName,
               1, payment.goodsPrice, payment.goodsPrice, "");
}

void RivmoService::kitLevelReport(const std::string& step, std::int32_t level, const std::string& serverID,
                                  const std::string& character) {
    m_kit->recordLevel(step, level, serverID, character);
}

void RivmoService::onKitStatus(const platform::NativeStatus& status) {
    if (status.code != LOGIN_REPORT) {
        return;
    }
    auto login = parseLogin(status.level);
    const auto result = login ? resultOf(*login) : std::nullopt;
    // An empty result equals no code, so a match here also proves that login holds an object to
    // move from.
    if (result == LOGGED_IN) {
        hold(std::move(*login));
    } else if (result == KIT_ENDED_LOGIN) {
        quitToZones();
    } else {
        drop();
    }
}

} // namespace vexar
