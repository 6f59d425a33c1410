// The monkey's command line.
#include "monkey/MonkeySettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vexar::monkey::MonkeySettings;

// Lets a test write its arguments as a braced list. The error text comes back through the
// reference, so the caller can print it when parsing fails.
std::optional<MonkeySettings> parse(std::vector<const char*> arguments, std::string& error) {
    return MonkeySettings::parse(arguments, error);
}

// The seed is 2^64 - 1, the largest unsigned 64-bit value, which a parser going through a signed
// type or a double would not keep exactly. The 12.5 shows that the stuck limit takes fractions.
TEST(MonkeySettings, TakesEachOptionOverTheDefaults) {
    std::string error;
    const auto settings = parse({"--seconds", "60", "--seed", "18446744073709551615", "--log", "walk.log",
                                 "--rss-bound-mib", "100", "--stuck-seconds", "12.5", "--warm-up-seconds", "5"},
                                error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->seconds, 60);
    EXPECT_EQ(settings->seed, 18446744073709551615ULL);
    EXPECT_EQ(settings->logFile, "walk.log");
    EXPECT_EQ(settings->residentBoundMiB, 100);
    EXPECT_EQ(settings->stuckSeconds, 12.5);
    EXPECT_EQ(settings->warmUpSeconds, 5);
}

TEST(MonkeySettings, WithoutASeedOneIsDrawnLater) {
    std::string error;
    const auto settings = parse({}, error);
    ASSERT_TRUE(settings) << error;
    // The seed is left empty rather than set to 0, so a missing seed can be told from a given one.
    EXPECT_FALSE(settings->seed);
    EXPECT_EQ(settings->seconds, 600);
    EXPECT_EQ(settings->stuckSeconds, 30);
}

// Without the option, the seed's parity picks the account, so repeating a seed repeats the account
// too.
TEST(MonkeySettings, TheAccountIsTheOneGivenOrTheSeedsChoice) {
    using vexar::monkey::MonkeyAccount;
    std::string error;
    const auto chosen = parse({}, error);
    ASSERT_TRUE(chosen) << error;
    EXPECT_EQ(chosen->accountFor(20261228), MonkeyAccount::Player) << "an even seed";
    EXPECT_EQ(chosen->accountFor(20261229), MonkeyAccount::GuildMember) << "an odd seed";
    for (const auto& [option, account] :
         {std::pair{"player", MonkeyAccount::Player}, std::pair{"guild", MonkeyAccount::GuildMember}}) {
        const auto given = parse({"--account", option}, error);
        ASSERT_TRUE(given) << error;
        // Seeds 1 and 2 cover both parities: one of them would pick the other account if the
        // option did not win.
        EXPECT_EQ(given->accountFor(1), account) << option;
        EXPECT_EQ(given->accountFor(2), account) << option;
    }
}

// The cases cover a sign, trailing characters, a zero duration, "nan", a fraction where a whole
// number is needed, a missing value, an unknown account and an unknown option.
TEST(MonkeySettings, RefusesWhatIsNotANumberOrNotKnown) {
    for (const auto& arguments : std::vector<std::vector<const char*>>{{"--seed", "-1"},
                                                                       {"--seed", "7x"},
                                                                       {"--seconds", "0"},
                                                                       {"--stuck-seconds", "nan"},
                                                                       {"--rss-bound-mib", "1.5"},
                                                                       {"--seed"},
                                                                       {"--account", "leader"},
                                                                       {"--banana", "1"}}) {
        // Declared inside the loop so that a message from an earlier case cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(parse(arguments, error)) << arguments.front();
        EXPECT_FALSE(error.empty()) << arguments.front();
    }
}

} // namespace
