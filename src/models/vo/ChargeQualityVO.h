// An activated charge slot of a mech: its kind and current level. The mech keeps them by slot
// index; the stat model adds the current level's amount to the stat of the kind.
#pragma once

#include "models/vo/ChargeQualityBaseVO.h"

#include <cstdint>
#include <optional>

namespace vexar {

class ChargeQualityVO : public ChargeQualityBaseVO {
public:
    // Copies the kind's fields, sharing its level list.
    explicit ChargeQualityVO(const ChargeQualityBaseVO* kind = nullptr);

    // The entry of the current level (entry level - 1); a level without an entry is logged and
    // gives nothing.
    std::optional<ChargeLevelVO> getLevelData() const;

    // From 1.
    std::int32_t level = 0;
};

} // namespace vexar
