// One floor of the tower, read from "floorbattleconf" and shared read-only: its name, win
// condition, clearing reward and the robot troop the tower window pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vexar {

class EquipVO;
class ItemVO;
class VexarVO;
class VexarWithPilotVO;

// A reward of a floor: a mech, a piece of equipment or an item, with its count.
using FloorAward = std::variant<std::shared_ptr<VexarVO>, std::shared_ptr<EquipVO>, std::shared_ptr<ItemVO>>;

class FloorBattleVO {
public:
    // Win conditions (winType): every enemy destroyed; within `param` rounds; with `param` of the
    // player's mechs alive.
    static constexpr std::int32_t WIN_ALL = 1;
    static constexpr std::int32_t WIN_IN_ROUNDS = 2;
    static constexpr std::int32_t WIN_WITH_SURVIVORS = 3;

    // The floor number, from 1 upward.
    std::int32_t id = 0;
    std::int32_t preid = 0;
    std::string name;
    std::int32_t winType = 0;
    std::int32_t param = 0;
    std::int32_t timeCost = 0;
    std::int32_t addSilver = 0;
    // Wisdom (yueli) for clearing the floor.
    std::int32_t addSee = 0;
    std::int32_t cname = 0;
    std::int32_t tech = 0;
    std::int32_t title = 0;
    std::int32_t difficult = 0;
    // The robot troop in file order, each only its mech and pilot; the fight uses the server's.
    std::vector<std::shared_ptr<VexarWithPilotVO>> vecRobot;
    std::vector<FloorAward> arrAward;
};

} // namespace vexar
