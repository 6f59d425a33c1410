/*
 * Takes one reading of this process from Linux's /proc: resident memory from the status text, open
 * descriptors from a directory listing. Both figures must be had, or there is no result.
 */
#include "soak/ProcessUsage.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace vexar::soak {

std::optional<ProcessUsage> ProcessUsage::ofSelf() {
    std::ifstream file("/proc/self/status");
    const std::string status{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto resident = residentKiBIn(status);
    std::error_code error;
    std::filesystem::directory_iterator descriptors("/proc/self/fd", error);
    if (!resident || error) {
        return std::nullopt;
    }
    ProcessUsage usage;
    usage.residentKiB = *resident;
    // The listing reads through a descriptor of its own, which is listed too and not counted.
    usage.openDescriptors =
        static_cast<std::int32_t>(std::distance(descriptors, std::filesystem::directory_iterator())) - 1;
    return usage;
}

// Looks for the first line that starts with the key; anything but a number followed by exactly "
// kB" gives nothing. "VmRSS:\t  5120 kB" loses its key, then its blanks, yields 5120 and leaves "
// kB".
std::optional<std::int64_t> ProcessUsage::residentKiBIn(std::string_view status) {
    constexpr std::string_view key = "VmRSS:";
    for (std::size_t at = 0; at < status.size();) {
        // A last line without a newline ends at the text's size; `at` then becomes size + 1, which
        // ends the loop.
        const std::size_t end = std::min(status.find('\n', at), status.size());
        std::string_view line = status.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with(key)) {
            continue;
        }
        line.remove_prefix(key.size());
        // On a blank rest find_first_not_of gives npos, and min keeps remove_prefix within the
        // line.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        std::int64_t kib = 0;
        const auto [rest, fault] = std::from_chars(line.data(), line.data() + line.size(), kib);
        if (fault != std::errc() || std::string_view(rest, line.data() + line.size()) != " kB") {
            return std::nullopt;
        }
        return kib;
    }
    return std::nullopt;
}

} // namespace vexar::soak
