// Reply scripts cut into their entries: keyword, message id, body and where the body begins.
#include "sandbox/ReplyScript.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using vexar::sandbox::ReplyScript;

// Feeds script texts to ReplyScript::parse and checks either the entries it returns or the reason
// it gives for refusing. A successful parse yields a list of entries, each with its keyword, id,
// raw body, line and the options written before the body. A failed one yields no script and fills
// the error string with a line and a reason. The first tests cover well-formed scripts, option by
// option, and the last one collects the refusals.
TEST(ReplyScript, CutsAScriptIntoItsEntriesInOrder) {
    // Both braces inside the first body are decoys, one in a comment and one in a quoted name;
    // counting either would end the body in the wrong place. The last entry has no space before
    // its brace.
    const std::string text = "# The role list, then the clock.\n"
                             "reply 4611 {\n"
                             "  nret: 0  # { not a brace of the body\n"
                             "  vroles { strname: \"a } in a name\" nlevel: 3 }\n"
                             "}\n"
                             "\n"
                             "push 20486 { nservertime: $NOW }\n"
                             "reply 4104{}";
    std::string error;
    const auto script = ReplyScript::parse(text, error);
    // ASSERT stops the test here, since the checks below look into the script.
    ASSERT_TRUE(script) << error;

    ASSERT_EQ(script->entries().size(), 3u);
    const auto& roles = script->entries()[0];
    EXPECT_EQ(roles.keyword, "reply");
    EXPECT_EQ(roles.id, 4611);
    EXPECT_EQ(roles.line, 2);
    // The body is the text between the braces, untouched: comments, spaces and line breaks are
    // kept, and placeholders such as $NOW are not yet filled in.
    EXPECT_EQ(
        roles.body,
        "\n  nret: 0  # { not a brace of the body\n  vroles { strname: \"a } in a name\" nlevel: 3 }\n");
    EXPECT_EQ(script->entries()[1].keyword, "push");
    EXPECT_EQ(script->entries()[1].id, 20486);
    EXPECT_EQ(script->entries()[1].body, " nservertime: $NOW ");
    // Comments, blank lines and the lines of earlier bodies all count towards an entry's line.
    EXPECT_EQ(script->entries()[1].line, 7);
    EXPECT_EQ(script->entries()[2].id, 4104);
    EXPECT_EQ(script->entries()[2].body, "");
}

TEST(ReplyScript, ReadsWhenAnEntryGoesOutAndHowManyTimes) {
    struct Case {
        std::string text;
        std::string timesField;
        std::optional<std::int64_t> afterMs;
        std::optional<std::int64_t> everyMs;
        int line;
    };
    // Times are stored in milliseconds, so 5s becomes 5000 and 60s becomes 60000, and "every" may
    // stand before "after". The line is that of the opening brace and not of the keyword: the push
    // spread over four lines reports 4. A field of the request is kept by its bare name, while a
    // tally keeps its "TALLY." prefix, which tells the two apart.
    const std::vector<Case> cases = {
        {"reply 4426 {}", "", std::nullopt, std::nullopt, 1},
        {"reply 4426 times $REQUEST.ncount {}", "ncount", std::nullopt, std::nullopt, 1},
        {"push 20486 after 5s {}", "", 5000, std::nullopt, 1},
        {"push 20486 after 0ms {}", "", 0, std::nullopt, 1},
        {"push 20486 every 250ms {}", "", std::nullopt, 250, 1},
        {"push 20486\n  every 60s # the clock again\n  after 2s\n{}", "", 2000, 60000, 4},
        {"push 4426 times $REQUEST.n_count2 every 1s{}", "n_count2", std::nullopt, 1000, 1},
        {"push 4212 times $TALLY.unwon{}", "TALLY.unwon", std::nullopt, std::nullopt, 1},
        {"push 4212 times $TALLY.unwon@REQUEST.nbattleid {}", "TALLY.unwon@REQUEST.nbattleid", std::nullopt,
         std::nullopt, 1},
    };
    for (const auto& expected : cases) {
        std::string error;
        const auto script = ReplyScript::parse(expected.text, error);
        ASSERT_TRUE(script) << expected.text << ": " << error;
        ASSERT_EQ(script->entries().size(), 1u) << expected.text;
        const auto& entry = script->entries().front();
        EXPECT_EQ(entry.timesField, expected.timesField) << expected.text;
        EXPECT_EQ(entry.afterMs, expected.afterMs) << expected.text;
        EXPECT_EQ(entry.everyMs, expected.everyMs) << expected.text;
        // The optionals are tested for having a value, not for being other than zero, so "after
        // 0ms" still makes a timed push.
        EXPECT_EQ(entry.timed(), expected.afterMs || expected.everyMs) << expected.text;
        EXPECT_EQ(entry.line, expected.line) << expected.text;
        EXPECT_EQ(entry.body, "") << expected.text;
    }
}

TEST(ReplyScript, KeepsAnEntrysTallyChangesInOrder) {
    std::string error;
    // The order matters because the second change reads $TALLY.pair, which the first one sets.
    // "times" may follow the changes and is kept apart from them.
    const auto script = ReplyScript::parse("push 4109 sets $TALLY.pair=110\n"
                                           "  sets $TALLY.pairof@TALLY.mech=$TALLY.pair times $TALLY.new { }",
                                           error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->entries().size(), 1u);
    EXPECT_EQ(script->entries()[0].sets,
              (std::vector<std::string>{"$TALLY.pair=110", "$TALLY.pairof@TALLY.mech=$TALLY.pair"}));
    EXPECT_EQ(script->entries()[0].timesField, "TALLY.new");
    EXPECT_EQ(script->entries()[0].line, 2);
}

TEST(ReplyScript, KeepsAnEntrysComparison) {
    std::string error;
    const auto script = ReplyScript::parse("reply 4483 when $TALLY.points>=$TALLY.cost@REQUEST.nitemid+1\n"
                                           "  sets $TALLY.points-=1 { }",
                                           error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->entries().size(), 1u);
    // The comparison is kept as text, both sides with their names and the "+1"; nothing is worked
    // out while parsing.
    EXPECT_EQ(script->entries()[0].condition, "$TALLY.points>=$TALLY.cost@REQUEST.nitemid+1");
    EXPECT_EQ(script->entries()[0].sets, std::vector<std::string>{"$TALLY.points-=1"});
}

TEST(ReplyScript, AnEmptyScriptHasNoEntries) {
    std::string error;
    const auto script = ReplyScript::parse("# nothing is sent\n\n", error);
    ASSERT_TRUE(script) << error;
    // A script of comments alone is valid and empty, which differs from the missing script that a
    // parse error gives.
    EXPECT_TRUE(script->entries().empty());
}

TEST(ReplyScript, NamesTheLineOfWhatIsNotAScript) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"send 4100 {}", "line 1: expected \"reply\" or \"push\""},
        {"reply {}", "line 1: expected a message id"},
        {"reply 70000 {}", "line 1: expected a message id from 0 to 65535"},
        {"reply -1 {}", "line 1: expected a message id"},
        {"reply 4100\n\nbver: 1", "line 3: expected \"{\""},
        {"reply 4100 {}\n\nreply 4611 {\n  nret: 0\n",
         "line 3: the body of message 4611 has no closing \"}\""},
        {"reply 4100 { strip: \"}\n", "line 1: the body of message 4100 has no closing \"}\""},
        {"reply 4100 {} }", "line 1: expected \"reply\" or \"push\""},
        {"reply 4100 soon {}", "line 1: expected \"{\" and the body of message 4100"},
        {"reply 4100 after 5s {}", "line 1: \"after\" is for a push"},
        {"reply 4100\nevery 5s {}", "line 2: \"every\" is for a push"},
        {"push 4100 after 5s after 6s {}", "line 1: \"after\" is given twice of message 4100"},
        {"push 4100 times $REQUEST.a\ntimes $REQUEST.b {}", "line 2: \"times\" is given twice"},
        {"push 4100 every 0s {}", "line 1: a push cannot repeat every 0ms"},
        {"push 4100 every 5 {}", "line 1: \"every\" takes a time such as 5s or 500ms"},
        {"push 4100 after 5min {}", "line 1: \"after\" takes a time such as 5s or 500ms"},
        {"push 4100 after -5s {}", "line 1: \"after\" takes a time such as 5s or 500ms"},
        {"push 4100 after 99999999999s {}", "line 1: \"after\" takes a time such as 5s or 500ms"},
        {"push 4100 after {}", "line 1: \"after\" takes a time such as 5s or 500ms"},
        {"reply 4100 times ncount {}", "line 1: expected $REQUEST.field after times"},
        {"reply 4100 times $REQUEST. {}", "line 1: expected $REQUEST.field after times"},
        {"reply 4100 times $REQUEST.a.b {}", "line 1: expected $REQUEST.field after times"},
        {"reply 4100 times $NOW {}", "line 1: expected $REQUEST.field after times"},
        {"reply 4100 times $TALLY. {}", "line 1: expected $REQUEST.field after times"},
        {"reply 4100 times $TALLY.a+1 {}", "line 1: expected $REQUEST.field after times"},
        {"reply 4100 sets $TALLY.a {}", "line 1: expected a change such as $TALLY.name=1 after sets"},
        {"reply 4100 sets $NOW=1 {}", "line 1: expected a change such as $TALLY.name=1 after sets"},
        {"reply 4100 sets {}", "line 1: expected a change such as $TALLY.name=1 after sets"},
        {"push 4100 every 5s", "line 1: expected \"{\" and the body of message 4100"},
        {"reply 4100 when $TALLY.a {}", "line 1: expected a comparison such as $TALLY.name>=10 after when"},
        {"reply 4100 when >=1 {}", "line 1: expected a comparison such as $TALLY.name>=10 after when"},
        {"reply 4100 when $TALLY.a>= {}", "line 1: expected a comparison such as $TALLY.name>=10 after when"},
        {"reply 4100 when 1>=2>=3 {}", "line 1: expected a comparison such as $TALLY.name>=10 after when"},
        {"reply 4100 when 1>=2 when 2>=1 {}", "line 1: \"when\" is given twice"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(ReplyScript::parse(text, error)) << text;
        // Only the beginning of the error is compared, so a case may leave out the end of a long
        // reason. An error shorter than expected still fails, because substr then returns all of
        // it.
        EXPECT_EQ(error.substr(0, reason.size()), reason) << text;
    }
}

} // namespace
