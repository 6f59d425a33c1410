#include "mediators/login/RegCharWndMediator.h"

#include "common/ClickVO.h"
#include "configs/NameConfig.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/EnumProto.h"
#include "login/NameAndHeadVO.h"
#include "uis/login/RegCharWnd.h"

namespace vexar {

void RegCharWndMediator::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_nameConfig);
}

void RegCharWndMediator::wire(platform::Wiring& wiring) {
    wiring.onViewAdded<RegCharWnd>([this](const std::shared_ptr<RegCharWnd>& window) { onAdded(window); });
    wiring.onViewRemoved<RegCharWnd>([this](const std::shared_ptr<RegCharWnd>&) { onRemoved(); });
}

void RegCharWndMediator::onAdded(const std::shared_ptr<RegCharWnd>& window) {
    m_viewConnections.disconnectAll();
    m_view = window;
    m_viewConnections += window->addSignalListener(BaseWnd::CLICK, [this](const std::any& value) { onClick(value); });
    offerName();
}

void RegCharWndMediator::onRemoved() {
    m_viewConnections.disconnectAll();
    m_view.reset();
}

void RegCharWndMediator::onClick(const std::any& value) {
    const auto click = ClickVO::of(value);
    if (!click || !m_view) {
        return;
    }
    if (click->type == RegCharWnd::CLICK_RANDOM) {
        offerName();
    } else if (const auto* choice = std::any_cast<NameAndHeadVO>(&click->data);
               choice && click->type == RegCharWnd::CLICK_START) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_SetNameAndHead, *choice);
    }
}

void RegCharWndMediator::offerName() {
    std::string name = m_nameConfig->getRandamName();
    if (!name.empty()) {
        m_view->setRandamName(name);
    }
}

} // namespace vexar
