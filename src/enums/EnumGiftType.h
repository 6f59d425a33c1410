// The kind of one reward (`type` of GiftItemVO). The values travel on the wire and in the tables.
// Currencies carry no record; the other kinds carry the record of what is given.
#pragma once

#include <cstdint>

namespace vexar {

class EnumGiftType final {
public:
    EnumGiftType() = delete;

    static constexpr std::int32_t GOLD = 0;
    static constexpr std::int32_t SILVER = 1;
    static constexpr std::int32_t ENERGY = 2;
    // Wisdom (knowledge points).
    static constexpr std::int32_t YUELI = 3;
    static constexpr std::int32_t HONOR = 4;
    static constexpr std::int32_t FRIENDPOINT = 5;
    // A mech: the item is its VexarBaseVO.
    static constexpr std::int32_t VEXAR = 6;
    // A pilot: the item is its PilotBaseVO.
    static constexpr std::int32_t PILOT = 7;
    // A piece of equipment: the item is its EquipBaseVO.
    static constexpr std::int32_t EQUIP = 8;
    // An item: the item is its ItemBaseVO.
    static constexpr std::int32_t ITEM = 9;
    static constexpr std::int32_t PRESTIGE = 10;
    // Player experience.
    static constexpr std::int32_t EXP = 11;
    // Mech fragments: the item is the CrispVO.
    static constexpr std::int32_t CRISP = 12;
    static constexpr std::int32_t GUILDDEVOTE = 13;
};

} // namespace vexar
