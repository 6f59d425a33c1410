/*
 * Drives the Tongbu kit and reacts to its status notifications, which all arrive through the
 * single handler onNotification. Login and logout are requests here: their effects follow when the
 * kit's notification comes back.
 */
#include "login/kits/TBPService.h"

#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/vo/ChargeVO.h"
#include "platform/log/Log.h"
#include "platform/native/ExtensionContext.h"

namespace vexar {
namespace {

constexpr std::int32_t TOOLBAR_PLACE = 3;

} // namespace

TBPService::TBPService(std::shared_ptr<LoginModel> loginModel, TBPExtension* kit)
    : ChannelKitService(std::move(loginModel)), m_kit(kit) {}

TBPService::~TBPService() = default;

void TBPService::logout() {
    m_kit->TBLogout(0);
}

void TBPService::showPF(bool show) {
    if (show) {
        m_kit->TBShowToolBar(TOOLBAR_PLACE, true);
    } else {
        m_kit->TBHideToolBar();
    }
}

void TBPService::listen() {
    onStatus([this](const platform::NativeStatus& status) { onNotification(status); });
}

void TBPService::kitPay(const ChargeVO& item, const ZoneVO& zone) {
    // The last argument packs zone and item into one text: zone 5 and item 12 give "5,12".
    m_kit->TBUniPayForCoin(item.orderID, item.price(), loginModel().snsID,
                           std::to_string(zone.id) + "," + std::to_string(item.id));
}

void TBPService::onNotification(const platform::NativeStatus& status) {
    // The payload may carry the session; only the code goes to the log.
    platform::logInfo(status.code);
    if (status.code == LOGIN_NOTIFICATION) {
        // The result is read from the XML in the notification's level. Any value but 0 leaves the
        // record and the toolbar as they were.
        if (xmlNumber(status.level, "result") == 0) {
            hold({{"uid", m_kit->userID()}, {"session", m_kit->sessionId()}});
            m_kit->TBShowToolBar(TOOLBAR_PLACE, true);
        }
    } else if (status.code == LOGOUT_NOTIFICATION) {
        // The login record is not dropped here; isLogined() asks the kit, so a record left over
        // does not count as a login.
        quitToZones();
    }
}

} // namespace vexar
