/*
 * Copies each "title" row into a record of its own and files it by id. getGuildTitleByID hands out
 * the shared record itself, so a change made through it is seen by every later caller.
 */
#include "configs/GuildTitleConfig.h"

#include "configs/TableRow.h"
#include "models/vo/GuildTitleVO.h"

namespace vexar {

GuildTitleConfig::GuildTitleConfig() : ConfigReader("GuildTitleConfig") {}

void GuildTitleConfig::load() {
    readKeyedRows(LOADER, "title", "id", [&](const TableRow& row) {
        auto title = std::make_shared<GuildTitleVO>();
        title->id = row.int32("id");
        title->max = row.int32("max");
        title->honer = row.int32("honer");
        title->maxDonate = row.int32("maxDonate");
        title->maxPress = row.int32("maxPress");
        fileRow(m_dict, title->id, std::move(title));
    });
}

std::shared_ptr<GuildTitleVO> GuildTitleConfig::getGuildTitleByID(std::int32_t id) const {
    const auto found = m_dict.find(id);
    // An unknown id gives null and leaves the map unchanged.
    return found == m_dict.end() ? nullptr : found->second;
}

} // namespace vexar
