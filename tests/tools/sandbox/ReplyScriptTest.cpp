// Reply scripts cut into their entries: keyword, message id, body and where the body begins.
#include "sandbox/ReplyScript.h"

#include <gtest/gtest.h>

namespace {

using vexar::sandbox::ReplyScript;

TEST(ReplyScript, CutsAScriptIntoItsEntriesInOrder) {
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
    ASSERT_TRUE(script) << error;

    ASSERT_EQ(script->entries().size(), 3u);
    const auto& roles = script->entries()[0];
    EXPECT_EQ(roles.keyword, "reply");
    EXPECT_EQ(roles.id, 4611);
    EXPECT_EQ(roles.line, 2);
    EXPECT_EQ(
        roles.body,
        "\n  nret: 0  # { not a brace of the body\n  vroles { strname: \"a } in a name\" nlevel: 3 }\n");
    EXPECT_EQ(script->entries()[1].keyword, "push");
    EXPECT_EQ(script->entries()[1].id, 20486);
    EXPECT_EQ(script->entries()[1].body, " nservertime: $NOW ");
    EXPECT_EQ(script->entries()[1].line, 7);
    EXPECT_EQ(script->entries()[2].id, 4104);
    EXPECT_EQ(script->entries()[2].body, "");
}

TEST(ReplyScript, AnEmptyScriptHasNoEntries) {
    std::string error;
    const auto script = ReplyScript::parse("# nothing is sent\n\n", error);
    ASSERT_TRUE(script) << error;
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
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(ReplyScript::parse(text, error)) << text;
        EXPECT_EQ(error.substr(0, reason.size()), reason) << text;
    }
}

} // namespace
