// Opens the guild event log on SHOW_GUILDEVENT (given its tab on its first showing) on the log
// tab; the log is asked for while it is missing or empty, and its arrival binds the tab.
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

class ShowGuildEventCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
