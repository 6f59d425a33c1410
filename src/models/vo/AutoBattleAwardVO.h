// One sweep round's award for the sweep result window: the stage, the experience, wisdom and
// silver gained and the dropped rewards, each an owned record of its kind.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace vexar {

class BattleVO;
class CrispVO;
class EquipVO;
class ItemVO;
class PilotVO;
class VexarVO;

class AutoBattleAwardVO {
public:
    using Reward = std::variant<std::shared_ptr<VexarVO>, std::shared_ptr<PilotVO>, std::shared_ptr<EquipVO>,
                                std::shared_ptr<CrispVO>, std::shared_ptr<ItemVO>>;

    // The round's index, from 0; the sweep result window sets it when it shows the row.
    std::int32_t count = 0;
    std::int32_t id = 0;
    // The stage of the campaign; none for a round of a stage it does not hold.
    std::shared_ptr<BattleVO> battle;
    std::int32_t exp = 0;
    // Wisdom.
    std::int32_t yueli = 0;
    std::int32_t silver = 0;
    // In the order of the push.
    std::vector<Reward> itemArr;
};

} // namespace vexar
