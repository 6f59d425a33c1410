// Routes every alert of the client (SHOW_ALERT with a std::shared_ptr<MessageVO>): a short plain
// message becomes a toast on the system-information layer, at most one starting every 500 ms in
// the order raised; anything else opens the modal message box over the windows, which stay
// visible behind the dim layer. A boxed alert raised while the box shows another one waits in the
// box until the earlier ones have been answered (MessageBoxMediator shows the next); when the box
// was closed without an answer while alerts waited, the next boxed alert opens it again with the
// oldest of them and waits behind them.
//
// The toast queue and its timer live for the whole run; the timer is made by the first toast,
// which shows at once, and then ticks every 500 ms without end on the frame loop it was made on
// (the injected platform::Application).
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace platform {
class Application;
class Timer;
} // namespace platform

namespace vexar {

class MessageBox;
class MessageVO;
class TQViewManager;

class ShowAlertCMD : public platform::TypedCommand<std::shared_ptr<MessageVO>> {
public:
    static constexpr double TOAST_INTERVAL_MS = 500;
    // A plain message shorter than this, in UTF-16 units with its markup, is a toast; the longer
    // limit holds in the languages "en", "de" and "es".
    static constexpr std::int32_t TOAST_LIMIT = 31;
    static constexpr std::int32_t TOAST_LIMIT_WESTERN = 80;

    // The texts of the toasts still to start, oldest first.
    static std::deque<std::string> s_vecMsg;

    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<MessageVO>& message) override;

    // Not forced, no OK event, no confirmation and shorter than the limit of the language.
    static bool isToast(const MessageVO& message);
    // Opens the cached message box (made when absent) with the record, or lets the record wait
    // in it while it shows another one; a closed box with waiting records opens with the oldest.
    static void showInBox(TQViewManager& viewManager, std::shared_ptr<MessageVO> message);
    // Whether the box is shown on the view manager's window stack.
    static bool isOpen(const TQViewManager& viewManager, const MessageBox& box);

private:
    void queueToast(std::shared_ptr<MessageVO> message);
    // Shows the record in the cached box, made when absent.
    static void open(TQViewManager& viewManager, std::shared_ptr<MessageVO> message);
    static void showNextToast();

    std::shared_ptr<TQViewManager> m_viewManager;
    // The frame loop the toast timer runs on.
    std::shared_ptr<platform::Application> m_application;
};

} // namespace vexar
