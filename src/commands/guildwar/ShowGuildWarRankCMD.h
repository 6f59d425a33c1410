// Opens the points ranking on SHOW_GUILDWARRANK, a dialog over the dimmed records window: filled
// with the guilds by war score, or, while no guild list is held, the list is asked for and its
// last page fills it.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class TQViewManager;

class ShowGuildWarRankCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
