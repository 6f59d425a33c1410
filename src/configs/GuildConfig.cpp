/*
 * Reads one record per "level" row and files it under its id, the guild level that getGuildByID
 * later searches for.
 */
#include "configs/GuildConfig.h"

#include "configs/TableRow.h"
#include "models/vo/GuildVO.h"

namespace vexar {

GuildConfig::GuildConfig() : ConfigReader("GuildConfig") {}

void GuildConfig::load() {
    readKeyedRows(LOADER, "level", "id", [&](const TableRow& row) {
        auto level = std::make_shared<GuildVO>();
        level->id = row.int32("id");
        level->max = row.int32("max");
        level->maxMember = row.int32("maxMember");
        level->baseActive = row.int32("baseActive");
        level->dayCostActive = row.int32("dayCostActive");
        fileRow(m_dict, level->id, std::move(level));
    });
}

std::shared_ptr<GuildVO> GuildConfig::getGuildByID(std::int32_t level) const {
    // Uses find because operator[] would add an empty entry for an unknown level and cannot run on
    // a const map.
    const auto found = m_dict.find(level);
    return found == m_dict.end() ? nullptr : found->second;
}

} // namespace vexar
