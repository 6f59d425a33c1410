// Filling "$NAME" placeholders from a lookup.
#include "sandbox/Placeholders.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using vexar::sandbox::Placeholders;

TEST(Placeholders, FillsKnownNamesAndLeavesTheRestAsTheyStand) {
    const std::map<std::string, std::string, std::less<>> values = {
        {"GAME_PORT", "7002"}, {"GAME", "wrong"}, {"REQUEST.strname", "\"Ann\""}};
    const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"nport: $GAME_PORT", "nport: 7002"},
        {"$GAME_PORT$GAME_PORT", "70027002"},
        {"strname: $REQUEST.strname", "strname: \"Ann\""},
        {"ends at $GAME_PORT.", "ends at 7002."},
        {"$UNKNOWN stays", "$UNKNOWN stays"},
        {"a lone $ stays", "a lone $ stays"},
        {"$", "$"},
        {"no names", "no names"},
    };
    for (const auto& [text, expanded] : cases) {
        EXPECT_EQ(Placeholders::expand(text, lookup), expanded) << text;
    }
}

} // namespace
