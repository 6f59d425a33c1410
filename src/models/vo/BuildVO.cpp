/*
 * Joins a building's copied configuration with its own level, which picks the row.
 */
#include "models/vo/BuildVO.h"

#include "models/vo/RecordIndex.h"

namespace vexar {

BuildVO::BuildVO(const BuildBaseVO* config) {
    if (config != nullptr) {
        BuildBaseVO::operator=(*config);
    }
}

// The copied configuration stays as it was.
void BuildVO::clear() {
    dbid = 0;
    state = 0;
    timeparam = 0;
    level = 0;
}

std::optional<BuildLevelVO> BuildVO::getLevelData() const {
    if (!levelVec) {
        return std::nullopt;
    }
    // Level 3 reads entry 2; subtracting in 64 bits cannot overflow.
    const BuildLevelVO* row =
        RecordIndex::entry(*levelVec, std::int64_t{level} - 1, "level row of a building");
    return row ? std::optional<BuildLevelVO>(*row) : std::nullopt;
}

} // namespace vexar
