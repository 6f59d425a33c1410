#include "mediators/login/SelectServerWndMediator.h"

#include "common/ClickVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/PlatformModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/login/SelectServerWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

void SelectServerWndMediator::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_loginModel);
    injector.inject(m_platformModel);
    injector.inject(m_viewManager);
}

void SelectServerWndMediator::wire(platform::Wiring& wiring) {
    wiring.onViewAdded<SelectServerWnd>(
        [this](const std::shared_ptr<SelectServerWnd>& window) { onAdded(window); });
    wiring.onViewRemoved<SelectServerWnd>([this](const std::shared_ptr<SelectServerWnd>&) { onRemoved(); });
    wiring.on(EnumEventType::UPDATE_CURR_ZONE, [this] { showModelZone(); });
    wiring.on(EnumEventType::REMOVE_LOGIN, [this] { refreshZones(); });
}

void SelectServerWndMediator::onAdded(const std::shared_ptr<SelectServerWnd>& window) {
    m_viewConnections.disconnectAll();
    m_view = window;
    m_viewConnections += window->addSignalListener(BaseWnd::CLICK, [this](const std::any& value) { onClick(value); });
}

void SelectServerWndMediator::onRemoved() {
    m_viewConnections.disconnectAll();
    m_view.reset();
}

void SelectServerWndMediator::onClick(const std::any& value) {
    const auto click = ClickVO::of(value);
    if (!click || !m_view) {
        return;
    }
    const bool list = click->type == SelectServerWnd::CLICK_LIST;
    if (!list && click->type != SelectServerWnd::CLICK_START) {
        return;
    }
    if (!m_platformModel->isLogined()) {
        m_platformModel->login();
    } else if (list) {
        m_view->showServerList();
    } else {
        start();
    }
}

void SelectServerWndMediator::start() {
    const auto zone = m_view->currZone();
    if (!zone) {
        // No zone is open to this player: there is no server to connect to.
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::GAME_UPDATE);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
        return;
    }
    m_loginModel->currZone(zone);
    // NOTE: the new-server activities take the zone's overTime as their end once their model
    // (NewServerActModel) is built.
    const auto window = m_view;
    m_viewManager->removeView(window, TQViewManager::UI_LAYER, false, true);
    m_dispatcher->dispatch(m_loginModel->loginType == LoginModel::SNS ? EnumEventType::CONNECT_LS
                                                                      : EnumEventType::SHOW_LOGIN);
}

void SelectServerWndMediator::showModelZone() {
    if (m_view) {
        m_view->setCurrZone(m_loginModel->currZone());
    }
}

void SelectServerWndMediator::refreshZones() {
    if (!m_view) {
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
    m_view->setData(zone, m_loginModel->zones);
}

} // namespace vexar
