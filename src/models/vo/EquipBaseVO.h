// One row of an equipment table: what every piece of that configuration shares. Read by the
// equipment windows, the stat model and the reward lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class ExAttrVO;

class EquipBaseVO {
public:
    // Entries may be empty.
    using ExAttrList = std::vector<std::shared_ptr<ExAttrVO>>;

    // 2001 to 3000.
    std::int32_t id = 0;
    std::string name;
    // The slot kind, EnumEquip 0 to 4.
    std::int32_t type = 0;
    std::string url;
    // From 1 (colour index quality - 1).
    std::int32_t quality = 0;
    // Weapons: 1 melee, 2 ranged.
    std::int32_t attackType = 0;
    // What the piece adds to the stat of its slot kind at strengthening level 0.
    double baseAttr = 0;
    // What each strengthening level adds to that.
    double attrStrGrowth = 0;
    // One list per configuration, shared by every piece made from it.
    std::shared_ptr<ExAttrList> exAttr = std::make_shared<ExAttrList>();
    std::int32_t sellSilver = 0;
};

} // namespace vexar
