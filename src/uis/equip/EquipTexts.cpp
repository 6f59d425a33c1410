/*
 * Turns a piece's kind, level, quality and extra attributes into display text and colours. The
 * three name lookups differ in their string tables and share one bounds-checked pick, while
 * colouredName takes its colour from qualityColour. No state is kept, so the calls need no order.
 */
#include "uis/equip/EquipTexts.h"

#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/EquipBaseVO.h"
#include "platform/num/Number.h"
#include "platform/display/TextMarkup.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace vexar {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// The sign is tested before the cast, since a negative kind would otherwise become a huge index.
template <std::size_t N> std::string pick(const std::array<const std::string*, N>& texts, std::int32_t kind) {
    return kind >= 0 && static_cast<std::size_t>(kind) < N ? *texts[static_cast<std::size_t>(kind)] : std::string();
}

} // namespace

std::string EquipTexts::kindName(std::int32_t kind) {
    return pick(std::array{&GlobalString::EQUIP_TYPE_WEAPON, &GlobalString::EQUIP_TYPE_NEARMECHA,
                           &GlobalString::EQUIP_TYPE_FARMECHA, &GlobalString::EQUIP_TYPE_POWER,
                           &GlobalString::EQUIP_TYPE_ENERGY},
                kind);
}

std::string EquipTexts::attrName(std::int32_t kind) {
    return pick(std::array{&GlobalString::EQUIP_ATTR_WEAPON, &GlobalString::EQUIP_ATTR_NEARMECHA,
                           &GlobalString::EQUIP_ATTR_FARMECHA, &GlobalString::EQUIP_ATTR_POWER,
                           &GlobalString::EQUIP_ENERGY},
                kind);
}

std::string EquipTexts::firmAttrName(std::int32_t kind) {
    return pick(std::array{&GlobalString::EQUIP_ATTR_WEAPON, &GlobalString::EQUIP_ATTR_NEARMECHA,
                           &GlobalString::EQUIP_ATTR_FARMECHA, &GlobalString::EQUIP_ATTR_POWER,
                           &GlobalString::EQUIP_ATTR_ENERGY},
                kind);
}

std::int32_t EquipTexts::attrValue(const EquipBaseVO& piece, std::int32_t level) {
    // Floor after adding 0.5 sends halves upwards: base 10, growth 1.25 and level 2 give 12.5,
    // shown as 13, and -2.5 would give -2.
    return platform::num::toInt32(std::floor(piece.baseAttr + level * piece.attrStrGrowth + 0.5));
}

std::uint32_t EquipTexts::qualityColour(std::int32_t quality) {
    // Qualities count from 1 and the table from 0, so quality 1 reads entry 0.
    const auto& colours = GlobalVar::g_arrColor;
    return quality >= 1 && static_cast<std::size_t>(quality) <= colours.size()
               ? colours[static_cast<std::size_t>(quality - 1)]
               : kWhite;
}

std::string EquipTexts::exAttrLine(const std::string& name, std::int32_t percentOrNumber, std::int32_t param) {
    if (percentOrNumber != 1) {
        return name + "+" + std::to_string(param);
    }
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", param * 0.01);
    return name + "+" + text.data() + "%";
}

std::string EquipTexts::colouredName(const EquipBaseVO& piece) {
    std::array<char, 8> hex{};
    // The mask limits the value to six digits, which fit the buffer with their terminator; %06X
    // keeps leading zeros, so 0x00FF00 gives 00FF00.
    std::snprintf(hex.data(), hex.size(), "%06X", qualityColour(piece.quality) & 0xFFFFFFu);
    return "<font color='#" + std::string(hex.data()) + "'>" + platform::escapeMarkup(piece.name) + "</font>";
}

} // namespace vexar
