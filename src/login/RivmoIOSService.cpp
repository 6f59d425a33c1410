/*
 * Translates the shared publisher steps into the iOS kit's calls, and the kit's reports back into
 * changes of the held login. The base class calls kit() before each outgoing call, which makes the
 * unchecked use of m_kit in those calls valid.
 */
#include "login/RivmoIOSService.h"

#include "global/GlobalConfig.h"
#include "global/ILauncher.h"
#include "launcher/RivmoIOSExtension.h"
#include "platform/native/ExtensionContext.h"

namespace vexar {

RivmoIOSService::RivmoIOSService(std::shared_ptr<SelfModel> selfModel, std::shared_ptr<LoginModel> loginModel,
                                 RivmoIOSExtension* kit)
    : PublisherKitService(std::move(selfModel), std::move(loginModel)), m_kit(kit) {}

NativeExtension* RivmoIOSService::kit() {
    // While the pointer is null each call asks the launcher again, so a launcher set after
    // construction is still found; once found, the kit is kept.
    if (!m_kit && GlobalConfig::g_Loader) {
        m_kit = GlobalConfig::g_Loader->getPlatformIOSExt();
    }
    return m_kit;
}

void RivmoIOSService::kitLogin() {
    m_kit->mainLogin();
}

void RivmoIOSService::kitPay(const Payment& payment) {
    m_kit->payMethod(payment.serverID, payment.orderID, payment.gameGoodsID, payment.goodsName,
                     payment.goodsName, 1, payment.goodsPrice, "");
}

void RivmoIOSService::kitLevelReport(const std::string& step, std::int32_t level, const std::string& serverID,
                                     const std::string& character) {
    m_kit->levelUp(step, level, serverID, character);
}

void RivmoIOSService::onKitStatus(const platform::NativeStatus& status) {
    if (status.code == LOGIN_REPORT) {
        if (auto login = parseLogin(status.level)) {
            hold(std::move(*login));
        } else {
            // An unreadable report also ends a login held from before.
            drop();
        }
    } else if (status.code == LOGOUT_REPORT) {
        quitToZones();
    }
}

} // namespace vexar
