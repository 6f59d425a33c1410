// The soak's command line.
#include "soak/SoakSettings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vexar::soak::SoakSettings;

// The arguments are the options alone, without a program name in front. On refusal the result is
// empty and error holds the reason.
std::optional<SoakSettings> parse(std::vector<const char*> arguments, std::string& error) {
    return SoakSettings::parse(arguments, error);
}

TEST(SoakSettings, DefaultsToTenMinutesSampledEveryFiveSeconds) {
    std::string error;
    const auto settings = parse({}, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->seconds, 600);
    EXPECT_EQ(settings->sampleSeconds, 5);
    EXPECT_EQ(settings->warmUpSeconds, 60);
    EXPECT_EQ(settings->residentMarginKiB, 2048);
    EXPECT_TRUE(settings->logFile.empty());
    EXPECT_EQ(settings->untilGameEntries, 0u);
}

TEST(SoakSettings, TakesEveryOption) {
    std::string error;
    // The running time may have a fraction, and a margin of 0 is accepted as the lowest valid one.
    // The value of --until-logins ends up in untilGameEntries.
    const auto settings = parse({"--seconds", "12.5", "--sample-seconds", "1", "--warm-up-seconds", "3",
                                 "--rss-margin-kib", "0", "--log", "/tmp/soak.log", "--until-logins", "2"},
                                error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->seconds, 12.5);
    EXPECT_EQ(settings->sampleSeconds, 1);
    EXPECT_EQ(settings->warmUpSeconds, 3);
    EXPECT_EQ(settings->residentMarginKiB, 0);
    EXPECT_EQ(settings->logFile, "/tmp/soak.log");
    EXPECT_EQ(settings->untilGameEntries, 2u);
}

TEST(SoakSettings, RefusesWhatIsNoTimeOrNoWholeNumber) {
    // Times must be above zero, with nothing after the number, so "1s" fails. The margin and the
    // login count must be whole and not negative: 1.5 is refused here although 12.5 is a valid
    // time. The last two are an unknown option and an option whose value is missing.
    const std::vector<std::vector<const char*>> refused = {
        {"--seconds", "0"},         {"--seconds", "-5"},
        {"--seconds", "ten"},       {"--sample-seconds", "1s"},
        {"--rss-margin-kib", "-1"}, {"--rss-margin-kib", "1.5"},
        {"--until-logins", "x"},    {"--until-logins", "-2"},
        {"--minutes", "10"},        {"--seconds"},
    };
    for (const auto& arguments : refused) {
        // A new string in each round, so a message left by an earlier case cannot satisfy the
        // check below.
        std::string error;
        EXPECT_FALSE(parse(arguments, error)) << arguments.front();
        EXPECT_FALSE(error.empty()) << arguments.front();
    }
}

} // namespace
