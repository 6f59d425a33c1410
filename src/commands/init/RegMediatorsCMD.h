// The start-up step that adds the mediators, run once on INIT_MEDIATOR, after everything they
// inject. The registration order is the order in which mediators that handle the same event
// hear it. The list is data (rows()); each feature adds the rows of its mediators in their
// place, and registers its window classes in their view groups, when it lands.
#pragma once

#include "commands/init/BeanRow.h"
#include "platform/container/Command.h"

#include <span>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class RegMediatorsCMD : public platform::Command {
public:
    static std::span<const BeanRow> rows();

    void inject(platform::Injector& injector) override;
    void execute(const platform::Event& event) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
