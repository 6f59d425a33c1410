// One training slot of the evolution chamber as the training table describes it: its index, what
// unlocking it costs and the table's training modes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class TrainingModeVO;

class TrainingBaseVO {
public:
    using ModeList = std::vector<std::shared_ptr<const TrainingModeVO>>;

    // The slot index, 0 to 5.
    std::int32_t id = 0;
    // The player level from which the slot unlocks for silver; below it only for gold.
    std::int32_t reqLevel = 0;
    std::int32_t silver = 0;
    std::int32_t gold = 0;
    // The one mode list of the table, shared by every row; none for a slot without a row.
    std::shared_ptr<const ModeList> vecMode;
};

} // namespace vexar
