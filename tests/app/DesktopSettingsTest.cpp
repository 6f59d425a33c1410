// The desktop edition's command line.
#include "app/DesktopSettings.h"

#include <gtest/gtest.h>

namespace {

using vexar::DesktopSettings;

// Takes the vector by value so that a test can write its arguments as a brace list. The list
// starts straight at the first option, without a program name in front, and the reason for a
// refusal comes back through the caller's string.
std::optional<DesktopSettings> parse(std::vector<const char*> arguments, std::string& error) {
    return DesktopSettings::parse(arguments, error);
}

TEST(DesktopSettings, WithoutOptionsTheOwnEditionInAWindowOfTheDesignSizeOnTheLocalContentServer) {
    std::string error;
    const auto settings = parse({}, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->contentUrl, "http://127.0.0.1:8080");
    EXPECT_EQ(settings->platformKey, "tolque") << "the edition without a publisher kit";
    EXPECT_EQ(settings->windowSize.width, 960);
    EXPECT_EQ(settings->windowSize.height, 640);
    EXPECT_EQ(settings->pictureBudgetMB, 48);
    // A false value here can only mean that the option was not given, because a zero on the
    // command line is refused, as the cases further down show.
    EXPECT_FALSE(settings->headlessSeconds);
    EXPECT_TRUE(settings->screenshotFolder.empty());
}

// Each value given differs from its default, so an option that was read but not stored would show
// up as the default.
TEST(DesktopSettings, TakesEveryOption) {
    std::string error;
    const auto settings =
        parse({"--content-url", "http://127.0.0.1:41234/", "--platform", "and_eur", "--window-size", "1280x720",
               "--picture-budget-mb", "96", "--headless-seconds", "2.5", "--screenshot-dir", "shots"},
              error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->contentUrl, "http://127.0.0.1:41234") << "the launcher adds the path's own slash";
    EXPECT_EQ(settings->platformKey, "and_eur");
    EXPECT_EQ(settings->windowSize.width, 1280);
    EXPECT_EQ(settings->windowSize.height, 720);
    EXPECT_EQ(settings->pictureBudgetMB, 96);
    EXPECT_EQ(settings->headlessSeconds, 2.5);
    EXPECT_EQ(settings->screenshotFolder, "shots");
}

// A refusal has two halves that callers rely on: no settings come back, and the error string holds
// one exact sentence.
TEST(DesktopSettings, RefusesWhatItCannotUse) {
    // The sentences take three shapes: an unknown option is named alone, an option at the end of
    // the line lacks its value, and a bad value is quoted after its option. An empty value counts
    // as bad rather than missing, so its sentence ends in the colon and a space. Numbers must be
    // used up to the last character: "5s" and "960x640x2" fail although they begin well.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--login-host", "x"}, "unknown option --login-host"},
        {{"--help"}, "unknown option --help"},
        {{"--content-url"}, "missing value after --content-url"},
        {{"--content-url", "ftp://host"}, "bad value for --content-url: ftp://host"},
        {{"--content-url", "http://host/a b"}, "bad value for --content-url: http://host/a b"},
        {{"--content-url", "http://"}, "bad value for --content-url: http://"},
        {{"--content-url", "https:///"}, "bad value for --content-url: https:///"},
        {{"--platform"}, "missing value after --platform"},
        {{"--platform", ""}, "bad value for --platform: "},
        {{"--platform", "../and_eur"}, "bad value for --platform: ../and_eur"},
        {{"--platform", "and/eur"}, "bad value for --platform: and/eur"},
        {{"--platform", "And_Eur"}, "bad value for --platform: And_Eur"},
        {{"--window-size", "960"}, "bad value for --window-size: 960"},
        {{"--window-size", "0x640"}, "bad value for --window-size: 0x640"},
        {{"--window-size", "960x640x2"}, "bad value for --window-size: 960x640x2"},
        {{"--picture-budget-mb", "0"}, "bad value for --picture-budget-mb: 0"},
        {{"--picture-budget-mb", "-5"}, "bad value for --picture-budget-mb: -5"},
        {{"--picture-budget-mb", "1.5"}, "bad value for --picture-budget-mb: 1.5"},
        {{"--picture-budget-mb", "65537"}, "bad value for --picture-budget-mb: 65537"},
        {{"--headless-seconds", "0"}, "bad value for --headless-seconds: 0"},
        {{"--headless-seconds", "inf"}, "bad value for --headless-seconds: inf"},
        {{"--headless-seconds", "5s"}, "bad value for --headless-seconds: 5s"},
    };
    for (const auto& [arguments, reason] : cases) {
        // A fresh string for each case keeps the sentence of the case before from satisfying the
        // comparison.
        std::string error;
        // The expected sentence is streamed so that a failure tells which row of the table was
        // wrongly accepted.
        EXPECT_FALSE(parse(arguments, error)) << reason;
        EXPECT_EQ(error, reason);
    }
}

} // namespace
