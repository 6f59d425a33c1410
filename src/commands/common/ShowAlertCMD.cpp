#include "commands/common/ShowAlertCMD.h"

#include "common/MessageVO.h"
#include "global/GlobalConfig.h"
#include "platform/app/Application.h"
#include "platform/app/Timer.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "platform/text/Text.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MessageBox.h"
#include "uis/common/SysInfoText.h"
#include "views/WindowOpener.h"

#include <algorithm>

namespace vexar {

std::deque<std::string> ShowAlertCMD::s_vecMsg;

namespace {

// The toast timer, the frame loop it runs on and the view manager it shows toasts with.
struct ToastTimer {
    std::unique_ptr<platform::Timer> timer;
    std::weak_ptr<platform::TimerQueue> loop;
    // A bean of the container, which outlives every toast of its run.
    std::weak_ptr<TQViewManager> viewManager;
};

ToastTimer& toastTimer() {
    static ToastTimer toasts;
    return toasts;
}

// A timer whose frame loop has ended (a client run that is over) ticks no more; the next toast
// starts the queue again on the running loop.
bool toastTimerRuns() {
    const ToastTimer& toasts = toastTimer();
    return toasts.timer && !toasts.loop.expired();
}

} // namespace

void ShowAlertCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_application);
}

void ShowAlertCMD::execute(const std::shared_ptr<MessageVO>& message) {
    if (!message) {
        platform::logError("ShowAlertCMD: SHOW_ALERT without a MessageVO");
        return;
    }
    if (isToast(*message)) {
        queueToast(message);
    } else {
        showInBox(*m_viewManager, message);
    }
}

bool ShowAlertCMD::isToast(const MessageVO& message) {
    const std::string& language = GlobalConfig::g_language;
    const bool western = language == "en" || language == "de" || language == "es";
    return !message.bForce && std::holds_alternative<std::monostate>(message.okEvtType) &&
           !message.bConfirm &&
           platform::text::utf16Length(message.message) < (western ? TOAST_LIMIT_WESTERN : TOAST_LIMIT);
}

void ShowAlertCMD::queueToast(std::shared_ptr<MessageVO> message) {
    const bool first = !toastTimerRuns();
    if (first) {
        s_vecMsg.clear();
    }
    s_vecMsg.push_back(message->message);
    ObjectPool::giveBack(std::move(message));
    if (!first) {
        return;
    }
    ToastTimer& toasts = toastTimer();
    toasts.timer = std::make_unique<platform::Timer>(*m_application, TOAST_INTERVAL_MS);
    toasts.timer->tick().add(&ShowAlertCMD::showNextToast);
    toasts.timer->start();
    toasts.loop = m_application->timerQueue();
    toasts.viewManager = m_viewManager;
    showNextToast();
}

void ShowAlertCMD::showNextToast() {
    if (s_vecMsg.empty()) {
        return;
    }
    const auto viewManager = toastTimer().viewManager.lock();
    if (!viewManager) {
        return;
    }
    const std::string text = std::move(s_vecMsg.front());
    s_vecMsg.pop_front();
    const auto toast = ObjectPool::borrow<SysInfoText>();
    platform::logInfo("show sysinfo " + text);
    toast->setData(text);
    viewManager->addView(toast, TQViewManager::SYSINFO_LAYER);
}

bool ShowAlertCMD::isOpen(const TQViewManager& viewManager, const MessageBox& box) {
    return viewManager.isStacked(box);
}

void ShowAlertCMD::showInBox(TQViewManager& viewManager, std::shared_ptr<MessageVO> message) {
    const auto box = cachedWindow<MessageBox>();
    if (box && isOpen(viewManager, *box)) {
        box->enqueue(std::move(message));
        return;
    }
    if (box && box->hasWaiting()) {
        // The box was closed without an answer (entering the city hides the whole UI layer)
        // while alerts waited in it: they are shown first, in the order raised.
        box->enqueue(std::move(message));
        message = box->takeWaiting();
    }
    open(viewManager, std::move(message));
}

void ShowAlertCMD::open(TQViewManager& viewManager, std::shared_ptr<MessageVO> message) {
    openWindow<MessageBox>(viewManager, {.modal = true, .hideOthers = false},
                           [&message](MessageBox& box) { box.setData(std::move(message)); });
}

} // namespace vexar
