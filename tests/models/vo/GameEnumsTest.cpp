/*
 * Compares enum constants with literal numbers, so that renumbering or reordering an enum fails
 * here instead of changing what is sent or read. One table pairs each constant with its number and
 * a label, and a single test walks through it. A second test ties the sizes of the equipment lists
 * to the equipment numbering.
 */
#include "enums/EnumChargeType.h"
#include "enums/EnumCostType.h"
#include "enums/EnumEquip.h"
#include "enums/EnumExAttr.h"
#include "enums/EnumGiftType.h"
#include "enums/EnumRankType.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace vexar {
namespace {

// The label is used only in the failure message. It carries the enum's group because names repeat
// between enums with different numbers: GOLD is 0 as a gift and 1 as a cost.
struct WireValue {
    std::string_view name;
    std::int32_t value;
    std::int32_t expected;
};

// These values travel on the wire and in the tables, so each is pinned to the number the
// servers and table files use.
const std::vector<WireValue>& wireValues() {
    // Expected numbers are written out rather than derived from other constants, since a derived
    // one would move along with a mistake. The charge values mostly equal 100 plus the attribute,
    // such as HP 4 and 104, but charge_def is 111 while attribute 11 is ADDHURT, so one cannot be
    // computed from the other throughout.
    static const std::vector<WireValue> table = {
        {"gift GOLD", EnumGiftType::GOLD, 0},
        {"gift SILVER", EnumGiftType::SILVER, 1},
        {"gift ENERGY", EnumGiftType::ENERGY, 2},
        {"gift YUELI", EnumGiftType::YUELI, 3},
        {"gift HONOR", EnumGiftType::HONOR, 4},
        {"gift FRIENDPOINT", EnumGiftType::FRIENDPOINT, 5},
        {"gift VEXAR", EnumGiftType::VEXAR, 6},
        {"gift PILOT", EnumGiftType::PILOT, 7},
        {"gift EQUIP", EnumGiftType::EQUIP, 8},
        {"gift ITEM", EnumGiftType::ITEM, 9},
        {"gift PRESTIGE", EnumGiftType::PRESTIGE, 10},
        {"gift EXP", EnumGiftType::EXP, 11},
        {"gift CRISP", EnumGiftType::CRISP, 12},
        {"gift GUILDDEVOTE", EnumGiftType::GUILDDEVOTE, 13},
        {"cost GOLD", EnumCostType::GOLD, 1},
        {"cost SILVER", EnumCostType::SILVER, 2},
        {"cost YUELI", EnumCostType::YUELI, 3},
        {"attr ATTACK", EnumExAttr::ATTACK, 1},
        {"attr NEARDEF", EnumExAttr::NEARDEF, 2},
        {"attr FARDEF", EnumExAttr::FARDEF, 3},
        {"attr HP", EnumExAttr::HP, 4},
        {"attr SPEED", EnumExAttr::SPEED, 5},
        {"attr DODGE", EnumExAttr::DODGE, 6},
        {"attr HIT", EnumExAttr::HIT, 7},
        {"attr CRIT", EnumExAttr::CRIT, 8},
        {"attr ANTICRIT", EnumExAttr::ANTICRIT, 9},
        {"attr SUPER", EnumExAttr::SUPER, 10},
        {"attr ADDHURT", EnumExAttr::ADDHURT, 11},
        {"equip WEAPON", EnumEquip::WEAPON, 0},
        {"equip NEARMECHA", EnumEquip::NEARMECHA, 1},
        {"equip FARMECHA", EnumEquip::FARMECHA, 2},
        {"equip POWER", EnumEquip::POWER, 3},
        {"equip ENERGY", EnumEquip::ENERGY, 4},
        {"equip ALL", EnumEquip::ALL, 5},
        {"rank honour", EnumRankType::ranktype_honour, 0},
        {"rank power", EnumRankType::ranktype_power, 1},
        {"rank honour value", EnumRankType::ranktype_honour_value, 2},
        {"rank floor", EnumRankType::ranktype_floor, 3},
        {"rank count", EnumRankType::ranktype_count, 4},
        {"charge attack", EnumChargeType::charge_attack, 101},
        {"charge hp", EnumChargeType::charge_hp, 104},
        {"charge speed", EnumChargeType::charge_speed, 105},
        {"charge dodge", EnumChargeType::charge_dodge, 106},
        {"charge hit", EnumChargeType::charge_hit, 107},
        {"charge crit", EnumChargeType::charge_crit, 108},
        {"charge anticrit", EnumChargeType::charge_anticrit, 109},
        {"charge def", EnumChargeType::charge_def, 111},
    };
    return table;
}

// EXPECT lets the loop go on after a mismatch, so one run lists each constant that has moved.
TEST(GameEnumsTest, WireValuesAreFixed) {
    for (const auto& constant : wireValues()) {
        EXPECT_EQ(constant.value, constant.expected) << constant.name;
    }
}

// The kinds run from 0 to 4, which makes five slots on a mech. ALL is 5 and serves as an index
// too, so the player's lists need a sixth entry; a new kind would have to move ALL and both counts
// together.
TEST(GameEnumsTest, EquipmentListsHaveOneEntryPerKindAndOneForAll) {
    EXPECT_EQ(EnumEquip::SLOT_COUNT, 5u);
    EXPECT_EQ(EnumEquip::LIST_COUNT, 6u);
}

} // namespace
} // namespace vexar
