#include "mediators/login/SelectServerWndMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/NewServerActModel.h"
#include "models/PlatformModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"

namespace vexar {

SelectServerWndMediator::SelectServerWndMediator() {
    onClick(SelectServerWnd::CLICK_LIST, [this] {
        if (requireLogin()) {
            view()->showServerList();
        }
    });
    onClick(SelectServerWnd::CLICK_START, [this] {
        if (requireLogin()) {
            start();
        }
    });
}

void SelectServerWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_loginModel);
    injector.inject(m_platformModel);
    injector.inject(m_newServerActModel);
}

void SelectServerWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_CURR_ZONE, [this] { showModelZone(); });
    wiring.on(EnumEventType::REMOVE_LOGIN, [this] { refreshZones(); });
}

bool SelectServerWndMediator::requireLogin() {
    if (m_platformModel->isLogined()) {
        return true;
    }
    m_platformModel->login();
    return false;
}

void SelectServerWndMediator::start() {
    const auto zone = view()->currZone();
    // Without a zone open to this player there is no server to connect to.
    if (!check(zone != nullptr, GlobalString::GAME_UPDATE)) {
        return;
    }
    m_loginModel->currZone(zone);
    // From now on every new-server activity ends when the chosen zone's do.
    m_newServerActModel->updateOverTime(zone->overTime);
    closeView({.release = true});
    m_dispatcher->dispatch(m_loginModel->loginType == LoginModel::SNS ? EnumEventType::CONNECT_LS
                                                                      : EnumEventType::SHOW_LOGIN);
}

void SelectServerWndMediator::showModelZone() {
    if (view()) {
        view()->setCurrZone(m_loginModel->currZone());
    }
}

void SelectServerWndMediator::refreshZones() {
    if (!view()) {
        return;
    }
    m_loginModel->zones = m_loginModel->getOpenedZones();
    auto zone = m_loginModel->currZone();
    if (!zone || zone->type != m_loginModel->type) {
        zone = m_loginModel->zones.empty() ? nullptr : m_loginModel->zones.front();
        if (zone) {
            m_loginModel->currZone(zone);
        }
    }
    view()->setData(zone, m_loginModel->zones);
}

} // namespace vexar
