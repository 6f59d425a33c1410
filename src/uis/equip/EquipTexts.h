// The texts the equipment windows share about a piece: its kind's name, its main attribute's name
// (the list and the popup say "Add Energy" for energy, the firm says "HP"), the main attribute's
// value at a level, rounded half up, and the quality colour.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class EquipBaseVO;

class EquipTexts final {
public:
    EquipTexts() = delete;

    // The kind's name (EQUIP_TYPE_...); empty for a kind outside 0 to 4.
    static std::string kindName(std::int32_t kind);
    // EQUIP_ATTR_... with EQUIP_ENERGY for energy.
    static std::string attrName(std::int32_t kind);
    // EQUIP_ATTR_... with EQUIP_ATTR_ENERGY for energy, as the firm names them.
    static std::string firmAttrName(std::int32_t kind);
    // baseAttr + level x attrStrGrowth, rounded half up.
    static std::int32_t attrValue(const EquipBaseVO& piece, std::int32_t level);
    // The quality's colour; white for a quality outside 1 to 5.
    static std::uint32_t qualityColour(std::int32_t quality);
    // One extra attribute: the name, "+", and the value, a percentage (percentOrNumber 1) as
    // param x 0.01 with one decimal and "%" (250 reads 2.5%), else the whole value.
    static std::string exAttrLine(const std::string& name, std::int32_t percentOrNumber, std::int32_t param);
    // The piece's name in its quality's colour, escaped, as markup: <font color='#RRGGBB'>name</font>.
    static std::string colouredName(const EquipBaseVO& piece);
};

} // namespace vexar
