// What this process holds of the machine, as the soak samples it: its resident memory and its
// open file descriptors, read from /proc/self.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexar::soak {

struct ProcessUsage {
    std::int64_t residentKiB = 0;
    std::int32_t openDescriptors = 0;

    // Nothing when /proc/self cannot be read.
    static std::optional<ProcessUsage> ofSelf();
    // The "VmRSS:" line of a /proc/PID/status text, in KiB; nothing when there is none.
    static std::optional<std::int64_t> residentKiBIn(std::string_view status);
};

} // namespace vexar::soak
