// A building the player's guild owns: the configuration plus its own level and state.
#pragma once

#include "models/vo/BuildBaseVO.h"

#include <cstdint>
#include <optional>

namespace vexar {

class BuildVO : public BuildBaseVO {
public:
    // Copies the configuration's fields, sharing its level list.
    explicit BuildVO(const BuildBaseVO* config = nullptr);

    // The object-pool hook: the four own fields go back to 0.
    void clear();

    // The row of the current level (entry level - 1); a level without a row is logged and gives
    // nothing.
    std::optional<BuildLevelVO> getLevelData() const;

    std::int32_t dbid = 0;
    std::int32_t state = 0;
    std::int32_t timeparam = 0;
    std::int32_t level = 0;
};

} // namespace vexar
