/*
 * Lays the command line's options over the defaults of MonkeySettings. The shared parser first
 * splits the arguments against the list of known names; the loop then checks each value by its
 * option's kind and stops at the first bad one, with the reason in error. The account may stay
 * open after parsing, since it can depend on the seed, and accountFor settles it once there is
 * one.
 */
#include "monkey/MonkeySettings.h"

#include "platform/app/CommandLine.h"
#include "soak/OptionNumbers.h"

#include <map>
#include <string_view>

namespace vexar::monkey {

// The figures 600, 30, 768 and 60 repeat the defaults in MonkeySettings by hand, so a default
// changed there has to be changed here too.
const char* MonkeySettings::usage() {
    return "usage: vexar_monkey [--seconds S] [--seed N] [--log FILE] [--warm-up-seconds S]\n"
           "                    [--rss-bound-mib M] [--stuck-seconds S] [--account player|guild]\n"
           "Runs the sandbox and the headless client for S seconds of wall time (600), logged in as\n"
           "the sample player (level 12) or a level-30 guild member (by default the seed chooses:\n"
           "even the player, odd the guild member), under a seeded random stream of taps, drags,\n"
           "typing, the back key, forced disconnects, new days and second logins. Prints the seed;\n"
           "the same seed replays the same stream. Fails, printing the seed and the last 50 events,\n"
           "on an uncaught error, an error the client logs as a fault, a tap of the login's driver\n"
           "that did not do what it meant, a screen that stays unchanged under taps for S\n"
           "seconds of client time (30) while no answer is awaited, or resident memory rising more\n"
           "than M MiB (768) above its level after the warm-up (60 s).\n";
}

std::optional<MonkeySettings> MonkeySettings::parse(std::span<const char* const> arguments, std::string& error) {
    static constexpr std::string_view known[] = {"--seconds",         "--seed",          "--log",
                                                 "--warm-up-seconds", "--rss-bound-mib", "--stuck-seconds",
                                                 "--account"};
    const auto options = platform::CommandLine::parse(arguments, known, error);
    if (!options) {
        return std::nullopt;
    }
    MonkeySettings settings;
    // One check serves all the times through this map. Its pointers aim into the local settings,
    // so they hold only while the loop fills that object.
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
            // settings.seed is optional and offers no plain number to fill, so the seed is read
            // here and copied once it proves whole.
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
        } else if (option == "--account") {
            if (value != "player" && value != "guild") {
                error = "not an account (player or guild): --account " + std::string(value);
                return std::nullopt;
            }
            settings.account = value == "player" ? MonkeyAccount::Player : MonkeyAccount::GuildMember;
        } else {
            // Only --log gets this far; a name added to known without a branch of its own would be
            // taken for the log file.
            settings.logFile = value;
        }
    }
    return settings;
}

// A given account wins whatever the seed; without one, seed 42 takes the player (42 % 2 is 0) and
// seed 7 the guild member.
MonkeyAccount MonkeySettings::accountFor(std::uint64_t seed) const {
    return account.value_or(seed % 2 == 0 ? MonkeyAccount::Player : MonkeyAccount::GuildMember);
}

} // namespace vexar::monkey
