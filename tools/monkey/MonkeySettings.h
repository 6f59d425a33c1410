// The monkey's settings, from its command line: how long it walks (wall-clock seconds), the seed
// of its random stream (drawn from the machine when none is given, and printed either way), the
// file the client's and the sandbox's log lines go to, how long the client may warm up before its
// resident memory counts, how far that memory may rise above its level at the end of the warm-up,
// how long a screen may stay unchanged under taps before it counts as stuck, and the account the
// walk logs in with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace vexar::monkey {

// The sandbox's accounts the walk can log in with: the sample player at level 12, or a level-30
// member of a guild, past the level 20 of the guild, the guild war, the world boss and the mines.
enum class MonkeyAccount { Player, GuildMember };

struct MonkeySettings {
    double seconds = 600;
    std::optional<std::uint64_t> seed;
    // Empty: the lines are dropped.
    std::filesystem::path logFile;
    // Loading the tables, layouts and pictures of the first windows makes memory grow once.
    double warmUpSeconds = 60;
    // Generous: under the sanitizers freed memory sits in a quarantine of its own before reuse.
    std::int64_t residentBoundMiB = 768;
    double stuckSeconds = 30;
    // None given: the seed chooses, so that walks from fresh seeds take both accounts.
    std::optional<MonkeyAccount> account;

    // The account a walk from that seed takes: the one given, else the player for an even seed
    // and the guild member for an odd one.
    MonkeyAccount accountFor(std::uint64_t seed) const;

    // The options of the command line (the arguments after the program's name) over the
    // defaults; nothing, with the reason, for an unknown option, a missing value, a time that is
    // not a positive number or a seed or bound that is not a whole number.
    static std::optional<MonkeySettings> parse(std::span<const char* const> arguments, std::string& error);
    static const char* usage();
};

} // namespace vexar::monkey
