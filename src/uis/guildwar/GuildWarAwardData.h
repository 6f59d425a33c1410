// What the war award window shows: the player's claimable award ids, the award groups by id, the
// kills the kill award asks for, and the item table the rank chest's icon comes from.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vexar {

class GiftGroupVO;
class GuildBattleConfig;
class GuildModel;
class ItemConfig;

struct GuildWarAwardData {
    // From the membership (no awards without one) and the battle table.
    static GuildWarAwardData of(const GuildModel& guilds, const GuildBattleConfig& battle,
                                std::shared_ptr<ItemConfig> items);

    std::vector<std::int32_t> vaward;
    std::map<std::int32_t, std::shared_ptr<GiftGroupVO>> vgift;
    std::int32_t kills = 0;
    std::shared_ptr<ItemConfig> itemConf;
};

} // namespace vexar
