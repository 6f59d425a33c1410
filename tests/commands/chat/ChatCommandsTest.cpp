// Chat through the client's own bindings: lines going out throttled and filtered, relayed lines
// filed by channel with their row limit, the player's own lines moving the counter on, and the
// guild history replacing the guild list.
#include "commands/chat/ChatClient.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/ChatSendVO.h"
#include "models/vo/ChatVO.h"
#include "platform/container/Container.h"
#include "protocol/ProtoCodec.h"
#include "protocol/chat.pb.h"
#include "services/ids/ChatIds.h"

#include <gtest/gtest.h>

namespace chattest {
namespace {

using vexar::ChatSendVO;
using vexar::ChatVO;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

constexpr std::uint16_t CHAT_OUT = 20483;
constexpr std::uint16_t CHAT_IN = 20484;
constexpr std::uint16_t GUILD_HISTORY = 4494;
const std::string TOO_FAST = "You have to wait a while to send this message";

class ChatCommandsTest : public testing::Test {
protected:
    // Raises the event directly on the dispatcher and runs no frame. The tests read the sent lines
    // straight afterwards, so throttling, filtering and writing all have to happen inside this
    // call.
    void say(std::int32_t mode, const std::string& text) {
        chat.client.container()->dispatcher().dispatch(EnumProto::U2S_NMID_Chat, ChatSendVO{mode, text});
    }

    // Picks the chat frames out of everything written to the server and decodes them. The result
    // covers the whole life of the client, so a second line is found at index 1 and counts add up
    // over a test.
    std::vector<protocol::U2Channel_Chat> linesSent() const {
        std::vector<protocol::U2Channel_Chat> lines;
        for (const auto& frame : chat.sent()) {
            if (frame.id == CHAT_OUT) {
                protocol::U2Channel_Chat sent;
                EXPECT_TRUE(vexar::ProtoCodec::decode(frame.payload, sent).ok());
                lines.push_back(sent);
            }
        }
        return lines;
    }

    // The list hands out a pointer to the stored shared pointer, or null when it has no such item.
    // Both cases become one shared pointer that a test can compare with null.
    static std::shared_ptr<ChatVO> rowOf(const platform::ListCollection& list, std::int32_t index) {
        const auto* row = list.itemAs<std::shared_ptr<ChatVO>>(index);
        return row ? *row : nullptr;
    }

    static std::vector<std::string> contents(const platform::ListCollection& list) {
        std::vector<std::string> texts;
        for (std::int32_t index = 0; index < list.length(); ++index) {
            texts.push_back(rowOf(list, index)->content);
        }
        return texts;
    }

    // Counts only since the last forget(), as the event list is cleared there.
    std::int32_t count(const std::string& type) const {
        return static_cast<std::int32_t>(std::count(chat.events().begin(), chat.events().end(), type));
    }

    ChatClient chat;
};

TEST_F(ChatCommandsTest, TheFirstLineGoesOutAtOnceWithoutAWaitWindowWithItsChannel) {
    say(4, "guild up");
    const auto sent = linesSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].nmode(), 4);
    EXPECT_EQ(sent[0].strcontent(), "guild up");
    // The send time is kept as a double holding the clock's milliseconds, and the next line's wait
    // is measured against it.
    EXPECT_EQ(chat.selfModel()->lastChatTime, static_cast<double>(chat.client.clock.nowMs()));
    EXPECT_TRUE(chat.events().empty()) << "no wait window, no alert";
}

TEST_F(ChatCommandsTest, LinesFiveSecondsApartGoOutAndARefusalDoesNotRestartTheWait) {
    say(1, "one");
    // One millisecond short of the wait, so the line is refused with an alert and nothing is
    // written.
    chat.client.clock.advance(4999);
    say(1, "too soon");
    EXPECT_EQ(linesSent().size(), 1u);
    EXPECT_EQ(chat.alerts(), std::vector<std::string>{TOO_FAST});

    // This brings the clock to exactly 5000 ms after "one", which is enough. Had the refusal at
    // 4999 stored a new time, only 1 ms would have passed and "two" would be refused as well.
    chat.client.clock.advance(1);
    say(1, "two");
    const auto sent = linesSent();
    ASSERT_EQ(sent.size(), 2u) << "5000 ms after the first line, the refused one in between";
    EXPECT_EQ(sent[1].strcontent(), "two");
    EXPECT_EQ(chat.alerts().size(), 1u);
}

TEST_F(ChatCommandsTest, TheFirstLineAfterAReturnToTheLoginScreenIsNeverThrottled) {
    say(1, "before");
    // The clock does not move between the two lines, so the second passes only because quitting
    // resets the time of the last one.
    chat.selfModel()->quitGame();
    say(1, "after");
    EXPECT_EQ(linesSent().size(), 2u);
    EXPECT_TRUE(chat.alerts().empty());
}

TEST_F(ChatCommandsTest, TheWordFilterMasksEveryMatchBeforeTheLineGoesOut) {
    say(1, "you IDIOT, spammmer of badwords");
    const auto sent = linesSent();
    ASSERT_EQ(sent.size(), 1u);
    // Each match becomes two asterisks whatever its length, and case does not matter. Matching
    // also works inside a word: "badwords" keeps its final s and goes out as "**s".
    EXPECT_EQ(sent[0].strcontent(), "you **, ** of **s");
}

TEST_F(ChatCommandsTest, EachChannelFilesItsLinesInItsOwnListUnderItsName) {
    struct Case {
        std::int32_t mode;
        // A pointer to a member, so each row of the table can name the list it expects and the
        // loop reads it from the one model.
        const platform::ListCollection vexar::SelfModel::*list;
        const char* shownName;
    };
    // Modes 1 and 3 share the world list. Modes 3 and 2 replace the talker's name with a fixed
    // one, while 1 and 4 show the name that was sent.
    const Case cases[] = {
        {1, &vexar::SelfModel::lstChatWorld, "Wingman"},
        {3, &vexar::SelfModel::lstChatWorld, "Game Master"},
        {4, &vexar::SelfModel::lstChatGuild, "Wingman"},
        {2, &vexar::SelfModel::lstChatSys, "System Announcement"},
    };
    auto& self = *chat.selfModel();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.mode);
        const std::string text = "line of channel " + std::to_string(row.mode);
        chat.deliver(CHAT_IN, line(row.mode, text));
        // New lines go on top, so the line just delivered is at index 0 even when its list already
        // holds another.
        const auto filed = rowOf(self.*row.list, 0);
        ASSERT_NE(filed, nullptr);
        EXPECT_EQ(filed->content, text);
        EXPECT_EQ(filed->talkerName, row.shownName);
        EXPECT_EQ(filed->model, row.mode);
        // The sender's id and the guild data are kept for all four modes, also where the shown
        // name is replaced.
        EXPECT_EQ(filed->dbID, OTHER_ID);
        EXPECT_EQ(filed->snsid, "sns-Wingman");
        EXPECT_EQ(filed->guidName, "Iron Wolves");
        EXPECT_EQ(filed->guiddbid, 77);
    }
    EXPECT_EQ(self.lstChatWorld.length(), 2);
    EXPECT_EQ(self.lstChatGuild.length(), 1);
    EXPECT_EQ(self.lstChatSys.length(), 1);
    EXPECT_EQ(chat.marquee(), std::vector<std::string>{"line of channel 2"})
        << "only the system line scrolls";
    EXPECT_EQ(count(EnumEventType::UPDATE_CHAT.name()), 0) << "lines of others change the lists silently";
}

TEST_F(ChatCommandsTest, ALineOfNoKnownChannelIsDropped) {
    // 0 and 5 lie just outside the known modes 1 to 4. The lines carry the player's own id, so one
    // that was not dropped early would also raise UPDATE_CHAT and fail the last check.
    for (const std::int32_t mode : {0, 5, -1}) {
        chat.deliver(CHAT_IN, line(mode, "lost", "Commander", OWN_ID));
    }
    const auto& self = *chat.selfModel();
    EXPECT_EQ(self.lstChatWorld.length() + self.lstChatGuild.length() + self.lstChatSys.length(), 0);
    EXPECT_TRUE(chat.events().empty());
}

TEST_F(ChatCommandsTest, AListFedLineByLineKeepsItsNewest41Rows) {
    auto& self = *chat.selfModel();
    // Stops one step before the limit takes effect, so that the next two lines show the list first
    // growing and then staying the same.
    for (int index = 1; index <= 40; ++index) {
        chat.deliver(CHAT_IN, line(1, "line " + std::to_string(index)));
    }
    ASSERT_EQ(self.lstChatWorld.length(), 40);
    chat.deliver(CHAT_IN, line(1, "line 41"));
    EXPECT_EQ(self.lstChatWorld.length(), 41) << "40 rows grow to 41";
    chat.deliver(CHAT_IN, line(1, "line 42"));
    EXPECT_EQ(self.lstChatWorld.length(), 41) << "41 rows stay 41";
    EXPECT_EQ(rowOf(self.lstChatWorld, 0)->content, "line 42");
    EXPECT_EQ(rowOf(self.lstChatWorld, 40)->content, "line 2") << "the oldest row went";
}

TEST_F(ChatCommandsTest, ThePlayersOwnLineRaisesUpdateChatAndOnlyAWorldLineCountsAsSent) {
    auto& self = *chat.selfModel();
    // A starting value other than zero shows that the counter is moved on from where it was.
    self.chatCount = 3;
    chat.deliver(CHAT_IN, line(4, "own guild line", "Commander", OWN_ID));
    EXPECT_EQ(count(EnumEventType::UPDATE_CHAT.name()), 1);
    EXPECT_EQ(self.chatCount, 3);
    chat.deliver(CHAT_IN, line(1, "own world line", "Commander", OWN_ID));
    // The events are not cleared in between, so this is the guild line's event plus the world
    // line's.
    EXPECT_EQ(count(EnumEventType::UPDATE_CHAT.name()), 2);
    EXPECT_EQ(self.chatCount, 4);
}

// Builds a guild history whose records are numbered from 1 in sending order. A result of 0 is
// accepted by the client; the refused case uses another value.
protocol::Channel2U_GuildChatRec history(std::int32_t result, int records) {
    protocol::Channel2U_GuildChatRec message;
    message.set_nret(result);
    message.set_nguilddbid(77);
    for (int index = 1; index <= records; ++index) {
        auto* record = message.add_vrec();
        record->set_strname("member " + std::to_string(index));
        record->set_strtxt("old " + std::to_string(index));
    }
    return message;
}

TEST_F(ChatCommandsTest, TheGuildHistoryReplacesTheGuildListWholeWithTheLastRecordOnTop) {
    auto& self = *chat.selfModel();
    // A row that must disappear: if the history were added to the list, the length below would be
    // 61.
    chat.deliver(CHAT_IN, line(4, "before the history"));
    chat.deliver(GUILD_HISTORY, history(0, 60));
    ASSERT_EQ(self.lstChatGuild.length(), 60) << "no row limit for the history";
    const auto top = rowOf(self.lstChatGuild, 0);
    EXPECT_EQ(top->content, "old 60");
    EXPECT_EQ(top->talkerName, "member 60");
    EXPECT_EQ(top->model, 4);
    // The records are put on top one after the other, so the first one sent ends up at the bottom.
    EXPECT_EQ(rowOf(self.lstChatGuild, 59)->content, "old 1");
    // Each record raises its own UPDATE_CHAT, although none of them comes from the player.
    EXPECT_EQ(count(EnumEventType::UPDATE_CHAT.name()), 60);

    chat.deliver(CHAT_IN, line(4, "after the history"));
    // A list above the limit is not cut back to 41: one row is removed for each line added, so 60
    // stays 60.
    EXPECT_EQ(self.lstChatGuild.length(), 60) << "each later line takes one row and adds one";
    EXPECT_EQ(rowOf(self.lstChatGuild, 0)->content, "after the history");
}

TEST_F(ChatCommandsTest, AnEmptyHistoryEmptiesTheGuildListAndARefusedOneLeavesIt) {
    auto& self = *chat.selfModel();
    chat.deliver(CHAT_IN, line(4, "kept"));
    // The refused message carries three records all the same, to show that the result is checked
    // before the list is touched.
    chat.deliver(GUILD_HISTORY, history(12, 3));
    EXPECT_EQ(contents(self.lstChatGuild), std::vector<std::string>{"kept"});
    // The error code is raised first and the alert follows from it, so the order is part of the
    // check.
    EXPECT_EQ(chat.events(),
              (std::vector<std::string>{EnumEventType::ERROR_CODE.name(), EnumEventType::SHOW_ALERT.name()}));

    chat.forget();
    // Success without records still clears the list, and as the events come one per record, none
    // is raised.
    chat.deliver(GUILD_HISTORY, history(0, 0));
    EXPECT_EQ(self.lstChatGuild.length(), 0);
    EXPECT_TRUE(chat.events().empty());
}

} // namespace
} // namespace chattest
