#include "mediators/account/AccountWndMediator.h"

#include "common/ClickVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "launcher/Md5.h"
#include "login/LoginModel.h"
#include "login/NuvelIOSService.h"
#include "models/PlatformModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "views/TQViewManager.h"

#include <nlohmann/json.hpp>
#include <span>

namespace vexar {

void AccountWndMediator::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_platformModel);
    injector.inject(m_loginModel);
}

std::string AccountWndMediator::digestOf(const std::string& password) {
    return Md5::hex(std::span(reinterpret_cast<const std::uint8_t*>(password.data()), password.size()));
}

void AccountWndMediator::onAdded(const std::shared_ptr<BaseWnd>& window) {
    m_viewConnections.disconnectAll();
    m_view = window;
    m_viewConnections +=
        window->addSignalListener(BaseWnd::CLICK, [this](const std::any& value) { onClick(value); });
}

void AccountWndMediator::onRemoved() {
    m_viewConnections.disconnectAll();
    m_view.reset();
}

void AccountWndMediator::onClick(const std::any& value) {
    const auto click = ClickVO::of(value);
    if (!click || !m_view) {
        return;
    }
    if (click->type == BaseWnd::CLICK_CLOSE) {
        closeWindow();
    } else {
        onWindowClick(*click);
    }
}

void AccountWndMediator::closeWindow() {
    if (!m_view) {
        return;
    }
    const auto window = m_view;
    GlobalVar::g_Views.erase(m_cacheName);
    m_viewManager->removeView(window, TQViewManager::UI_LAYER, false, true);
}

bool AccountWndMediator::check(bool condition, const std::string& alert) {
    if (!condition) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(alert);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
    }
    return condition;
}

void AccountWndMediator::sendSignedIn(std::int32_t operation, nlohmann::json parameters) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    parameters["userId"] = NuvelIOSService::userIdOf(m_platformModel->data().get());
    parameters["token"] = m_loginModel->token;
    m_platformModel->accountOpForIOS(operation, parameters);
}

} // namespace vexar
