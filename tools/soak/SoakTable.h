// The soak's printout: a table with one row per sample as the run goes, and the figures of the
// whole run at its end (resident memory at the start, at the end and at its peak, descriptors,
// frames, pings, forced disconnects and new logins).
#pragma once

#include "soak/SoakSample.h"

#include <span>
#include <string>
#include <vector>

namespace vexar::soak {

class SoakTable {
public:
    SoakTable() = delete;

    static std::string header();
    static std::string row(const SoakSample& sample);
    // Nothing without samples.
    static std::vector<std::string> figures(std::span<const SoakSample> samples);
};

} // namespace vexar::soak
