#include "mediators/common/MessageBoxMediator.h"

#include "common/ClickVO.h"
#include "common/MessageVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/log/Log.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MessageBox.h"
#include "views/TQViewManager.h"

#include <algorithm>

namespace vexar {
namespace {

void perform(platform::EventDispatcher& dispatcher, const MessageVO::Action& action, const std::any& param) {
    if (const auto* event = std::get_if<std::string>(&action)) {
        dispatcher.dispatch(*event, param);
    } else if (const auto* callback = std::get_if<MessageVO::Callback>(&action); callback && *callback) {
        (*callback)(param);
    }
}

} // namespace

void MessageBoxMediator::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
}

void MessageBoxMediator::wire(platform::Wiring& wiring) {
    wiring.onViewAdded<MessageBox>([this](const std::shared_ptr<MessageBox>& box) {
        m_view = box;
        m_click =
            box->addSignalListener(MessageBox::CLICK, [this](const std::any& value) { onClick(value); });
    });
    wiring.onViewRemoved<MessageBox>([this](const std::shared_ptr<MessageBox>& box) {
        box->removeSignalListener(MessageBox::CLICK, m_click);
        m_view.reset();
    });
}

void MessageBoxMediator::onClick(const std::any& value) {
    const auto click = ClickVO::of(value);
    if (!click || (click->type != MessageBox::CLICK_OK && click->type != MessageBox::CLICK_CANCEL)) {
        return;
    }
    const auto* shown = std::any_cast<std::shared_ptr<MessageVO>>(&click->data);
    if (!shown || !*shown) {
        platform::logWarning("MessageBoxMediator: a box answered without a message");
        return;
    }
    // Held here: the action may show another alert in the same box.
    const std::shared_ptr<MessageVO> answered = *shown;
    const bool ok = click->type == MessageBox::CLICK_OK;
    m_viewManager->removeView(m_view, TQViewManager::UI_LAYER, true);
    perform(*m_dispatcher, ok ? answered->okEvtType : answered->cancelEvtType,
            ok ? answered->okParam : answered->cancelParam);
    ObjectPool::giveBack(answered);
    showWaitingAlert();
}

// The action may have shown the box again, or the reset to login may have taken it away.
void MessageBoxMediator::showWaitingAlert() {
    if (!m_view || !m_view->hasWaiting() || isOnStack(*m_view)) {
        return;
    }
    m_view->setData(m_view->takeWaiting());
    m_viewManager->addView(m_view, TQViewManager::UI_LAYER, true, false);
}

bool MessageBoxMediator::isOnStack(const MessageBox& box) const {
    const auto& stack = m_viewManager->stackView();
    return std::any_of(stack.begin(), stack.end(),
                       [&](const auto& record) { return record.view.get() == &box; });
}

} // namespace vexar
