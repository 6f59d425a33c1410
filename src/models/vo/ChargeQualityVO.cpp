/*
 * Joins a slot's copied kind with its own level, which picks the entry.
 */
#include "models/vo/ChargeQualityVO.h"

#include "models/vo/RecordIndex.h"

namespace vexar {

ChargeQualityVO::ChargeQualityVO(const ChargeQualityBaseVO* kind) {
    if (kind != nullptr) {
        ChargeQualityBaseVO::operator=(*kind);
    }
}

std::optional<ChargeLevelVO> ChargeQualityVO::getLevelData() const {
    if (!vecLevel) {
        return std::nullopt;
    }
    // A new slot's level 0 asks for entry -1 and gets nothing.
    const ChargeLevelVO* entry =
        RecordIndex::entry(*vecLevel, std::int64_t{level} - 1, "level entry of a charge slot");
    // Returned as a copy, so callers cannot change the shared list.
    return entry ? std::optional<ChargeLevelVO>(*entry) : std::nullopt;
}

} // namespace vexar
