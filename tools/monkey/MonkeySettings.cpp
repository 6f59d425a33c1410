#include "monkey/MonkeySettings.h"

#include "platform/app/CommandLine.h"
#include "soak/OptionNumbers.h"

#include <map>
#include <string_view>

namespace vexar::monkey {

const char* MonkeySettings::usage() {
    return "usage: vexar_monkey [--seconds S] [--seed N] [--log FILE] [--warm-up-seconds S]\n"
           "                    [--rss-bound-mib M] [--stuck-seconds S]\n"
           "Runs the sandbox and the headless client for S seconds of wall time (600), logged in as\n"
           "the sample player, under a seeded random stream of taps, drags, typing, the back key,\n"
           "forced disconnects, new days and second logins. Prints the seed; the same seed replays\n"
           "the same stream. Fails, printing the seed and the last 50 events, on an uncaught error,\n"
           "an error the client logs as a fault, a screen that stays unchanged under taps for S\n"
           "seconds of client time (30) while no answer is awaited, or resident memory rising more\n"
           "than M MiB (768) above its level after the warm-up (60 s).\n";
}

std::optional<MonkeySettings> MonkeySettings::parse(std::span<const char* const> arguments, std::string& error) {
    static constexpr std::string_view known[] = {"--seconds",       "--seed",          "--log",
                                                 "--warm-up-seconds", "--rss-bound-mib", "--stuck-seconds"};
    const auto options = platform::CommandLine::parse(arguments, known, error);
    if (!options) {
        return std::nullopt;
    }
    MonkeySettings settings;
    const std::map<std::string_view, double*> times = {{"--seconds", &settings.seconds},
                                                       {"--warm-up-seconds", &settings.warmUpSeconds},
                                                       {"--stuck-seconds", &settings.stuckSeconds}};
    for (const auto& [option, value] : *options) {
        if (const auto time = times.find(option); time != times.end()) {
            if (!soak::parsePositiveNumber(value, *time->second)) {
                error = "not a positive number: " + std::string(option) + " " + std::string(value);
                return std::nullopt;
            }
        } else if (option == "--seed" || option == "--rss-bound-mib") {
            std::uint64_t seed = 0;
            const bool whole = option == "--seed" ? soak::parseWholeNumber(value, seed)
                                                  : soak::parseWholeNumber(value, settings.residentBoundMiB);
            if (!whole) {
                error = "not a whole number: " + std::string(option) + " " + std::string(value);
                return std::nullopt;
            }
            if (option == "--seed") {
                settings.seed = seed;
            }
        } else {
            settings.logFile = value;
        }
    }
    return settings;
}

} // namespace vexar::monkey
