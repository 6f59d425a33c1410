// An owned piece of equipment, or a piece given as a reward: the configuration plus its own
// strengthening level, lock and wearer.
#pragma once

#include "models/vo/EquipBaseVO.h"

#include <cstdint>
#include <memory>

namespace vexar {

class VexarVO;

class EquipVO : public EquipBaseVO {
public:
    explicit EquipVO(const EquipBaseVO* config = nullptr);

    // Copies every configuration field, sharing the extra-attribute list; nothing when no
    // configuration is given.
    void clone(const EquipBaseVO* config);

    // What the piece adds to the stat of its slot: baseAttr + attrStrGrowth x level, truncated
    // toward zero.
    double getAddedStat() const;

    std::uint32_t dbID = 0;
    // Strengthening level.
    std::int32_t level = 0;
    bool lock = false;
    // How many, when the record stands for a reward.
    std::int32_t count = 0;
    // The mech wearing the piece. Weak because the mech holds the piece in its slot.
    std::weak_ptr<VexarVO> vexar;
};

} // namespace vexar
