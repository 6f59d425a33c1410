// The start-up step that adds the models, run once on INIT_MODELS, after the tables. The list
// is ordered so that every model finds the models and tables it injects; the models that
// choose something at start-up (the platform kit, the server list) do it while they are added.
// The list is data (rows()); each feature adds the rows of its models in their place.
#pragma once

#include "commands/init/BeanRow.h"
#include "platform/container/Command.h"

#include <span>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class RegModelsCMD : public platform::Command {
public:
    static std::span<const BeanRow> rows();

    void inject(platform::Injector& injector) override;
    void execute(const platform::Event& event) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
