// Opens the guild home on SHOW_GUILD (after "guildgroup" has loaded): the cached window filled
// from the models, full screen over the city, with the city's chat panel moved into it; the
// member list is asked for while none is held.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class SelfModel;
class TQViewManager;

class ShowGuildCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
