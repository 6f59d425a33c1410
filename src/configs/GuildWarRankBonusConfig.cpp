/*
 * Appends one record per "level" row to a public list that has no lookup by id, so a reader goes
 * by position or searches it.
 */
#include "configs/GuildWarRankBonusConfig.h"

#include "configs/TableRow.h"
#include "models/vo/GuildWarRankBonusVO.h"

namespace vexar {

GuildWarRankBonusConfig::GuildWarRankBonusConfig() : ConfigReader("GuildWarRankBonusConfig") {}

void GuildWarRankBonusConfig::load() {
    readKeyedRows(LOADER, "level", "id", [&](const TableRow& row) {
        auto bonus = std::make_shared<GuildWarRankBonusVO>();
        bonus->id = row.int32("id");
        bonus->bonusGx = row.int32("bonusGx");
        bonus->bonusPoint = row.int32("bonusPoint");
        bonus->bonusSilver = row.int32("bonusSilver");
        // Rows are not checked for repeated ids here.
        vec.push_back(std::move(bonus));
    });
}

} // namespace vexar
