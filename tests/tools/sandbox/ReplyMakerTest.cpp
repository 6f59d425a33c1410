// What one entry of a reply script makes of a request: its body as the catalogue's class with
// the live or the sample values, its "when", its "sets" and the tally it counts.
#include "sandbox/ReplyMaker.h"

#include "SandboxCatalogue.h"
#include "platform/time/Clock.h"
#include "protocol/common.pb.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using vexar::sandbox::Placeholders;
using vexar::sandbox::ReplyMaker;
using vexar::sandbox::ReplyScript;
using Reading = ReplyMaker::Reading;

// Runs entries of a reply script through a ReplyMaker whose clock stands still at one moment. The
// helper entry parses a script of one entry, fallItem makes a request that carries an item id, and
// the tests pass both to build, conditionHolds, makeChanges and tallyCount. The tallies are handed
// to each call, so what one call changes the next one sees. Live and Sample readings are compared
// where the source of a value matters.
constexpr std::time_t NOW = 1800000000;

class ReplyMakerTest : public testing::Test {
protected:
    // The one entry of a script.
    static ReplyScript::Entry entry(const std::string& text) {
        std::string error;
        const auto script = ReplyScript::parse(text, error);
        // EXPECT is used because ASSERT cannot return from a function that gives a value. A script
        // that does not parse yields a default entry below, so the test goes on with the reason
        // already reported.
        EXPECT_TRUE(script && script->entries().size() == 1) << text << ": " << error;
        return script ? script->entries().front() : ReplyScript::Entry{};
    }

    std::unique_ptr<google::protobuf::Message> fallItem(int item) const {
        auto request = std::make_unique<protocol::msgFallItem>();
        request->set_nitemid(item);
        return request;
    }

    sandboxtest::SandboxCatalogue content;
    // Members are built in the order declared: time takes the clock, and maker takes the catalogue
    // and time, so maker has to come after all of them.
    platform::ManualWallClock clock{static_cast<double>(NOW)};
    vexar::sandbox::ServerTime time{clock, std::nullopt};
    ReplyMaker maker{content.catalogue, {{"GAME_PORT", "7002"}}, time};
    Placeholders::Tallies tallies;
};

TEST_F(ReplyMakerTest, BuildsTheBodyWithTheLiveValuesOrTheSamplesAndTheGivenOnesEitherWay) {
    const auto time = entry("push 101 { nservertime: $NOW }");
    const auto live = maker.build(time, nullptr, Reading::Live, tallies);
    ASSERT_TRUE(live.message) << live.error;
    EXPECT_EQ(live.message->ShortDebugString(), "nservertime: " + std::to_string(NOW));
    const auto sample = maker.build(time, nullptr, Reading::Sample, tallies);
    ASSERT_TRUE(sample.message) << sample.error;
    // Only the difference is checked, so the sample value may change without breaking this test.
    EXPECT_NE(sample.message->ShortDebugString(), live.message->ShortDebugString());

    const auto shop = entry("reply 104 { nitemid: $REQUEST.nitemid nbuycount: $GAME_PORT }");
    const auto request = fallItem(42);
    // The item id comes from the request and the port from the values given to maker. Neither
    // depends on the clock, so both readings give the same body.
    for (const Reading reading : {Reading::Live, Reading::Sample}) {
        const auto built = maker.build(shop, request.get(), reading, tallies);
        ASSERT_TRUE(built.message) << built.error;
        EXPECT_EQ(built.message->ShortDebugString(), "nitemid: 42 nbuycount: 7002");
    }
}

TEST_F(ReplyMakerTest, AMessageWithoutAClassIsMadeOfNothing) {
    // A null message with an empty error means there is nothing to build, which callers can tell
    // from a failed build.
    const auto empty = maker.build(entry("reply 102 { # nothing to say\n}"), nullptr, Reading::Live, tallies);
    EXPECT_TRUE(empty.error.empty()) << empty.error;
    EXPECT_FALSE(empty.message);
}

TEST_F(ReplyMakerTest, AComparisonHoldsFailsOrComesToNoWholeNumber) {
    tallies["points"] = 2500;
    const auto request = fallItem(3);
    struct Case {
        std::string when;
        std::optional<bool> holds;
    };
    // No condition counts as true, and equal sides satisfy ">=", as 3>=3 does. An unknown field
    // gives nullopt and not false.
    const std::vector<Case> cases{
        {"", true},
        {" when $TALLY.points>=2000", true},
        {" when $TALLY.points>=2501", false},
        {" when $REQUEST.nitemid>=3", true},
        {" when 4>=$REQUEST.nitemid", true},
        {" when $REQUEST.nowhere>=1", std::nullopt},
    };
    for (const Case& each : cases) {
        const auto holds = maker.conditionHolds(entry("reply 104" + each.when + " {}"), request.get(), Reading::Live, tallies);
        EXPECT_EQ(holds, each.holds) << each.when;
    }
}

TEST_F(ReplyMakerTest, MakesTheChangesInOrderAndStopsAtOneThatComesToNothing) {
    std::vector<std::string> problems;
    // A list given to "id[]" is spread over numbered tallies counted from 1, so [7,8,9] becomes
    // id1, id2 and id3.
    EXPECT_TRUE(maker.makeChanges(entry("reply 104 sets $TALLY.round=4 sets $TALLY.id[]=[7,8,9] {}"), nullptr,
                                  Reading::Live, tallies, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(tallies, (Placeholders::Tallies{{"id1", 7}, {"id2", 8}, {"id3", 9}, {"round", 4}}));
    // The count comes back as text and reads the tally that the changes above have set.
    EXPECT_EQ(maker.tallyCount(entry("reply 104 times $TALLY.round {}"), nullptr, Reading::Live, tallies), "4");

    // "x" is no number, so the first change fails and the second, which would set round to 9, is
    // not reached.
    EXPECT_FALSE(maker.makeChanges(entry("reply 104 sets $TALLY.id[]=[1,x] sets $TALLY.round=9 {}"), nullptr,
                                   Reading::Live, tallies, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("message 104 (line 1): sets "), std::string::npos) << problems.front();
    EXPECT_NE(problems.front().find("the list has an element that is no whole number"), std::string::npos);
    EXPECT_EQ(tallies.at("round"), 4) << "the changes after it are not made";
}

} // namespace
