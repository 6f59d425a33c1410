/*
 * Connects the shared channel service to this kit: payments, the tool bar and logout go out as kit
 * calls, and the kit's notifications come back through onNotification. That handler asks for the
 * zone screen, holds the login or ends it. The kit pointer is used unchecked throughout, so a kit
 * must be given at construction.
 */
#include "login/kits/BD91Service.h"

#include "enums/EnumEventType.h"
#include "login/ZoneVO.h"
#include "models/vo/ChargeVO.h"
#include "platform/log/Log.h"
#include "platform/native/ExtensionContext.h"

namespace vexar {

BD91Service::BD91Service(std::shared_ptr<LoginModel> loginModel, BD91Extension* kit)
    : ChannelKitService(std::move(loginModel)), m_kit(kit) {}

BD91Service::~BD91Service() = default;

void BD91Service::logout() {
    drop();
    m_kit->NdLogout(1);
}

void BD91Service::showPF(bool show) {
    if (show) {
        m_kit->NdShowToolBar(1);
    } else {
        m_kit->NdHideToolBar();
    }
}

void BD91Service::listen() {
    onStatus([this](const platform::NativeStatus& status) { onNotification(status); });
}

void BD91Service::kitPay(const ChargeVO& item, const ZoneVO& zone) {
    m_kit->NdUniPayAsyn(item.orderID, item.id, item.name, item.price(), item.price(), 1, std::to_string(zone.id));
}

void BD91Service::onNotification(const platform::NativeStatus& status) {
    // The payload may carry the session; only the code goes to the log.
    platform::logInfo(status.code);
    if (status.code == INIT_NOTIFICATION) {
        raise(EnumEventType::SHOW_ZONE);
    } else if (status.code == LOGIN_NOTIFICATION) {
        // Any other error number changes nothing here, so a login already held stays.
        const auto error = xmlNumber(status.level, "error");
        if (error == LOGGED_IN) {
            // The notification only says that the login succeeded; the user id and session are
            // asked from the kit itself.
            hold({{"uid", m_kit->loginUin()}, {"session", m_kit->sessionId()}});
        } else if (error == LOGIN_ENDED) {
            quitToZones();
        }
    }
}

} // namespace vexar
