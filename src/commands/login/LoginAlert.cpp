#include "commands/login/LoginAlert.h"

#include "commands/common/ErrorCodeCMD.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void LoginAlert::plain(platform::EventDispatcher& dispatcher, const std::string& text) {
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(text);
    dispatcher.dispatch(EnumEventType::SHOW_ALERT, alert);
}

void LoginAlert::quitting(platform::EventDispatcher& dispatcher, const std::string& text) {
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(text, false, platform::DeferredEvent::of(EnumEventType::QUIT_GAME, true));
    dispatcher.dispatch(EnumEventType::SHOW_ALERT, alert);
}

void LoginAlert::refused(platform::EventDispatcher& dispatcher, const ErrorConfig& errorConfig,
                         std::int32_t code) {
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(ErrorCodeCMD::textOf(errorConfig, code), false,
                platform::DeferredEvent::of(EnumEventType::QUIT_GAME, false));
    dispatcher.dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
