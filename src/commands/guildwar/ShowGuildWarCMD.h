// Opens the war records window on SHOW_GUILDWAR, full screen over the lobby: filled with the held
// bracket, or, while none is held, the bracket is asked for and its answer fills it.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildWarModel;
class TQViewManager;

class ShowGuildWarCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
