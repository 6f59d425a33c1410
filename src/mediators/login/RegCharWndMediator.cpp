#include "mediators/login/RegCharWndMediator.h"

#include "configs/NameConfig.h"
#include "login/NameAndHeadVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/LoginIds.h"

namespace vexar {

RegCharWndMediator::RegCharWndMediator() {
    onClick(RegCharWnd::CLICK_RANDOM, [this] { offerName(); });
    onClick(RegCharWnd::CLICK_START, [this](const NameAndHeadVO& choice) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_SetNameAndHead, choice);
    });
}

void RegCharWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_nameConfig);
}

void RegCharWndMediator::onRegister() {
    offerName();
}

void RegCharWndMediator::offerName() {
    std::string name = m_nameConfig->getRandamName();
    if (!name.empty()) {
        view()->setRandamName(name);
    }
}

} // namespace vexar
