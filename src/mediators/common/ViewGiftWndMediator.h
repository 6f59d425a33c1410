// The gift viewer's mediator. OK moves the tutorial on (a step may wait for this window) and hides
// the window for its next showing; a tap on an entry opens the preview of what it gives, as a new,
// unowned copy of the configuration record (item and fragment previews show the record itself).
// Currencies open nothing.
#pragma once

#include "platform/container/Bean.h"
#include "platform/signal/Connection.h"

#include <any>
#include <memory>

namespace platform {
class EventDispatcher;
struct Event;
} // namespace platform

namespace vexar {

class GiftItemVO;
class TQViewManager;
class ViewGiftWnd;

class ViewGiftWndMediator : public platform::Bean {
public:
    void inject(platform::Injector& injector) override;
    void wire(platform::Wiring& wiring) override;

private:
    void onAdded(const std::shared_ptr<ViewGiftWnd>& window);
    void onRemoved();
    void onClick(const std::any& value);
    void onGiftItemClick(const platform::Event& event);
    void preview(const GiftItemVO& gift);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<ViewGiftWnd> m_view;
    platform::ConnectionBag m_viewConnections;
};

} // namespace vexar
