/*
 * Reads two kinds of content from one table: groups of defenders and the battle values of ship
 * levels. load hands the "shipnpc" groups to readDefenders, which appends to vec in file order,
 * and the "ship" elements to readLevels, which files records in m_levels for getShipByLevel.
 */
#include "configs/ShipNPCConfig.h"

#include "configs/TableRow.h"
#include "models/vo/ShipLevelVO.h"
#include "models/vo/ShipNPCVO.h"

namespace vexar {

ShipNPCConfig::ShipNPCConfig() : ConfigReader("ShipNPCConfig") {}

void ShipNPCConfig::load() {
    readTable(LOADER, [&](const TableRow& root) {
        root.forEachChild("shipnpc", [&](const TableRow& group) { readDefenders(group); });
        // The two passes fill different members, so neither depends on the other having run.
        root.forEachChild("ship", [&](const TableRow& ship) { readLevels(ship); });
    });
}

void ShipNPCConfig::readDefenders(const TableRow& group) {
    // Name, level and title stand on the group element, so they are read once and copied into each
    // of its defenders.
    const std::string name(group.text("name"));
    const std::int32_t level = group.int32("lv");
    const std::string title(group.text("title"));
    group.forEachChild("vexar", [&](const TableRow& row) {
        auto npc = std::make_shared<ShipNPCVO>();
        npc->name = name;
        npc->level = level;
        npc->title = title;
        npc->ackType = row.int32("ackType");
        npc->crit = row.int32("crit");
        npc->dodage = row.int32("dodage");
        npc->farDef = row.int32("farDef");
        npc->force = row.int32("force");
        npc->vexarId = row.int32("vexarId");
        npc->vexarKind = row.int32("vexarKind");
        // The mech's level comes from the row, while npc->level comes from the group, so the two
        // may differ.
        npc->vexarLv = row.int32("vexarLv");
        npc->hp = row.int32("hp");
        npc->nearDef = row.int32("nearDef");
        npc->pilotFight = row.int32("pilotFight");
        npc->pilotId = row.int32("pilotId");
        npc->pilotShoot = row.int32("pilotShoot");
        npc->pos = row.int32("pos");
        npc->skillId = row.int32("skillId");
        npc->skillLv = row.int32("skillLv");
        npc->sp = row.int32("sp");
        npc->speed = row.int32("speed");
        npc->talent = row.int32("talent");
        // The groups follow one another in vec without a mark between them; the copied name, level
        // and title tie a defender to its group.
        vec.push_back(std::move(npc));
    });
}

void ShipNPCConfig::readLevels(const TableRow& ship) {
    ship.forEachChild("level", [&](const TableRow& row) {
        auto level = std::make_shared<ShipLevelVO>();
        level->level = row.int32("lv");
        level->shipHp = row.int32("shipHp");
        level->shipBuffParam = row.int32("shipBuffParam");
        level->mapCanonChance = row.int32("mapCanonChance");
        level->mapCanonPercent = row.int32("mapCanonPercent");
        level->mapCanonCd = row.int32("mapCanonCd");
        level->repairChance = row.int32("repairChance");
        level->repairPercent = row.int32("repairPercent");
        level->repairTime = row.int32("repairTime");
        level->repairCd = row.int32("repairCd");
        level->shipCannonChance = row.int32("shipCannonChance");
        level->shipCanonMinPercent = row.int32("shipCanonMinPercent");
        level->shipCanonMaxPercent = row.int32("shipCanonMaxPercent");
        level->shipCannonCd = row.int32("shipCannonCd");
        // The level number alone is the key, so of two rows with the same "lv", even under
        // different "ship" elements, the later replaces the earlier. Here std::move is only a
        // cast, so level can still be read for the key before the assignment empties it.
        m_levels[level->level] = std::move(level);
    });
}

std::shared_ptr<ShipLevelVO> ShipNPCConfig::getShipByLevel(std::int32_t level) const { return lookup(m_levels, level); }

} // namespace vexar
