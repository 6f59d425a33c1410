/*
 * Turns the command line into settings by writing each given value over its default. CommandLine
 * splits the arguments against the known names, and the parsers of OptionNumbers.h check the
 * numbers. The first bad value ends the parse with its reason, and no partly filled settings are
 * returned.
 */
#include "soak/SoakSettings.h"

#include "platform/app/CommandLine.h"
#include "soak/OptionNumbers.h"

#include <map>
#include <string_view>

namespace vexar::soak {

// The defaults are written out in this text (600, 5, 60, 2048) and must be changed along with
// those in SoakSettings.
const char* SoakSettings::usage() {
    return "usage: vexar_soak [--seconds S] [--sample-seconds S] [--warm-up-seconds S]\n"
           "                  [--rss-margin-kib K] [--log FILE] [--until-logins N]\n"
           "Runs the sandbox and the headless client for S seconds (600) through login, a stream of\n"
           "pushes and pings, and forced disconnects each followed by a new login; samples resident\n"
           "memory and open descriptors every 5 s and fails when either grows after the warm-up (60 s):\n"
           "the last quarter's mean resident memory above the first quarter's by more than the margin\n"
           "(2048 KiB), or more descriptors open at the end than at the start; and when the client\n"
           "has not come back into the game at least once. --until-logins ends the run once the\n"
           "client has entered the game N times.\n";
}

std::optional<SoakSettings> SoakSettings::parse(std::span<const char* const> arguments, std::string& error) {
    static constexpr std::string_view known[] = {
        "--seconds", "--sample-seconds", "--warm-up-seconds", "--rss-margin-kib", "--log", "--until-logins"};
    const auto options = platform::CommandLine::parse(arguments, known, error);
    if (!options) {
        return std::nullopt;
    }
    SoakSettings settings;
    // The pointers lead into the local settings, so a parsed time lands directly in its field.
    // Zero is refused for all three, the warm-up included.
    const std::map<std::string_view, double*> times = {{"--seconds", &settings.seconds},
                                                       {"--sample-seconds", &settings.sampleSeconds},
                                                       {"--warm-up-seconds", &settings.warmUpSeconds}};
    for (const auto& [option, value] : *options) {
        if (const auto time = times.find(option); time != times.end()) {
            if (!parsePositiveNumber(value, *time->second)) {
                error = "not a positive number: " + std::string(option) + " " + std::string(value);
                return std::nullopt;
            }
        } else if (option == "--rss-margin-kib" || option == "--until-logins") {
            // Each field's own type sets the range: 4294967296 fits the 64-bit margin but is
            // refused as a count of logins. Zero is accepted for both.
            const bool whole = option == "--rss-margin-kib" ? parseWholeNumber(value, settings.residentMarginKiB)
                                                            : parseWholeNumber(value, settings.untilGameEntries);
            if (!whole) {
                error = "not a whole number: " + std::string(option) + " " + std::string(value);
                return std::nullopt;
            }
        } else {
            // Of the known names only --log is left here. A new option needs a branch above, or
            // its value would be taken as the log file.
            settings.logFile = value;
        }
    }
    return settings;
}

} // namespace vexar::soak
