// Opens the guild entry window on SHOW_GUILD_ENTRY, on the tab the data names ("0" the list with
// the tab bar locked, as from the guild home; "1" the creation; "-1" or nothing keeps the tab),
// and asks for the guild list while none is held.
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

class ShowGuildEntryCMD : public platform::TypedCommand<std::string> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::string& pane) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
