// Reply scripts checked against the catalogue's compiled classes, and the replies they make.
#include "sandbox/ScriptedReplies.h"

#include "SandboxCatalogue.h"
#include "protocol/ProtoCodec.h"
#include "protocol/common.pb.h"
#include "protocol/login.pb.h"
#include "sandbox/MessageCatalogue.h"
#include "sandbox/SandboxLog.h"
#include "support/ContentFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using vexar::ProtoCodec;
using vexar::sandbox::MessageCatalogue;
using vexar::sandbox::SandboxLog;
using vexar::sandbox::ScriptedReplies;

using sandboxtest::FALL_ITEM;
using sandboxtest::NO_BODY;
using sandboxtest::ORGANISM;
using sandboxtest::SERVER_TIME;
using sandboxtest::SHOP_INFO;

// Fixture for the script tests: write files with `script`, then call `load`, which reads the
// folder as it stands at that moment. A file written after `load` is not seen by the object
// already made. Complaints from loading go to `log`, so tests read it to learn why a script was
// left out.
class ScriptedRepliesTest : public testing::Test {
protected:
    // The file name decides when a script is used: `100.txt` answers request 100,
    // `100.nitemid=7.txt` answers it when that field holds 7, and `connect.txt` greets a
    // connection.
    void script(const std::string& file, std::string_view text) { folder.write("game/" + file, text); }

    // `NOW` is a fixed value here, so replies that carry the time can be compared exactly.
    // `GAME_PORT` shows that a named value given as text can fill a number field.
    ScriptedReplies load() {
        return ScriptedReplies("game", folder.path() / "game", catalogue,
                               {{"GAME_PORT", "7002"}, {"NOW", "1465776000"}}, log);
    }

    // Keep this member above the two references below it: they bind to parts of `content`, and
    // members are initialised in the order they are declared.
    sandboxtest::SandboxCatalogue content;
    const testsupport::TempFolder& folder = content.folder;
    MessageCatalogue& catalogue = content.catalogue;
    SandboxLog log;
};

// Makes the body of a sample request 100. `nlevel` stays unset, yet the decoded request shows it
// as 0, so the expected request texts have to include it.
std::vector<std::uint8_t> fallItem(std::int32_t item, std::int32_t count) {
    protocol::msgFallItem message;
    message.set_nitemid(item);
    message.set_nnum(count);
    return ProtoCodec::encode(message);
}

TEST_F(ScriptedRepliesTest, AnswersARequestWithItsRepliesInOrderWithThePlaceholdersFilled) {
    // Three entries cover three cases: fields copied from the request and the given values, a push
    // among the replies, and a message without a body. The order of entries in the file is the
    // order in which they go out.
    script("100.txt", "reply 104 { nitemid: $REQUEST.nitemid nbuycount: $GAME_PORT }\n"
                      "push 101 { nservertime: $NOW }\n"
                      "reply 102 {}\n");
    const auto replies = load();
    // The log is printed on failure because a rejected script shows up here merely as a missing
    // id; the reason stands in the log.
    ASSERT_EQ(replies.scriptedIds(), std::vector<std::uint16_t>{FALL_ITEM})
        << testing::PrintToString(log.lines());

    const auto answer = replies.answer(FALL_ITEM, fallItem(42, 3));
    EXPECT_TRUE(answer.scripted);
    // `front()` on an empty list would be undefined, but the streamed part runs only when the
    // check fails, which is when there is a problem to show.
    EXPECT_TRUE(answer.problems.empty()) << answer.problems.front();
    EXPECT_EQ(answer.request, "100 msgFallItem { nitemid: 42 nnum: 3 nlevel: 0 }");
    ASSERT_EQ(answer.replies.size(), 3u);
    protocol::msgHonorShopInfo shop;
    ASSERT_TRUE(ProtoCodec::decode(answer.replies[0].payload, shop).ok());
    EXPECT_EQ(answer.replies[0].id, SHOP_INFO);
    EXPECT_EQ(shop.nitemid(), 42);
    EXPECT_EQ(shop.nbuycount(), 7002);
    EXPECT_EQ(answer.replies[0].text, "{ nitemid: 42 nbuycount: 7002 }");
    protocol::Channel2U_ServerTime time;
    ASSERT_TRUE(ProtoCodec::decode(answer.replies[1].payload, time).ok());
    EXPECT_EQ(time.nservertime(), 1465776000u);
    EXPECT_EQ(answer.replies[2].id, NO_BODY);
    EXPECT_TRUE(answer.replies[2].payload.empty());
}

TEST_F(ScriptedRepliesTest, WritesTheRequiredFieldsAScriptLeavesOut) {
    script("100.txt", "reply 104 { nitemid: 5 }");
    // The request body is empty. The entry copies nothing from the request, so its reply is still
    // made.
    const auto answer = load().answer(FALL_ITEM, {});

    // Exact bytes are compared because decoding could hide an absent field behind its default.
    // 0x08 and 0x10 are the protobuf keys of fields 1 and 2 (number times 8, varint type), so the
    // trailing 0x10, 0x00 proves that the second field was written.
    ASSERT_EQ(answer.replies.size(), 1u);
    // nitemid 5 (zigzag 10), then nbuycount 0 all the same.
    EXPECT_EQ(answer.replies[0].payload, (std::vector<std::uint8_t>{0x08, 0x0A, 0x10, 0x00}));
}

TEST_F(ScriptedRepliesTest, LeavesOutScriptsItCannotUseAndSaysWhy) {
    // Each case holds a file name, its text and a part of the expected log line. The line in
    // brackets is where the entry starts; a further line and column point at the fault. For
    // `"text"` that is column 12, after the eleven characters of `  nitemid: `.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"100.txt", "reply 103 {}",
         "the class NotCompiledAnywhere of message 103 is not compiled into the program"},
        {"100.txt", "reply 104 {\n  nitemid: \"text\"\n}", "message 104 (line 1): line 2, column 12"},
        {"100.txt", "reply 104 { nowhere: 1 }", "message 104 (line 1): line 1"},
        {"100.txt", "reply 999 {}", "the catalogue has no message id 999"},
        {"999.txt", "reply 101 {}", "the catalogue has no message id 999"},
        {"notes.txt", "reply 101 {}", "a script is named by its request id"},
        {"100.txt", "reply 102 { nfield: 1 }", "the message has no body, so its braces stay empty"},
        {"100.txt", "answer 101 {}", "line 1: expected \"reply\" or \"push\""},
        {"102.txt", "reply 104 { nitemid: $REQUEST.nitemid }", "message 104 (line 1)"},
        {"100.txt", "reply 104 { nitemid: $REQUEST.nowhere }", "message 104 (line 1)"},
        {"connect.txt", "push 101 {}\nreply 101 {}",
         "message 101 (line 2): a connection asks nothing, so its script only pushes"},
        {"connect.txt", "push 104 { nitemid: $REQUEST.nitemid }", "message 104 (line 1): line 1"},
        {"connect.txt", "push 104 times $REQUEST.nnum {}",
         "message 104 (line 1): times $REQUEST.nnum: there is no request to count from"},
        {"102.txt", "reply 104 times $REQUEST.nnum {}", "there is no request to count from"},
        {"100.txt", "reply 104 times $REQUEST.nowhere {}",
         "message 104 (line 1): times $REQUEST.nowhere: the request has no whole-number field nowhere"},
        {"105.txt", "reply 104 times $REQUEST.vcomponents {}",
         "the request has no whole-number field vcomponents"},
        {"107.txt", "reply 104 times $REQUEST.strname {}", "the request has no whole-number field strname"},
        // Read with one sample element in each list of the request, so a copied record is checked.
        {"105.txt", "reply 106 {\n  vroles { strname: $REQUEST.vslot.nindex }\n}",
         "message 106 (line 1): line 2"},
        {"105.txt", "reply 106 {\n  vroles { nlevel: $REQUEST.vslot.nowhere }\n}",
         "message 106 (line 1): line 2"},
        {"105.txt", "reply 104 { nitemid: $REQUEST.vcomponents }", "message 104 (line 1): line 1"},
    };
    for (const auto& [file, text, reason] : cases) {
        // The folder is emptied first, since a script left from the case before would be loaded
        // too and add a second line to the log.
        std::filesystem::remove_all(folder.path() / "game");
        script(file, text);
        SandboxLog caseLog;
        const ScriptedReplies replies("game", folder.path() / "game", catalogue, {}, caseLog);
        // For `connect.txt` this list would be empty even if the script were accepted, as it holds
        // request ids alone. In those cases the log checks below are what proves the rejection.
        EXPECT_TRUE(replies.scriptedIds().empty()) << text;
        const auto lines = caseLog.lines();
        // One line per file, even where the script has two entries: the whole script is left out,
        // including the entries without a fault.
        ASSERT_EQ(lines.size(), 1u) << text;
        const std::string& line = lines.front();
        // `rfind` with position 0 tests for a prefix: it can match nowhere but at the start. The
        // server's name leads the line, followed by the file's.
        EXPECT_EQ(line.rfind("game: left out the reply script " + file + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(reason), std::string::npos) << line;
    }
}

TEST_F(ScriptedRepliesTest, RepeatsAReplyAsManyTimesAsTheRequestSaysUpToTheCap) {
    // The push after the repeated reply has no count, so it goes out once whatever the request
    // says. It shows that zero copies, or a capped number, don't stop the entries that follow.
    script("100.txt",
           "reply 104 times $REQUEST.nnum { nitemid: $REQUEST.nitemid }\npush 101 { nservertime: 1 }");
    const auto replies = load();
    const std::vector<std::tuple<std::int32_t, std::size_t, std::vector<std::string>>> cases = {
        {10, 10, {}},
        {1, 1, {}},
        {0, 0, {}},
        {-3, 0, {}},
        {100, 100, {}},
        {1000000000,
         100,
         {"message 104 (line 1): times $REQUEST.nnum asks for 1000000000 copies; 100 go out"}},
    };
    for (const auto& [count, copies, notes] : cases) {
        const auto answer = replies.answer(FALL_ITEM, fallItem(42, count));
        // Reaching the cap is a note, not a problem. A count of exactly 100 passes without one;
        // 1000000000 sends 100 copies and notes the number asked for.
        EXPECT_TRUE(answer.problems.empty()) << count;
        EXPECT_EQ(answer.notes, notes) << count;
        // The one added is the push: a count of 10 gives 11 replies, and counts of 0 and -3 both
        // give 1.
        ASSERT_EQ(answer.replies.size(), copies + 1) << count;
        for (std::size_t i = 0; i < copies; ++i) {
            EXPECT_EQ(answer.replies[i].id, SHOP_INFO);
            // `nbuycount` is missing from this text although the payload carries it as 0: the text
            // shows the fields the script gave, not those filled in when encoding.
            EXPECT_EQ(answer.replies[i].text, "{ nitemid: 42 }");
        }
        EXPECT_EQ(answer.replies.back().id, SERVER_TIME) << count;
    }
}

TEST_F(ScriptedRepliesTest, FillsTheRepliesListsFromTheRequestsLists) {
    // The first entry copies a list of numbers whole. In the second, `vroles` is written once but
    // its values come from the fields of the list `vslot`, so the record is repeated for each
    // slot.
    script("105.txt", "reply 105 { ndbid: $REQUEST.ndbid vcomponents: $REQUEST.vcomponents }\n"
                      "reply 106 {\n"
                      "  vroles { nroledbid: $REQUEST.vslot.nindex nlevel: $REQUEST.vslot.nlevel }\n"
                      "}\n");
    const auto replies = load();
    ASSERT_EQ(replies.scriptedIds(), std::vector<std::uint16_t>{ORGANISM})
        << testing::PrintToString(log.lines());
    protocol::msgOrganism mech;
    mech.set_ndbid(9);
    // The 0 is deliberate test data: an element equal to the default must keep its place, or the
    // later ones would move up.
    for (const int component : {0, 31, 32}) {
        mech.add_vcomponents(component);
    }
    for (const auto& [index, level] : {std::pair{1, 4}, std::pair{2, 5}}) {
        auto& slot = *mech.add_vslot();
        slot.set_nindex(index);
        slot.set_nlevel(level);
    }

    const auto answer = replies.answer(ORGANISM, ProtoCodec::encode(mech));
    ASSERT_EQ(answer.replies.size(), 2u) << testing::PrintToString(answer.problems);
    protocol::msgOrganism echoed;
    ASSERT_TRUE(ProtoCodec::decode(answer.replies[0].payload, echoed).ok());
    EXPECT_EQ(echoed.ndbid(), 9);
    EXPECT_EQ(std::vector<std::int32_t>(echoed.vcomponents().begin(), echoed.vcomponents().end()),
              (std::vector<std::int32_t>{0, 31, 32}));
    protocol::LS2U_Roles roles;
    ASSERT_TRUE(ProtoCodec::decode(answer.replies[1].payload, roles).ok());
    // Two slots give two roles, and the values stay paired by slot: (1, 4) and (2, 5), not mixed
    // across records.
    ASSERT_EQ(roles.vroles_size(), 2);
    EXPECT_EQ(roles.vroles(0).nroledbid(), 1);
    EXPECT_EQ(roles.vroles(0).nlevel(), 4);
    EXPECT_EQ(roles.vroles(1).nroledbid(), 2);
    EXPECT_EQ(roles.vroles(1).nlevel(), 5);

    // Empty lists are no problem: both replies are still made, and the record fed by the empty
    // list simply does not appear.
    const auto none = replies.answer(ORGANISM, ProtoCodec::encode(protocol::msgOrganism()));
    ASSERT_EQ(none.replies.size(), 2u);
    EXPECT_EQ(none.replies[1].text, "{}") << "no role for no slot";
}

TEST_F(ScriptedRepliesTest, SpreadsARequestsListOverNumberedTallies) {
    // The mech's pieces by slot, kept by the connection; the next request asks for the third.
    script("105.txt", "reply 105 sets $TALLY.piece[]=$REQUEST.vcomponents { ndbid: $REQUEST.ndbid }\n");
    // Numbering starts at 1, so the third element of 0, 31, 32 is `piece3`, which is 32. `piece4`
    // was never set and reads as 0.
    script("100.txt", "reply 104 { nitemid: $TALLY.piece3 nbuycount: $TALLY.piece4 }\n");
    const auto replies = load();
    ASSERT_TRUE(log.lines().empty()) << testing::PrintToString(log.lines());
    protocol::msgOrganism mech;
    for (const int component : {0, 31, 32}) {
        mech.add_vcomponents(component);
    }
    // The caller owns the tallies and passes the same object to both answers. That object is what
    // carries the pieces from request 105 to request 100.
    vexar::sandbox::Placeholders::Tallies connection;
    ASSERT_EQ(replies.answer(ORGANISM, ProtoCodec::encode(mech), connection).replies.size(), 1u);
    EXPECT_EQ(connection.at("piece1"), 0);
    EXPECT_EQ(connection.at("piece2"), 31);
    EXPECT_EQ(connection.at("piece3"), 32);
    EXPECT_EQ(replies.answer(FALL_ITEM, fallItem(1, 1), connection).replies.at(0).text, "{ nitemid: 32 nbuycount: 0 }")
        << "no fourth slot";
}

TEST_F(ScriptedRepliesTest, LeavesTimedPushesForTheConnectionsTimersAndMakesThemWhenDue) {
    // An entry with `after` or `every` is timed and is handed back unsent, while the plain reply
    // goes out at once.
    script("100.txt", "reply 104 { nitemid: $REQUEST.nitemid }\n"
                      "push 101 after 5s { nservertime: $NOW }\n"
                      "push 104 every 1s times $REQUEST.nnum { nitemid: $REQUEST.nitemid }\n");
    const auto replies = load();

    const auto answer = replies.answer(FALL_ITEM, fallItem(42, 2));
    ASSERT_EQ(answer.replies.size(), 1u);
    ASSERT_EQ(answer.timed.size(), 2u);
    // The key is the request id and the entry's position in the script, counted from 0 with
    // untimed entries included. The plain reply is number 0, so the pushes get 1 and 2.
    EXPECT_EQ(answer.timed[0].key, "100#1");
    EXPECT_EQ(answer.timed[0].entry.afterMs, 5000);
    EXPECT_EQ(answer.timed[1].key, "100#2");
    EXPECT_EQ(answer.timed[1].entry.everyMs, 1000);

    const auto clock = replies.send(answer.timed[0]);
    ASSERT_EQ(clock.replies.size(), 1u);
    EXPECT_EQ(clock.replies[0].text, "{ nservertime: 1465776000 }");
    // The request is no longer passed in, yet its values are still used: `nnum` 2 gives two copies
    // and `nitemid` gives 42. A timed push therefore has to keep its request until it is due.
    const auto items = replies.send(answer.timed[1]);
    ASSERT_EQ(items.replies.size(), 2u);
    EXPECT_EQ(items.replies[1].text, "{ nitemid: 42 }");
}

TEST_F(ScriptedRepliesTest, TheConnectionsScriptPushesWithoutARequest) {
    // Without `connect.txt`, asking for the greeting is still allowed and gives an empty answer.
    EXPECT_FALSE(load().greetsConnections());
    EXPECT_TRUE(load().connected().replies.empty());

    script("connect.txt", "push 101 { nservertime: $NOW }\npush 101 every 60s { nservertime: 5 }");
    const auto replies = load();
    EXPECT_TRUE(replies.greetsConnections()) << testing::PrintToString(log.lines());
    EXPECT_TRUE(replies.scriptedIds().empty());

    const auto greeting = replies.connected();
    ASSERT_EQ(greeting.replies.size(), 1u);
    EXPECT_EQ(greeting.replies[0].text, "{ nservertime: 1465776000 }");
    ASSERT_EQ(greeting.timed.size(), 1u);
    // With no request id to build the key from, the word `connection` takes its place. The request
    // pointer is null, so code that handles timed pushes must not assume a request.
    EXPECT_EQ(greeting.timed[0].key, "connection#1");
    EXPECT_EQ(greeting.timed[0].request, nullptr);
    EXPECT_EQ(replies.send(greeting.timed[0]).replies.at(0).text, "{ nservertime: 5 }");
}

TEST_F(ScriptedRepliesTest, DescribesRequestsWithoutAScriptAndRequestsThatCannotBeDecoded) {
    script("100.txt", "reply 104 { nitemid: $REQUEST.nitemid }");
    const auto replies = load();

    const auto unscripted = replies.answer(NO_BODY, {});
    EXPECT_FALSE(unscripted.scripted);
    // Request 102 has no class to decode into, so it is described by its id and size.
    EXPECT_EQ(unscripted.request, "102 (0 bytes)");
    EXPECT_TRUE(unscripted.replies.empty());

    // nitemid given twice: the servers' readers refuse such a body.
    const std::vector<std::uint8_t> itemTwice = {0x08, 0x02, 0x08, 0x04};
    const auto twice = replies.answer(FALL_ITEM, itemTwice);
    EXPECT_EQ(twice.request,
              "100 msgFallItem undecodable: Bad data format: msgFallItem.nitemid cannot be set twice.");
    EXPECT_TRUE(twice.replies.empty());
    // The entry copies a field of a request that could not be read, so it makes a problem naming
    // the entry instead of a reply with a made-up value.
    ASSERT_EQ(twice.problems.size(), 1u);
    EXPECT_NE(twice.problems.front().find("message 104 (line 1)"), std::string::npos)
        << twice.problems.front();
}

TEST_F(ScriptedRepliesTest, AConnectionsTalliesCarryFromOneAnswerToTheNext) {
    // An item's stock, set by the connection's greeting; each request takes its count from it,
    // and the first request of an item not yet sold out announces it once.
    script("connect.txt", "push 104 sets $TALLY.fresh7=1 { nitemid: 7 nbuycount: $TALLY.stock=10 }\n");
    script("100.txt", "reply 104 { nitemid: $REQUEST.nitemid nbuycount: $TALLY.stock-=$REQUEST.nnum }\n"
                      "push 101 times $TALLY.fresh@REQUEST.nitemid sets $TALLY.fresh@REQUEST.nitemid=0 "
                      "{ nservertime: $REQUEST.nitemid }\n");
    const auto replies = load();
    ASSERT_TRUE(log.lines().empty()) << testing::PrintToString(log.lines());

    vexar::sandbox::Placeholders::Tallies connection;
    EXPECT_EQ(replies.connected(connection).replies.at(0).text, "{ nitemid: 7 nbuycount: 10 }");
    const auto first = replies.answer(FALL_ITEM, fallItem(7, 3), connection);
    ASSERT_EQ(first.replies.size(), 2u) << testing::PrintToString(first.problems);
    EXPECT_EQ(first.replies[0].text, "{ nitemid: 7 nbuycount: 7 }");
    EXPECT_EQ(first.replies[1].text, "{ nservertime: 7 }");
    // The stock goes on from the first answer: 10 - 3 = 7, then 7 - 2 = 5.
    const auto second = replies.answer(FALL_ITEM, fallItem(7, 2), connection);
    ASSERT_EQ(second.replies.size(), 1u) << "announced once";
    EXPECT_EQ(second.replies[0].text, "{ nitemid: 7 nbuycount: 5 }");
    EXPECT_EQ(connection.at("stock"), 5);

    // Without a tallies argument nothing is carried over, so the stock counts as 0 and 0 - 2 gives
    // -2.
    const auto alone = replies.answer(FALL_ITEM, fallItem(7, 2));
    EXPECT_EQ(alone.replies.at(0).text, "{ nitemid: 7 nbuycount: -2 }") << "a request alone starts from 0";
}

TEST_F(ScriptedRepliesTest, AnEntryWhoseComparisonFailsIsPassedOverWithItsChanges) {
    // A stock of 5 sells what it holds and refuses more, keeping what is left.
    script("connect.txt", "push 104 { nitemid: 0 nbuycount: $TALLY.stock=5 }\n");
    // For whole numbers, `nnum>=stock+1` is the exact opposite of `stock>=nnum`, so one entry
    // answers and the other is passed over. The refusal stands first and changes no tally, so both
    // comparisons see the same stock.
    script("100.txt", "reply 104 when $REQUEST.nnum>=$TALLY.stock+1 { nitemid: -1 nbuycount: $TALLY.stock }\n"
                      "reply 104 when $TALLY.stock>=$REQUEST.nnum sets $TALLY.stock-=$REQUEST.nnum "
                      "{ nitemid: $REQUEST.nitemid nbuycount: $TALLY.stock }\n");
    const auto replies = load();
    ASSERT_TRUE(log.lines().empty()) << testing::PrintToString(log.lines());

    vexar::sandbox::Placeholders::Tallies connection;
    // The greeting's reply is not needed, but the call is: it sets the stock to 5 before the first
    // request.
    replies.connected(connection);
    // The order matters, as the stock carries on: 5 sells 3 and keeps 2; 3 is refused against 2; 2
    // sells out; 1 is refused against 0.
    const std::pair<int, std::string> cases[] = {
        {3, "{ nitemid: 7 nbuycount: 2 }"},
        {3, "{ nitemid: -1 nbuycount: 2 }"},
        {2, "{ nitemid: 7 nbuycount: 0 }"},
        {1, "{ nitemid: -1 nbuycount: 0 }"},
    };
    for (const auto& [count, expected] : cases) {
        const auto answer = replies.answer(FALL_ITEM, fallItem(7, count), connection);
        ASSERT_EQ(answer.replies.size(), 1u) << count << testing::PrintToString(answer.problems);
        EXPECT_EQ(answer.replies[0].text, expected) << count;
    }
    EXPECT_EQ(connection.at("stock"), 0);
}

TEST_F(ScriptedRepliesTest, LeavesOutAScriptWhoseComparisonComesToNoWholeNumber) {
    script("100.txt", "reply 104 when $TALLY.a>=$REQUEST.nowhere { nitemid: 1 }\n");
    // A valid script beside the faulty one shows that a fault costs just its own file. It also
    // shows that a tally not yet set, and arithmetic on a request field, are accepted in a
    // comparison.
    script("104.txt", "reply 104 when $TALLY.a>=$REQUEST.nitemid*2 { nitemid: 1 }\n");
    const auto replies = load();
    EXPECT_EQ(replies.scriptedIds(), std::vector<std::uint16_t>{SHOP_INFO});
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("100.txt: message 104 (line 1): when $TALLY.a>=$REQUEST.nowhere"), std::string::npos)
        << lines[0];
}

TEST_F(ScriptedRepliesTest, LeavesOutAScriptWhoseTallyIsKeyedByNoWholeNumber) {
    script("100.txt", "reply 104 sets $TALLY.a@REQUEST.nowhere=1 { nitemid: 1 }\n");
    script("101.txt", "reply 104 times $TALLY.a@REQUEST.nowhere { nitemid: 1 }\n");
    // The accepted counterpart: a tally keyed by a field the request does have, and two changes in
    // one entry.
    script("104.txt", "reply 104 sets $TALLY.a=$REQUEST.nitemid sets $TALLY.b@REQUEST.nitemid+=2 { nitemid: 1 }\n");
    const auto replies = load();
    EXPECT_EQ(replies.scriptedIds(), std::vector<std::uint16_t>{SHOP_INFO});
    const auto lines = log.lines();
    // The lines are checked by index, which relies on the files being read in name order:
    // `100.txt` before `101.txt`.
    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("100.txt: message 104 (line 1): sets $TALLY.a@REQUEST.nowhere=1"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("101.txt: message 104 (line 1): times $TALLY.a@REQUEST.nowhere"), std::string::npos)
        << lines[1];
}

TEST_F(ScriptedRepliesTest, AMissingFolderLeavesTheServerWithoutScripts) {
    // A folder that cannot be read does not stop construction: the object exists, has no scripts
    // and logs one line.
    const ScriptedReplies replies("login", folder.path() / "nowhere", catalogue, {}, log);
    EXPECT_TRUE(replies.scriptedIds().empty());
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().rfind("login: no reply scripts: cannot read ", 0), 0u) << lines.front();
}

TEST_F(ScriptedRepliesTest, AScriptNamedForAFieldsValueAnswersTheRequestsThatHoldIt) {
    script("100.txt", "reply 102 {}\n");
    // Both variants hold for item 7 with count 3. `nitemid=7` sorts before `nnum=3`, so it wins;
    // item 8 with count 3 falls through to the second.
    script("100.nitemid=7.txt", "reply 101 { nservertime: 7 }\n");
    script("100.nnum=3.txt", "reply 104 { nitemid: $REQUEST.nitemid }\n");
    script("100.nowhere=1.txt", "reply 102 {}\n");
    script("105.nid=1.txt", "reply 102 {}\n");
    const auto replies = load();
    // Request 105 is listed although it has a variant and no plain script, so an id in this list
    // does not promise an answer for all requests of that id.
    EXPECT_EQ(replies.scriptedIds(), (std::vector<std::uint16_t>{FALL_ITEM, ORGANISM}));
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_NE(lines.front().find("100.nowhere=1.txt: request 100 has no field nowhere"), std::string::npos)
        << lines.front();

    EXPECT_EQ(replies.answer(FALL_ITEM, fallItem(7, 3)).replies.front().id, SERVER_TIME) << "the first in name order";
    EXPECT_EQ(replies.answer(FALL_ITEM, fallItem(8, 3)).replies.front().id, SHOP_INFO);
    const auto plain = replies.answer(FALL_ITEM, fallItem(8, 4));
    ASSERT_TRUE(plain.scripted);
    EXPECT_EQ(plain.replies.front().id, NO_BODY) << "no variant holds: the plain script";
}

// Loads the scripts the project ships instead of samples, so a change to those files or to the
// message catalogue can make this test fail.
TEST(ScriptedReplies, TakesTheScriptsOfTheSandboxsOwnServers) {
    std::string error;
    const auto catalogue =
        MessageCatalogue::load(testsupport::sourcePath("src/protocol/messages.json"), error);
    ASSERT_TRUE(catalogue) << error;
    SandboxLog log;
    const ScriptedReplies::Values values = {{"LOGIN_HOST", "127.0.0.1"},
                                            {"LOGIN_PORT", "7001"},
                                            {"GAME_HOST", "127.0.0.1"},
                                            {"GAME_PORT", "7002"}};
    const auto scripts = testsupport::contentPath("sandbox");
    const ScriptedReplies login("login", scripts / "login", *catalogue, values, log);
    const ScriptedReplies game("game", scripts / "game", *catalogue, values, log);
    // Only a script waiting for its message classes may be left out.
    for (const auto& line : log.lines()) {
        // Matching the end of the line lets one kind of fault pass. An unreadable folder, an
        // unknown field or a syntax fault ends differently and fails the test.
        EXPECT_TRUE(line.ends_with(" is not compiled into the program")) << line;
    }
    EXPECT_FALSE(login.scriptedIds().empty());

    // Once in the game, the server's clock comes again every minute.
    const auto entered = game.answer(4102, {});
    ASSERT_EQ(entered.timed.size(), 1u);
    EXPECT_EQ(entered.timed[0].entry.id, 20486);
    EXPECT_EQ(entered.timed[0].entry.everyMs, 60000);
}

TEST(MessageCatalogue, ReadsTheProtocolCatalogueAndMakesItsCompiledClasses) {
    testsupport::TempFolder folder;
    std::string error;
    const auto catalogue =
        MessageCatalogue::load(testsupport::sourcePath("src/protocol/messages.json"), error);
    ASSERT_TRUE(catalogue) << error;
    EXPECT_EQ(catalogue->className(20486), "Channel2U_ServerTime");
    // A message without a class is described by its bare number; one with a class gets the name
    // after it.
    EXPECT_EQ(catalogue->describe(4104), "4104");
    EXPECT_EQ(catalogue->describe(4100), "4100 LS2U_Login");
    const auto made = catalogue->newMessage(20486, error);
    ASSERT_NE(made, nullptr) << error;
    EXPECT_EQ(made->GetTypeName(), "protocol.Channel2U_ServerTime");
    // A null result has two possible reasons, a class that isn't compiled in and a message that
    // has no body; `error` tells them apart.
    EXPECT_EQ(catalogue->newMessage(4104, error), nullptr);
    EXPECT_EQ(error, "message 4104 has no body");

    // In turn: a list where an object is expected, an id that is no number, an id above 65535 and
    // so too large for 16 bits, and text that isn't JSON.
    for (const char* broken : {"[1, 2]", R"({"ids": {"x": {}}})", R"({"ids": {"70000": {}}})", "not json"}) {
        folder.write("broken.json", broken);
        EXPECT_FALSE(MessageCatalogue::load(folder.path() / "broken.json", error)) << broken;
    }
}

} // namespace
