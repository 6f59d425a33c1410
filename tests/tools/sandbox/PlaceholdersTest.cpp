// Filling "$NAME" placeholders from a lookup.
#include "sandbox/Placeholders.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using vexar::sandbox::Placeholders;

TEST(Placeholders, FillsKnownNamesAndLeavesTheRestAsTheyStand) {
    // "GAME" is the beginning of "GAME_PORT" and has a wrong value on purpose: a name is taken as
    // long as it goes, so stopping early would show up as "wrong_PORT".
    const std::map<std::string, std::string, std::less<>> values = {
        {"GAME_PORT", "7002"}, {"GAME", "wrong"}, {"REQUEST.strname", "\"Ann\""}};
    const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    // A dot joins the parts of a name, as in REQUEST.strname, but a dot that ends a sentence stays
    // outside it. Two placeholders may also follow each other directly.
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

namespace {

// Values come as they would stand in message text: strings in quotes and lists in brackets. That
// is why only ncount and nid can be reckoned with.
std::optional<std::string> sampleValue(std::string_view name) {
    if (name == "REQUEST.ncount") {
        return "3";
    }
    if (name == "REQUEST.nid") {
        return "300";
    }
    if (name == "REQUEST.strname") {
        return "\"Ann\"";
    }
    if (name == "REQUEST.vlist") {
        return "[1, 2]";
    }
    return std::nullopt;
}

TEST(Placeholders, ReckonsWithWholeNumbersLeftToRightAndLeavesTheRestAsItStands) {
    // There is no precedence: 300+3*2 is (300+3)*2 = 606. A space ends the reckoning, and an
    // operator without a plain operand after it stays as text. If an operand is no whole number or
    // the result overflows, the entire expression stays as written.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"v: $REQUEST.nid+1", "v: 301"},
        {"v: $REQUEST.nid-300", "v: 0"},
        {"v: $REQUEST.nid-301", "v: -1"},
        {"v: $REQUEST.ncount*6+2", "v: 20"},
        {"v: $REQUEST.nid+$REQUEST.ncount*2", "v: 606"},
        {"v: $REQUEST.ncount - 1", "v: 3 - 1"},
        {"v: $REQUEST.ncount+", "v: 3+"},
        {"v: $REQUEST.ncount*-6", "v: 3*-6"},
        {"v: $REQUEST.strname+1", "v: $REQUEST.strname+1"},
        {"v: $REQUEST.vlist+1", "v: $REQUEST.vlist+1"},
        {"v: $REQUEST.nid+$UNKNOWN", "v: $REQUEST.nid+$UNKNOWN"},
        {"v: $REQUEST.nid*9223372036854775807", "v: $REQUEST.nid*9223372036854775807"},
    };
    for (const auto& [text, expanded] : cases) {
        EXPECT_EQ(Placeholders::expand(text, sampleValue), expanded) << text;
    }
}

TEST(Placeholders, TalliesKeepTheirChangesFromOneTextToTheNext) {
    Placeholders::Tallies tallies;
    EXPECT_EQ(Placeholders::expand("$TALLY.energy", sampleValue, &tallies), "0") << "0 until set";
    EXPECT_EQ(Placeholders::expand("nenergy: $TALLY.energy=60", sampleValue, &tallies), "nenergy: 60");
    // The first change takes 60 to 54, the second 54 to 48; each is replaced by the value after
    // it.
    EXPECT_EQ(Placeholders::expand("$TALLY.energy-=6 $TALLY.energy-=6", sampleValue, &tallies), "54 48")
        << "each change in the order written";
    // The right side is reckoned first: 3*6 = 18, and 48-18 = 30. Applying the steps to the tally
    // one by one would give (48-3)*6.
    EXPECT_EQ(Placeholders::expand("$TALLY.energy-=$REQUEST.ncount*6", sampleValue, &tallies), "30")
        << "the change takes the whole reckoning after it";
    EXPECT_EQ(Placeholders::expand("$TALLY.energy+10", sampleValue, &tallies), "40") << "read without a change";
    EXPECT_EQ(tallies.at("energy"), 30);

    EXPECT_EQ(Placeholders::expand("$TALLY.energy-=$REQUEST.strname", sampleValue, &tallies),
              "$TALLY.energy-=\"Ann\"")
        << "a change to no whole number stands as written, its operands filled";
    EXPECT_EQ(tallies.at("energy"), 30) << "and changes nothing";
    EXPECT_EQ(Placeholders::expand("$TALLY.energy", sampleValue), "$TALLY.energy")
        << "without tallies the name is the lookup's";
}

TEST(Placeholders, AKeyedTallyIsOnePerValueOfItsKey) {
    Placeholders::Tallies tallies = {{"level300", 4}, {"mech", 11}};
    // The key's value is appended to the name: REQUEST.nid is 300, so this is the tally level300,
    // going from 4 to 5. With ncount it is level3, which starts from 0.
    EXPECT_EQ(Placeholders::expand("$TALLY.level@REQUEST.nid+=1", sampleValue, &tallies), "5");
    EXPECT_EQ(tallies.at("level300"), 5);
    EXPECT_EQ(Placeholders::expand("$TALLY.level@REQUEST.ncount+=1", sampleValue, &tallies), "1")
        << "another key, another tally";
    // mech is 11, so the tally that gets set is pair11.
    EXPECT_EQ(Placeholders::expand("$TALLY.pair@TALLY.mech=$TALLY.level300", sampleValue, &tallies), "5")
        << "keyed by a tally, set from another";
    EXPECT_EQ(tallies.at("pair11"), 5);
    EXPECT_EQ(Placeholders::expand("$REQUEST.nid+$TALLY.level@REQUEST.nid", sampleValue, &tallies), "305");
    EXPECT_EQ(Placeholders::expand("$TALLY.level@REQUEST.strname=1", sampleValue, &tallies),
              "$TALLY.level@REQUEST.strname=1")
        << "a key that is no whole number names no tally";
    // The four are level300, mech, level3 and pair11; the refused key added none.
    EXPECT_EQ(tallies.size(), 4u);
}

TEST(Placeholders, KeysListTheMarkedKeysOfATallyInOrder) {
    // The keys sort as numbers, since as text 4203 would come before 71. claimedx has no number
    // after the name, and claim5 does not begin with it.
    Placeholders::Tallies tallies = {{"claimed71", 1}, {"claimed4203", 1}, {"claimed102", 0},
                                     {"claimed-3", 2}, {"claimedx", 1},    {"claim5", 1}};
    EXPECT_EQ(Placeholders::expand("vids: $KEYS.claimed", sampleValue, &tallies), "vids: [-3, 71, 4203]")
        << "a tally at 0 is no longer marked; other names are not keys";
    EXPECT_EQ(Placeholders::expand("$KEYS.reached", sampleValue, &tallies), "[]");
    // Placeholders are filled from left to right, so the key 300 marked by the first is already in
    // the list the second one writes.
    EXPECT_EQ(Placeholders::expand("$TALLY.claimed@REQUEST.nid=1 $KEYS.claimed", sampleValue, &tallies),
              "1 [-3, 71, 300, 4203]");
    EXPECT_EQ(Placeholders::expand("$KEYS.claimed", sampleValue), "$KEYS.claimed") << "without tallies";
}

} // namespace
