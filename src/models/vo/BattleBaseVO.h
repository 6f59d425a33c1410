// One campaign stage as the stage table gives it: its kind, chapter, texts, needs, limits, enemy
// troop and possible awards. Read once by BattleConfig and shared by every record of the stage.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vexar {

class CrispVO;
class EquipBaseVO;
class ItemBaseVO;
class PlayerVO;
class VexarBaseVO;

// A configuration record that a stage may award: a mech, a piece of equipment, an item or
// fragments.
using BattleAward = std::variant<std::shared_ptr<VexarBaseVO>, std::shared_ptr<EquipBaseVO>,
                                 std::shared_ptr<ItemBaseVO>, std::shared_ptr<CrispVO>>;

class BattleBaseVO {
public:
    // Stage kinds; lists by kind use the index kind - 1.
    static constexpr std::int32_t TYPE_NORMAL = 1;
    static constexpr std::int32_t TYPE_ELITE = 2;
    static constexpr std::int32_t TYPE_LEGEND = 3;

    static bool isKnownType(std::int32_t type) { return type >= TYPE_NORMAL && type <= TYPE_LEGEND; }

    std::uint32_t id = 0;
    std::string name;
    // Carried only.
    std::uint32_t preid = 0;
    std::int32_t type = 0;
    // The player level the stage needs.
    std::int32_t level = 0;
    // Carried only.
    std::int32_t addExp = 0;
    std::int32_t addYueli = 0;
    std::int32_t playerNum = 0;
    // 1 to 25.
    std::int32_t chapterID = 0;
    std::string chapterName;
    std::string chapterinfo;
    // The enemy troop as the table describes it.
    std::shared_ptr<PlayerVO> robot;
    // True when the row names a boss art file; url is its resolved location.
    bool bBoss = false;
    std::string url;
    std::int32_t energyCost = 0;
    // Carried only.
    std::string cname;
    // In table order.
    std::shared_ptr<const std::vector<BattleAward>> awardVec;
    // The key into the fight backgrounds.
    std::int32_t background = 0;
    // Fights allowed per day.
    std::int32_t times = 0;
};

} // namespace vexar
