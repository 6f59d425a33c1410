// Whether a soak run held steady: the samples after the warm-up are cut into quarters, and the
// run fails when the last quarter's mean resident memory exceeds the first quarter's by more
// than the margin, when the last quarter holds more descriptors open than the first ever did,
// or when the client never came back into the game after a disconnect. Too few samples after
// the warm-up (fewer than MIN_JUDGED_SAMPLES) leave memory and descriptors unjudged.
#pragma once

#include "soak/SoakSample.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vexar::soak {

struct SoakVerdict {
    static constexpr std::size_t MIN_JUDGED_SAMPLES = 8;

    struct Limits {
        double warmUpSeconds = 0;
        std::int64_t residentMarginKiB = 0;
        // The times the client must have entered the game.
        std::uint32_t minGameEntries = 2;
    };

    bool judged = false;
    bool memoryFlat = true;
    bool descriptorsFlat = true;
    bool cameBack = false;
    // The means and the highest counts of the first and the last quarter, when judged.
    std::int64_t firstQuarterKiB = 0;
    std::int64_t lastQuarterKiB = 0;
    std::int32_t firstQuarterDescriptors = 0;
    std::int32_t lastQuarterDescriptors = 0;

    bool passed() const { return memoryFlat && descriptorsFlat && cameBack; }
    // A few lines saying what was judged and what failed.
    std::vector<std::string> explain(const Limits& limits) const;

    static SoakVerdict judge(std::span<const SoakSample> samples, const Limits& limits);
};

} // namespace vexar::soak
