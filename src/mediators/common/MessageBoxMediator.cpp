/*
 * Carries a tap from the message box to the action stored in its record. Both buttons meet in
 * answer, which selects the action and parameter of the tapped side and hands them to perform. The
 * order of steps in answer matters, because an action can itself bring up the same box again.
 */
#include "mediators/common/MessageBoxMediator.h"

#include "common/MessageVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "tqfw/util/ObjectPool.h"
#include "views/WindowOpener.h"

namespace vexar {
namespace {

void perform(platform::EventDispatcher& dispatcher, const MessageVO::Action& action, const std::any& param) {
    // A deferred event carries its own parameter, so param goes to a callback only. An empty
    // callback does nothing.
    if (const auto* event = std::get_if<platform::DeferredEvent>(&action)) {
        event->raiseOn(dispatcher);
    } else if (const auto* callback = std::get_if<MessageVO::Callback>(&action); callback && *callback) {
        (*callback)(param);
    }
}

} // namespace

MessageBoxMediator::MessageBoxMediator() {
    onClick(MessageBox::CLICK_OK, [this](const std::shared_ptr<MessageVO>& shown) { answer(shown, true); });
    onClick(MessageBox::CLICK_CANCEL,
            [this](const std::shared_ptr<MessageVO>& shown) { answer(shown, false); });
}

void MessageBoxMediator::answer(const std::shared_ptr<MessageVO>& shown, bool ok) {
    if (!shown) {
        platform::logWarning("MessageBoxMediator: a box answered without a message");
        return;
    }
    // Held here: the action may show another alert in the same box.
    const std::shared_ptr<MessageVO> answered = shown;
    // The box is hidden before the action runs; closing it afterwards would also take away an
    // alert that the action had just put in it.
    closeView({.keepHidden = true});
    perform(*m_dispatcher, ok ? answered->okEvtType : answered->cancelEvtType,
            ok ? answered->okParam : answered->cancelParam);
    // The record goes back only now, because perform reads the action and its parameter by
    // reference from it.
    ObjectPool::giveBack(answered);
    showWaitingAlert();
}

// The action may have shown the box again, or the reset to login may have taken it away.
void MessageBoxMediator::showWaitingAlert() {
    const auto box = cachedWindow<MessageBox>();
    // If the box is on the stack again, the waiting alert stays queued, and the answer to the
    // alert now shown leads back here.
    if (!box || !box->hasWaiting() || m_viewManager->isStacked(*box)) {
        return;
    }
    openWindow<MessageBox>(*m_viewManager, {.modal = true, .hideOthers = false},
                           [](MessageBox& shown) { shown.setData(shown.takeWaiting()); });
}

} // namespace vexar
