// The start-up step that binds the client's events to their commands, run once on
// INIT_CONTROLLER: window openers, the request and answer commands of every feature, the
// handlers of the server's pushes, the socket events and the core commands. From then on each
// bound event runs a fresh command every time it is raised. bindings() is generated from
// registry/bindings.txt, grouped by the subsystem that owns the command; each feature marks its
// commands built there.
#pragma once

#include "platform/container/CommandBinding.h"
#include "platform/container/TypedCommand.h"

#include <span>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class RegControllersCMD : public platform::TypedCommand<platform::NoData> {
public:
    // None of them is one-time.
    static std::span<const platform::CommandBinding> bindings();

    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    void regController(const platform::CommandBinding& binding);

    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
