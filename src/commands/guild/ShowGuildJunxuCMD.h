// Opens the guild supplies on SHOW_GUILD_JUNXU over the guild home, filled from the model.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>
#include <string>

namespace vexar {

class GuildModel;
class TQViewManager;

class ShowGuildJunxuCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
