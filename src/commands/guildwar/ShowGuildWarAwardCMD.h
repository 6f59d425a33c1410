// Opens the war award window on SHOW_GUILDWARAWARD (data: the tab to show), full screen: the
// cached window, or a new one with its tab built, filled with the player's claimable awards, the
// award groups, the kills the kill award asks for and the item table.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace vexar {

class GuildBattleConfig;
class GuildModel;
class ItemConfig;
class TQViewManager;

class ShowGuildWarAwardCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& tab) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildBattleConfig> m_battleConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
};

} // namespace vexar
