// The sandbox's command line.
#include "sandbox/SandboxSettings.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using vexar::sandbox::SandboxSettings;

// Takes the options without a program name in front: the first element is already read as an
// option. The by-value vector lets tests pass a braced list.
std::optional<SandboxSettings> parse(std::vector<const char*> arguments, std::string& error) {
    return SandboxSettings::parse(arguments, error);
}

// Port 0 asks the system for any free port, which lets several sandboxes run side by side. The two
// file checks need the source tree to be present where the tests run.
TEST(SandboxSettings, DefaultsToFreePortsAndTheTreesItWasBuiltFrom) {
    std::string error;
    const auto settings = parse({}, error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->contentPort, 0);
    EXPECT_EQ(settings->loginPort, 0);
    EXPECT_EQ(settings->gamePort, 0);
    EXPECT_TRUE(
        std::filesystem::is_regular_file(settings->contentFolder / "config/LoaderConfig_and_eur.xml"));
    EXPECT_TRUE(std::filesystem::is_regular_file(settings->catalogue));
    EXPECT_EQ(settings->platformKey, "tolque") << "the desktop edition's own";
    EXPECT_TRUE(settings->resourceVersion.empty());
    EXPECT_TRUE(settings->urlFile.empty());
    EXPECT_EQ(settings->versionRecord, settings->generatedFolder / SandboxSettings::VERSION_RECORD);
}

// A start on other content keeps no record in the build's packed content: only where it is told.
TEST(SandboxSettings, KeepsTheVersionRecordOnlyWhereItIsTold) {
    // The default record lies in the default packed folder. Naming another content or packed
    // folder clears it, while --platform alone keeps it, and an explicit --version-record wins
    // whether it comes before or after the folder options.
    const std::filesystem::path built = SandboxSettings::defaults().versionRecord;
    const struct {
        std::vector<const char*> arguments;
        std::filesystem::path record;
    } cases[] = {
        {{}, built},
        {{"--platform", "and_eur"}, built},
        {{"--content", "/c"}, ""},
        {{"--generated", "/g"}, ""},
        {{"--content", "/c", "--version-record", "/tmp/record"}, "/tmp/record"},
        {{"--version-record", "/tmp/record", "--generated", "/g"}, "/tmp/record"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto settings = parse(c.arguments, error);
        ASSERT_TRUE(settings) << error;
        EXPECT_EQ(settings->versionRecord, c.record) << testing::PrintToString(c.arguments);
    }
}

TEST(SandboxSettings, WithoutARecordTheVersionIsTheClocks) {
    // The same moment is asked for twice: with an empty record path the second call cannot know of
    // the first, so it gives the same version instead of the next one.
    EXPECT_EQ(SandboxSettings::nextResourceVersion("", 1767225660), "2026000001");
    EXPECT_EQ(SandboxSettings::nextResourceVersion("", 1767225660), "2026000001") << "nothing kept";
}

TEST(SandboxSettings, TakesEveryOption) {
    std::string error;
    // 65535 is the highest port there is; the refusals below try 65536, one more.
    const auto settings = parse({"--content-port", "8080", "--login-port", "7001", "--game-port", "65535",
                                 "--content", "/c", "--generated", "/g", "--catalogue", "/m.json",
                                 "--resource-version", "2017", "--url-file", "/tmp/url", "--platform", "and_eur"},
                                error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->contentPort, 8080);
    EXPECT_EQ(settings->loginPort, 7001);
    EXPECT_EQ(settings->gamePort, 65535);
    EXPECT_EQ(settings->contentFolder, "/c");
    EXPECT_EQ(settings->generatedFolder, "/g");
    EXPECT_EQ(settings->catalogue, "/m.json");
    EXPECT_EQ(settings->resourceVersion, "2017");
    EXPECT_EQ(settings->urlFile, "/tmp/url");
    EXPECT_EQ(settings->platformKey, "and_eur");
}

TEST(SandboxSettings, RefusesWhatItDoesNotKnow) {
    // The messages are compared in full. A missing value is told apart from an empty one:
    // --platform at the end of the line lacks its value, while an empty string after it is a value
    // that is not a key. For ports, a number followed by other characters, such as 80x, is refused
    // as a whole.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--port", "1"}, "unknown option --port"},
        {{"--verbose"}, "unknown option --verbose"},
        {{"--game-port"}, "missing value after --game-port"},
        {{"--game-port", "65536"}, "not a port: --game-port 65536"},
        {{"--login-port", "-1"}, "not a port: --login-port -1"},
        {{"--content-port", "80x"}, "not a port: --content-port 80x"},
        {{"--platform"}, "missing value after --platform"},
        {{"--platform", "../etc"}, "not a platform key (letters a-z, digits and _): --platform ../etc"},
        {{"--platform", "and_eur/x"}, "not a platform key (letters a-z, digits and _): --platform and_eur/x"},
        {{"--platform", ""}, "not a platform key (letters a-z, digits and _): --platform "},
    };
    for (const auto& [arguments, reason] : cases) {
        std::string error;
        EXPECT_FALSE(parse(arguments, error)) << reason;
        EXPECT_EQ(error, reason);
    }
}

TEST(SandboxSettings, TheDefaultResourceVersionIsLaterThanThePackagedOne) {
    const testsupport::TempFolder folder;
    const std::string version = SandboxSettings::nextResourceVersion(folder.path() / "record", std::time(nullptr));
    EXPECT_EQ(version.size(), 10u);
    EXPECT_EQ(version.substr(0, 2), "20");
    // This compares texts, not numbers, which gives the same order only because both have ten
    // digits; the size check above guarantees that.
    EXPECT_GT(version, std::string("2016061301"));
    // The version is also sent as a signed 32-bit number, whose maximum is 2147483647, so four
    // digits of year and six of minute fit for years up to 2146.
    EXPECT_LE(std::stoll(version), std::numeric_limits<std::int32_t>::max()) << "the login's nver holds it";
}

TEST(SandboxSettings, TheResourceVersionIsTheYearAndTheMinuteOfTheYear) {
    // The expected values are in UTC, so the result must not depend on the machine's time zone. An
    // ordinary year has 365 * 1440 = 525600 minutes, numbered 0 to 525599; a leap year has 527040
    // and ends at 527039.
    const struct {
        std::time_t time;
        const char* version;
    } cases[] = {
        {1767225600, "2026000000"}, // 2026-01-01 00:00:00
        {1767225659, "2026000000"}, // 59 s later, the same minute
        {1767225660, "2026000001"}, // the next minute
        {1798761540, "2026525599"}, // 2026-12-31 23:59
        {1798761600, "2027000000"}, // 2027-01-01 00:00, later as a text too
        {1861919940, "2028527039"}, // 2028-12-31 23:59, a leap year
    };
    std::string previous;
    for (const auto& c : cases) {
        const std::string version = SandboxSettings::resourceVersionAt(c.time);
        EXPECT_EQ(version, c.version) << c.time;
        // The times rise from row to row, so no version may sort before the one of the previous
        // row, compared as text.
        EXPECT_GE(version, previous);
        previous = version;
    }
}

// What the record holds before a start, and the version of a start in the minute 2026000001.
TEST(SandboxSettings, EveryStartAnnouncesALaterVersionThanTheStartBefore) {
    // One minute after the start of 2026, so the clock alone gives 2026000001. The result is the
    // later of that and the recorded version plus one: with 2026000007 recorded the clock is
    // behind, and the answer is 2026000008. A record that is no version counts as none.
    const std::time_t minute = 1767225660;
    const struct {
        const char* recorded;
        const char* version;
    } cases[] = {
        {nullptr, "2026000001"},       // no record
        {"2026000000", "2026000001"},  // an earlier minute
        {"2026000001", "2026000002"},  // a start within the same minute
        {"2026000007", "2026000008"},  // several starts within a few minutes
        {"garbage\n", "2026000001"},   // no version
        {"20260000", "2026000001"},    // too short
    };
    for (const auto& c : cases) {
        // A new folder for each row keeps the record written by one start from being read by the
        // next row.
        const testsupport::TempFolder folder;
        const auto record = folder.path() / "record";
        if (c.recorded) {
            folder.write("record", c.recorded);
        }
        EXPECT_EQ(SandboxSettings::nextResourceVersion(record, minute), c.version) << (c.recorded ? c.recorded : "none");
        std::string kept;
        // Reading by word leaves out a line end after the version, if there is one.
        std::ifstream(record) >> kept;
        EXPECT_EQ(kept, c.version) << "the next start begins from it";
    }
}

} // namespace
