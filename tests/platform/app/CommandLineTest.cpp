// Command lines of "--name value" options.
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using platform::CommandLine;

// The names parse accepts; an argument in a name's position that is not listed here is an error.
constexpr std::string_view kKnown[] = {"--port", "--name"};

TEST(CommandLine, GivesTheOptionsInTheirOrder) {
    const std::vector<const char*> arguments = {"--port", "80", "--name", "", "--port", "81"};
    std::string error;
    const auto options = CommandLine::parse(arguments, kKnown, error);
    ASSERT_TRUE(options) << error;
    ASSERT_EQ(options->size(), 3u);
    EXPECT_EQ((*options)[0].name, "--port");
    EXPECT_EQ((*options)[0].value, "80");
    // An empty argument is a valid value, unlike a value that is absent.
    EXPECT_EQ((*options)[1].value, "");
    EXPECT_EQ((*options)[2].value, "81") << "a later option does not hide an earlier one";
    // No arguments is a success with an empty list, not a failure.
    EXPECT_TRUE(CommandLine::parse({}, kKnown, error)->empty());
}

TEST(CommandLine, RefusesUnknownNamesAndNamesWithoutTheirValue) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--verbose"}, "unknown option --verbose"},
        {{"--port", "80", "port"}, "unknown option port"},
        {{"80"}, "unknown option 80"},
        {{"--name"}, "missing value after --name"},
        {{"--port", "80", "--name"}, "missing value after --name"},
    };
    for (const auto& [arguments, reason] : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::parse(arguments, kKnown, error)) << reason;
        EXPECT_EQ(error, reason);
    }
}

} // namespace
