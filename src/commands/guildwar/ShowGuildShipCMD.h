// Opens the guild ship lobby on SHOW_GUILDSHIP (after "guildwargroup" has loaded): the cached
// window, full screen, filled with the battleship slot, the own guild, the war state and the ship
// rows of the battleship's level and the next; the bracket and the member list are asked for
// while none is held.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class GuildWarModel;
class ShipNPCConfig;
class TQViewManager;

class ShowGuildShipCMD : public platform::TypedCommand<platform::NoData> {
public:
    // The battleship's slot among the guild's buildings.
    static constexpr std::size_t SHIP_SLOT = 3;

    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
    std::shared_ptr<ShipNPCConfig> m_shipConfig;
};

} // namespace vexar
