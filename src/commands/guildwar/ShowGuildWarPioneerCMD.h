// Opens the pioneer duels on SHOW_GUILDFORWARD, filled from the war state, with the duels'
// sound registered for the playback.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class SoundManager;
}

namespace vexar {

class GuildWarModel;
class TQViewManager;

class ShowGuildWarPioneerCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
    std::shared_ptr<platform::SoundManager> m_sounds;
};

} // namespace vexar
