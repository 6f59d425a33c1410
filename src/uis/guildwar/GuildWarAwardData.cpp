/*
 * Gathers a snapshot for the award window from the guild model, the battle table and the item
 * table.
 */
#include "uis/guildwar/GuildWarAwardData.h"

#include "configs/GuildBattleConfig.h"
#include "configs/ItemConfig.h"
#include "models/GuildModel.h"
#include "models/vo/UserGuildVO.h"

namespace vexar {

GuildWarAwardData GuildWarAwardData::of(const GuildModel& guilds, const GuildBattleConfig& battle,
                                        std::shared_ptr<ItemConfig> items) {
    GuildWarAwardData data;
    // Without a membership vaward stays empty, while the groups and kill count are still filled.
    if (guilds.userGuildVO) {
        data.vaward = guilds.userGuildVO->vguildwaraward;
    }
    data.vgift = battle._dictAward;
    data.kills = battle.kills;
    data.itemConf = std::move(items);
    return data;
}

} // namespace vexar
