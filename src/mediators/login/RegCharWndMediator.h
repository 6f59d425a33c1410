// The character creation window's mediator: it fills the name field with a random name from the
// name table when the window comes and on CLICK_RANDOM, and hands CLICK_START's name and head on
// as U2CHANEL_NMID_SetNameAndHead. An empty name table offers no name: the field keeps its text.
#pragma once

#include "platform/container/Bean.h"
#include "platform/signal/Connection.h"

#include <any>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class NameConfig;
class RegCharWnd;

class RegCharWndMediator : public platform::Bean {
public:
    void inject(platform::Injector& injector) override;
    void wire(platform::Wiring& wiring) override;

private:
    void onAdded(const std::shared_ptr<RegCharWnd>& window);
    void onRemoved();
    void onClick(const std::any& value);
    void offerName();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<NameConfig> m_nameConfig;
    std::shared_ptr<RegCharWnd> m_view;
    platform::ConnectionBag m_viewConnections;
};

} // namespace vexar
