// The checks a reply script passes as it is loaded, read with sample values and a sample
// request, and the fields a variant can be chosen by.
#include "sandbox/ScriptCheck.h"

#include "SandboxCatalogue.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using vexar::sandbox::ReplyMaker;
using vexar::sandbox::ReplyScript;
using vexar::sandbox::ScriptCheck;

class ScriptCheckTest : public testing::Test {
protected:
    // The first fault of the script for the request (none: the connection's); empty when it passes.
    std::string faultOf(const std::string& text, std::optional<std::uint16_t> requestId) const {
        std::string error;
        const auto script = ReplyScript::parse(text, error);
        EXPECT_TRUE(script) << text << ": " << error;
        return script && check.passes(*script, requestId, error) ? std::string() : error;
    }

    sandboxtest::SandboxCatalogue content;
    // A clock at the epoch and no wars: the live values would not do for a check.
    platform::ManualWallClock clock{0.0};
    vexar::sandbox::ServerTime time{clock, std::nullopt};
    ReplyMaker maker{content.catalogue, {}, time};
    ScriptCheck check{content.catalogue, maker};
};

TEST_F(ScriptCheckTest, ReadsTheScriptWithSampleValuesAndSampleTallies) {
    EXPECT_EQ(faultOf("reply 101 { nservertime: $BOSS_BEGIN }", sandboxtest::FALL_ITEM), "");
    EXPECT_EQ(faultOf("reply 104 when $TALLY.points>=2000 sets $TALLY.points=$TALLY.points+1 times $TALLY.points {}",
                      sandboxtest::FALL_ITEM),
              "");
    EXPECT_EQ(faultOf("push 101 every 60s { nservertime: $NOW }", std::nullopt), "");
}

TEST_F(ScriptCheckTest, GivesTheFirstFaultWithTheEntryItIsIn) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"reply 104 {}\nreply 104 when $REQUEST.strname>=1 {}",
         "message 104 (line 2): when $REQUEST.strname>=1: a side comes to no whole number"},
        {"reply 104 sets $TALLY.n=$REQUEST.nowhere {}\nreply 999 {}",
         "message 104 (line 1): sets $TALLY.n=$REQUEST.nowhere: the change comes to no whole number"},
        {"reply 104 sets $TALLY.id[]=$REQUEST.nowhere,x {}",
         "message 104 (line 1): sets $TALLY.id[]=$REQUEST.nowhere,x: the list has an element that is no whole number"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_EQ(faultOf(text, sandboxtest::FALL_ITEM), fault) << text;
    }
}

TEST_F(ScriptCheckTest, AVariantIsChosenByOneNumberFlagOrTextOfItsRequest) {
    struct Case {
        std::uint16_t request;
        std::string field;
        bool chooses;
    };
    const std::vector<Case> cases{
        {sandboxtest::FALL_ITEM, "nitemid", true},
        {sandboxtest::FALL_ITEM, "nowhere", false},
        {sandboxtest::ROLES, "vroles", false},
        {sandboxtest::ROLES, "nret", true},
        // Left to the script's own check, which names the missing id.
        {999, "nitemid", true},
    };
    for (const Case& each : cases) {
        std::string error;
        EXPECT_EQ(check.choosesBy(each.request, each.field, error), each.chooses) << each.field;
        if (!each.chooses) {
            EXPECT_EQ(error, "request " + std::to_string(each.request) + " has no field " + each.field +
                                 " of one number, flag or text");
        }
    }
}

} // namespace
