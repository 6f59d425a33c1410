// Opens the war formation on SHOW_GUILDWARFORMAT over the guild-ship lobby, filled from the war
// state and the player's membership; asks for the war records while nobody has signed up yet.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class GuildWarModel;
class TQViewManager;
class VipConfig;

class ShowGuildWarFormationCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
    std::shared_ptr<VipConfig> m_vipConfig;
};

} // namespace vexar
