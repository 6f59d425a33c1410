// The first step of the start-up chain, run once on the container's initialised notification:
// adds the socket service, then raises the six start-up events in order, each of which runs
// one registration command that adds its list of beans. Each raise returns only when its step
// is done, so every list finds the beans of the lists before it.
#pragma once

#include "platform/container/Command.h"
#include "platform/events/EventKey.h"

#include <array>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class InitBeansCMD : public platform::Command {
public:
    // In the order they are raised.
    static const std::array<platform::EventKey<platform::NoData>, 6>& startUpEvents();

    void inject(platform::Injector& injector) override;
    void execute(const platform::Event& event) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
