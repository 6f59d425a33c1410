// Answers the message box: on a tap of OK or cancel it closes the box (hidden for reuse), runs
// what the shown record names for that button (raises the event with its parameter, or calls the
// function with it), gives the record back to its pool and then shows the next boxed alert that
// waited for the box, if any. It listens to the box from its first show until it leaves the
// display tree.
#pragma once

#include "platform/container/Bean.h"
#include "platform/signal/Connection.h"

#include <any>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MessageBox;
class TQViewManager;

class MessageBoxMediator : public platform::Bean {
public:
    void inject(platform::Injector& injector) override;
    void wire(platform::Wiring& wiring) override;

private:
    void onClick(const std::any& value);
    // The oldest alert that waited in the box, once the box is free again.
    void showWaitingAlert();
    bool isOnStack(const MessageBox& box) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<MessageBox> m_view;
    platform::Connection m_click;
};

} // namespace vexar
