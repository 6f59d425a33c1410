/*
 * Fills the login record from the kit's named reports and hands payments over with the zone,
 * product and order joined in one text.
 */
#include "login/kits/KYService.h"

#include "login/ZoneVO.h"
#include "models/vo/ChargeVO.h"

namespace vexar {

KYService::KYService(std::shared_ptr<LoginModel> loginModel, KYExtension* kit)
    : ChannelKitService(std::move(loginModel)), m_kit(kit) {}

KYService::~KYService() = default;

void KYService::showPF(bool show) {
    if (show) {
        m_kit->showSet();
    }
}

void KYService::listen() {
    // One handler serves both logins; a later token replaces the earlier one and leaves the
    // record's other members alone.
    const auto takeToken = [this](const std::string& token) { holdMember("token", token); };
    onNamed("loginCallBack", takeToken);
    onNamed("quickLogCallBack", takeToken);
    onNamed("logOutCallBack", [this](const std::string&) {
        drop();
        quitToZones();
    });
}

void KYService::kitPay(const ChargeVO& item, const ZoneVO& zone) {
    // Zone 3, product 7 and order "A1" give "3,7,A1".
    m_kit->pay(std::to_string(zone.id) + "," + std::to_string(item.id) + "," + item.orderID, item.price(),
               zone.id, item.name);
}

} // namespace vexar
