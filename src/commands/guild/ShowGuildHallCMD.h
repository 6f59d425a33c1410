// Opens the guild hall on SHOW_GUILD_HALL over the guild home, filled from the model; the event
// log is asked for while none is held.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>
#include <string>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class TQViewManager;

class ShowGuildHallCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
