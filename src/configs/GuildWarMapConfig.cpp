/*
 * Builds the war map's points, each with a kind name taken from the global texts and a list of
 * neighbour ids parsed from one attribute. The names are copied while the table loads, so
 * GlobalString must hold its texts before then.
 */
#include "configs/GuildWarMapConfig.h"

#include "configs/TableRow.h"
#include "global/GlobalString.h"
#include "models/vo/GuildWarMapPosVO.h"

#include <array>

namespace vexar {
namespace {

// The kind's name as the client's language writes it; empty for a kind outside 0 to 3.
std::string kindName(std::int32_t type) {
    // Pointers spare copying four strings on each call; their order must follow the type numbers,
    // as the type is the index.
    const std::array<const std::string*, 4> names = {&GlobalString::GUILDWAR_MAP0, &GlobalString::GUILDWAR_MAP1,
                                                     &GlobalString::GUILDWAR_MAP2, &GlobalString::GUILDWAR_MAP3};
    if (type < GuildWarMapPosVO::TYPE_SHIP || type > GuildWarMapPosVO::TYPE_LAST) {
        return {};
    }
    return *names[static_cast<std::size_t>(type)];
}

} // namespace

GuildWarMapConfig::GuildWarMapConfig() : ConfigReader("GuildWarMapConfig") {}

std::vector<std::int32_t> GuildWarMapConfig::readNear(std::string_view text) {
    std::vector<std::int32_t> near;
    // "2,3,4" gives {2, 3, 4}: order and repeats are kept, and no id is checked against the
    // points.
    forEachPiece(text, ',', [&](std::string_view piece) {
        near.push_back(TableRow::toInt32(piece));
    });
    return near;
}

void GuildWarMapConfig::load() {
    readKeyedRows(LOADER, "pos", "id", [&](const TableRow& row) {
        auto pos = std::make_shared<GuildWarMapPosVO>();
        pos->id = row.int32("id");
        pos->type = row.int32("type");
        // Needs the type read on the line above.
        pos->name = kindName(pos->type);
        pos->value = row.int32("value");
        pos->near = readNear(row.text("near"));
        fileRow(m_dict, pos->id, std::move(pos));
    });
}

std::shared_ptr<GuildWarMapPosVO> GuildWarMapConfig::getPosByID(std::int32_t id) const { return lookup(m_dict, id); }

} // namespace vexar
