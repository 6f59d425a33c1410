// The shape of the start-up steps that add one list of beans (the tables, the models, the
// mediators): each adds a new bean of every row of its list, in order, through the container's
// bean-addition event, so every bean is injected from the beans added before it.
#pragma once

#include "commands/init/BeanRow.h"
#include "platform/container/TypedCommand.h"

#include <span>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BeanListCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    // The first row that fails stops the list: what follows could be missing what it injects.
    void execute() override;

protected:
    virtual std::span<const BeanRow> list() const = 0;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
