/*
 * Answers from the records in dictEgg when the next free egg is due, with the server time handed
 * in by the caller. remaining joins a quality's record with its period, and isFree only reads the
 * sign of that result.
 */
#include "models/EggModel.h"

#include "enums/EnumQuality.h"
#include "models/vo/VexarBaseVO.h"

#include <cmath>

namespace vexar {

std::int32_t EggModel::periodOf(std::int32_t quality) {
    switch (quality) {
    case EnumQuality::QUALITY_A:
        return A_PERIOD;
    case EnumQuality::QUALITY_S:
        return S_PERIOD;
    case EnumQuality::QUALITY_SS:
        return SS_PERIOD;
    default:
        return 0;
    }
}

const EggModel::EggInfo* EggModel::info(std::int32_t quality) const {
    const auto found = dictEgg.find(quality);
    return found == dictEgg.end() ? nullptr : &found->second;
}

std::optional<std::int64_t> EggModel::remaining(std::int32_t quality, double serverTime) const {
    const EggInfo* record = info(quality);
    const std::int32_t period = periodOf(quality);
    if (!record || period == 0 || !std::isfinite(serverTime)) {
        return std::nullopt;
    }
    // At the daily limit there is no time to give, so isFree stays false however long ago the last
    // egg was.
    if (quality == EnumQuality::QUALITY_A && record->ncount >= A_FREE_A_DAY) {
        return std::nullopt;
    }
    // With a period of 600 and a last free egg at 1000, server time 1300 leaves 300 and 1600
    // leaves 0, which is free.
    const double left = static_cast<double>(period) - (serverTime - static_cast<double>(record->nlastfreetime));
    return static_cast<std::int64_t>(std::trunc(left));
}

bool EggModel::isFree(std::int32_t quality, double serverTime) const {
    const auto left = remaining(quality, serverTime);
    return left && *left <= 0;
}

std::int32_t EggModel::ssRemainder() const {
    const EggInfo* record = info(EnumQuality::QUALITY_SS);
    if (!record) {
        return 0;
    }
    const std::int64_t count = record->ncount;
    // The % operator keeps the sign, so 10 is added: -3 gives 7, and 23 gives 3.
    return static_cast<std::int32_t>(((count % 10) + 10) % 10);
}

void EggModel::quitGame() {
    vexarTarget.reset();
    arrBingo.reset();
    dictEgg.clear();
}

} // namespace vexar
