/*
 * Builds one record per "event" row, files it by id and hands out that same shared record on
 * lookup.
 */
#include "configs/GuildWarEventConfig.h"

#include "configs/TableRow.h"
#include "models/vo/GuildWarEventBaseVO.h"

namespace vexar {

GuildWarEventConfig::GuildWarEventConfig() : ConfigReader("GuildWarEventConfig") {}

void GuildWarEventConfig::load() {
    readKeyedRows(LOADER, "event", "id", [&](const TableRow& row) {
        auto event = std::make_shared<GuildWarEventBaseVO>();
        event->id = row.int32("id");
        // The name is read under a fixed key, not a localised one as the guild buildings' names
        // are, so the client's language does not choose the attribute.
        event->name = std::string(row.text("name"));
        event->effectParam1 = row.int32("effectParam1");
        event->effectParam2 = row.int32("effectParam2");
        event->effectTile = row.int32("effectTile");
        event->effectTime = row.int32("effectTime");
        event->fromShip = row.int32("fromShip");
        fileRow(m_dict, event->id, std::move(event));
    });
}

std::shared_ptr<GuildWarEventBaseVO> GuildWarEventConfig::getEventByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
