/*
 * Builds the tower's floors from nested rows: the plain values first, then the robots the player
 * meets, then the awards. Mechs, pilots, equipment and items are looked up in their own tables,
 * which must be injected and loaded before this one. Each robot or award gets a new record made
 * from the table's record, so the shared configuration stays untouched. Finished floors go into a
 * dictionary and a list that share the same objects.
 */
#include "configs/FloorBattleConfig.h"

#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "models/vo/EquipVO.h"
#include "models/vo/FloorBattleVO.h"
#include "models/vo/ItemIdRange.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"

#include <string>

namespace vexar {
namespace {

// A robot or reward naming a record its table lacks still takes its place, as an empty record.
void warnMissing(const char* what, std::int32_t id, std::int32_t floor) {
    platform::logWarning("FloorBattleConfig: floor " + std::to_string(floor) + " names " + what + " " +
                         std::to_string(id) + ", which its table lacks; an empty one stands in");
}

} // namespace

FloorBattleConfig::FloorBattleConfig() : ConfigReader("FloorBattleConfig") {}

// load and its helpers use these pointers without testing them, so all four have to be set before
// it runs.
void FloorBattleConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
}

void FloorBattleConfig::load() {
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    readKeyedRows(LOADER, "battle", "id", [&](const TableRow& row) {
        const auto floor = readFloor(row, nameAttribute);
        // The pointer is copied, not moved, because the dictionary and the list both need it.
        fileListedRow(m_dict, m_vec, floor->id, floor);
    });
}

std::shared_ptr<FloorBattleVO> FloorBattleConfig::readFloor(const TableRow& row,
                                                            const AttributeName& nameAttribute) const {
    auto floor = std::make_shared<FloorBattleVO>();
    // Set before readRobot and readAwards run, since their warnings print floor.id.
    floor->id = row.int32("id");
    floor->name = row.text(nameAttribute);
    floor->preid = row.int32("preid");
    floor->winType = row.int32("winType");
    floor->param = row.int32("param");
    floor->timeCost = row.int32("timeCost");
    floor->addSilver = row.int32("addSilver");
    floor->addSee = row.int32("addSee");
    floor->cname = row.int32("cname");
    floor->tech = row.int32("tech");
    floor->title = row.int32("title");
    floor->difficult = row.int32("difficult");
    readRobot(row, *floor);
    readAwards(row, *floor);
    return floor;
}

// Flattens the robot, player and vexar levels into the single vecRobot, in file order. Two players
// with three units each give six slots, and nothing in the slots tells which player a unit came
// from.
void FloorBattleConfig::readRobot(const TableRow& row, FloorBattleVO& floor) const {
    row.forEachChild("robot", [&](const TableRow& robot) {
        robot.forEachChild("player", [&](const TableRow& player) {
            player.forEachChild("vexar", [&](const TableRow& unit) {
                const std::int32_t mechId = unit.int32("vexarId");
                const std::int32_t pilotId = unit.int32("pilotId");
                const auto mech = m_vexarConfig->getVexar(static_cast<std::uint32_t>(mechId));
                const auto pilot = m_pilotConfig->getPilotByID(pilotId);
                if (!mech) {
                    warnMissing("mech", mechId, floor.id);
                }
                // The mech and the pilot are tested apart, so a unit that lacks both logs two
                // warnings and still fills one slot.
                if (!pilot) {
                    warnMissing("pilot", pilotId, floor.id);
                }
                auto slot = std::make_shared<VexarWithPilotVO>();
                slot->vexar = std::make_shared<VexarVO>(mech.get());
                slot->pilot = std::make_shared<PilotVO>(pilot.get());
                floor.vecRobot.push_back(std::move(slot));
            });
        });
    });
}

// Picks the table by the award's id range and adds one record per award to arrAward. An id below
// ITEM_FIRST that lies in neither the mech nor the equipment range adds nothing and logs nothing,
// unlike an id inside a range that its table lacks.
void FloorBattleConfig::readAwards(const TableRow& row, FloorBattleVO& floor) const {
    // Generic over the record type, as mechs, equipment and items all carry a count. An award with
    // num 5 becomes one record with count 5, not five records.
    const auto counted = [&floor](auto record, std::int32_t count) {
        record->count = count;
        floor.arrAward.emplace_back(std::move(record));
    };
    row.child("awards").forEachChild("award", [&](const TableRow& award) {
        const std::int32_t id = award.int32("id");
        const std::int32_t count = award.int32("num");
        if (id >= ItemIdRange::VEXAR_FIRST && id <= ItemIdRange::VEXAR_LAST) {
            const auto mech = m_vexarConfig->getVexar(static_cast<std::uint32_t>(id));
            if (!mech) {
                warnMissing("mech", id, floor.id);
            }
            // The count goes onto an object made for this award; writing it to the table's record
            // would change it for everyone who shares that record.
            counted(std::make_shared<VexarVO>(mech.get()), count);
        } else if (id >= ItemIdRange::EQUIP_FIRST && id <= ItemIdRange::EQUIP_LAST) {
            const auto equip = m_equipConfig->getEquipByID(id);
            if (!equip) {
                warnMissing("equipment", id, floor.id);
            }
            counted(std::make_shared<EquipVO>(equip.get()), count);
        } else if (id >= ItemIdRange::ITEM_FIRST) {
            // This range has no upper end, so any higher id is looked up as an item, and an
            // unknown one gives an empty item and a warning.
            const auto item = m_itemConfig->getItemByID(id);
            if (!item) {
                warnMissing("item", id, floor.id);
            }
            counted(std::make_shared<ItemVO>(item.get()), count);
        }
    });
}

std::shared_ptr<FloorBattleVO> FloorBattleConfig::getFloorBattleByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
