// The start-up step that adds the configuration tables, run once on INIT_CONFIGS. Each table
// reads its data from its loaders while it is added, and the list is ordered so that every
// table finds the tables it injects. The list is data (rows()); each feature adds the rows of
// its tables in their place when they land.
#pragma once

#include "commands/init/BeanRow.h"
#include "platform/container/Command.h"

#include <span>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class RegConfigsCMD : public platform::Command {
public:
    static std::span<const BeanRow> rows();

    void inject(platform::Injector& injector) override;
    void execute(const platform::Event& event) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
