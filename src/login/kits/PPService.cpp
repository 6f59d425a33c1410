/*
 * Links the PP kit's callbacks to the login record and forwards logout, payment and the server's
 * verdict to the kit. A logout begun by the game ends in a kit call, while one reported by the kit
 * ends at the zone screen.
 */
#include "login/kits/PPService.h"

#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/vo/ChargeVO.h"

namespace vexar {

PPService::PPService(std::shared_ptr<LoginModel> loginModel, PPExtension* kit)
    : ChannelKitService(std::move(loginModel)), m_kit(kit) {}

PPService::~PPService() = default;

void PPService::logout() {
    drop();
    m_kit->logout();
}

void PPService::showPF(bool show) {
    if (show) {
        m_kit->showSDKCenter();
    }
}

void PPService::loginVerify(bool accepted) {
    m_kit->tokenVerifyCallBack(accepted);
}

void PPService::listen() {
    onNamed("ppLoginSuccessCallBack", [this](const std::string& token) { hold(token); });
    onNamed("ppLogOffCallBack", [this](const std::string&) {
        // The record is dropped first, so the zone screen opens with no login held.
        drop();
        quitToZones();
    });
}

void PPService::kitPay(const ChargeVO& item, const ZoneVO& zone) {
    m_kit->exchangeGoods(item.price(), item.orderID, item.name, loginModel().snsID, zone.id);
}

} // namespace vexar
