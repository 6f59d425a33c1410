// The soak's settings, from its command line: how long it runs, how often it samples, how long
// the client may warm up before the samples count, how much the resident memory may rise between
// the first and the last quarter of the counted samples, the file the client's and the
// sandbox's log lines go to, and whether the run ends early once the client has entered the
// game so many times (a smoke run that shows the whole round works).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace vexar::soak {

struct SoakSettings {
    double seconds = 600;
    double sampleSeconds = 5;
    // Loading the windows, tables and pictures of the first rounds makes memory grow once.
    double warmUpSeconds = 60;
    std::int64_t residentMarginKiB = 2048;
    // Empty: the lines are dropped.
    std::filesystem::path logFile;
    // 0: the run lasts its seconds.
    std::uint32_t untilGameEntries = 0;

    // The options of the command line (the arguments after the program's name) over the
    // defaults; nothing, with the reason, for an unknown option, a missing value, a time that is
    // not a positive number or a margin or count that is not a whole number.
    static std::optional<SoakSettings> parse(std::span<const char* const> arguments, std::string& error);
    static const char* usage();
};

} // namespace vexar::soak
