// The chat panel's mediator in the whole client: the panel shows the player's chat lists from
// each hosting on, the return of the player's own line empties the input and moves the counter
// on, membership changes add and take away the guild tab, and only a send with text asks for a
// line to go out.
#include "commands/chat/ChatClient.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/SelfModel.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Container.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "protocol/chat.pb.h"
#include "support/ChildPath.h"
#include "uis/chat/ChatPanel.h"

#include <gtest/gtest.h>

namespace chattest {
namespace {

using testsupport::childAs;
using vexar::EnumEventType;

// CHAT_IN is the id the tests deliver chat lines under; linesSent counts sent frames with
// CHAT_OUT.
constexpr std::uint16_t CHAT_IN = 20484;
constexpr std::uint16_t CHAT_OUT = 20483;

// Each test assigns panel before it uses the look-up helpers, because they all start from it. chat
// is declared first since host is initialised by calling it.
class ChatPanelMediatorTest : public testing::Test {
protected:
    // The folded and the unfolded panel keep their controls under different children. The helpers
    // resolve their path anew on each call, so a control fetched before a fold belongs to the
    // other half afterwards.
    std::string holder() const { return panel->isUnfolded() ? "mc_chat_hide" : "mc_chat_show"; }
    std::shared_ptr<platform::Sprite> content() const {
        return childAs<platform::Sprite>(panel, holder() + ".chat.content");
    }
    std::shared_ptr<platform::TabBar> tabBar() const {
        return childAs<platform::TabBar>(panel, holder() + ".mcchannel.channel.tabbar");
    }
    std::shared_ptr<platform::TextInput> txtchat() const {
        return childAs<platform::TextInput>(content(), "spr_chat_input.txtchat");
    }
    std::shared_ptr<platform::TextField> txtfree() const {
        return childAs<platform::TextField>(content(), "spr_chat_input.txtfree");
    }
    std::shared_ptr<platform::List> list() const { return childAs<platform::List>(content(), "list"); }

    void raise(const platform::EventKey<platform::NoData>& key) {
        chat.client.container()->dispatcher().dispatch(key);
    }
    // Counts over all frames sent since the client was made, so a second send in the same test
    // adds to the first one's number.
    std::size_t linesSent() const {
        const auto frames = chat.sent();
        return static_cast<std::size_t>(std::count_if(
            frames.begin(), frames.end(), [](const auto& frame) { return frame.id == CHAT_OUT; }));
    }
    // Needs an unfolded or folded panel that is already hosted: text and button are both looked up
    // below the half that shows now.
    void send(const std::string& text) {
        txtchat()->setText(text);
        chat.tap(*childAs<platform::DisplayObject>(content(), "spr_chat_input.btnsend"));
    }
    // Works from the folded state only, as the button is looked up below mc_chat_show. The clock
    // then runs on before the test looks up controls below the other half.
    void unfold() {
        chat.tap(*childAs<platform::DisplayObject>(panel, "mc_chat_show.btnchatshow"));
        chat.advance(1000);
    }

    ChatClient chat;
    std::shared_ptr<platform::Sprite> host = chat.addHost();
    std::shared_ptr<vexar::ChatPanel> panel;
};

TEST_F(ChatPanelMediatorTest, AHostedPanelShowsThePlayersListsAndCount) {
    // Count and line are set before hosting, so what the panel shows at first can't come from an
    // event it heard. Ten lines are free: 10 - 4 leaves the 6 in the text.
    chat.selfModel()->chatCount = 4;
    chat.deliver(CHAT_IN, line(1, "already there"));
    panel = chat.hostPanel(*host);
    const auto shown = list()->dataProvider();
    ASSERT_TRUE(shown);
    // Compares addresses: the list must show the model's own list object, not a copy, or the line
    // delivered next would not reach it.
    EXPECT_EQ(shown.get(), &chat.selfModel()->lstChatWorld);
    EXPECT_EQ(txtfree()->text(), "Free 6 time(s)");

    chat.deliver(CHAT_IN, line(1, "new line"));
    EXPECT_EQ(list()->dataProvider()->length(), 2) << "the list follows the model's list by itself";
    EXPECT_TRUE(list()->rendererAt(0)) << "the new line has its row";
}

TEST_F(ChatPanelMediatorTest, TheReturnOfTheOwnLineEmptiesTheInputAndMovesTheCounterOn) {
    panel = chat.hostPanel(*host);
    unfold();
    send("hello");
    EXPECT_EQ(linesSent(), 1u);
    EXPECT_EQ(txtchat()->text(), "hello") << "kept until the server relays it";

    // Same channel but another sender's id. Only a line with the player's own id may empty the
    // input, or other people's chat would wipe what is being typed.
    chat.deliver(CHAT_IN, line(1, "someone else", "Wingman", OTHER_ID));
    EXPECT_EQ(txtchat()->text(), "hello");
    chat.deliver(CHAT_IN, line(1, "hello", "Commander", OWN_ID));
    EXPECT_EQ(txtchat()->text(), "");
    // The one own line raises the count from 0 to 1, so 10 - 1 = 9 are left.
    EXPECT_EQ(txtfree()->text(), "Free 9 time(s)");
}

TEST_F(ChatPanelMediatorTest, AnEmptySendAsksForNothingButSpacesGoOut) {
    panel = chat.hostPanel(*host);
    unfold();
    send("");
    EXPECT_EQ(linesSent(), 0u);
    // Text isn't trimmed before the check, so three spaces count as text. The total of 1 also
    // shows that the empty send added nothing.
    send("   ");
    EXPECT_EQ(linesSent(), 1u);
}

TEST_F(ChatPanelMediatorTest, TheGuildTabFollowsTheMembership) {
    panel = chat.hostPanel(*host);
    // Fixes the starting point at two tabs, so that the third one can only come from the event
    // below.
    panel->setHasGuild(false);
    chat.guildModel()->userGuildVO = std::make_shared<vexar::UserGuildVO>();
    raise(EnumEventType::UPDATE_HAS_GUILD);
    EXPECT_EQ(tabBar()->numTabs(), 3);
    raise(EnumEventType::UPDATE_HAS_GUILD);
    EXPECT_EQ(tabBar()->numTabs(), 3) << "the same membership again changes nothing";
    chat.guildModel()->quitGuild();
    raise(EnumEventType::UPDATE_HAS_GUILD);
    EXPECT_EQ(tabBar()->numTabs(), 2);
}

TEST_F(ChatPanelMediatorTest, APanelMovedToAnotherHostIsSetUpThereAndTheOldHostLetsGo) {
    panel = chat.hostPanel(*host);
    unfold();
    const auto guildWindow = chat.addHost();
    EXPECT_EQ(chat.hostPanel(*guildWindow), panel) << "the cached panel";
    chat.advance(1000);
    EXPECT_FALSE(panel->isUnfolded()) << "every host change folds it";
    EXPECT_EQ(panel->parent(), guildWindow.get());

    // The tenth line uses up the free ones: 10 - 10 = 0, so the free text gives way to the price.
    // The panel is folded by now, and content() therefore looks below mc_chat_show.
    chat.selfModel()->chatCount = 10;
    raise(EnumEventType::UPDATE_CHAT);
    EXPECT_FALSE(txtfree()->visible()) << "the moved panel still hears the chat";
    EXPECT_TRUE(childAs<platform::Sprite>(content(), "spr_chat_input.price")->visible());

    // Without a parent the panel still owns its children, so the input can be read; the event must
    // leave its text as it is.
    panel->removeFromParent();
    txtchat()->setText("kept");
    raise(EnumEventType::UPDATE_CHAT);
    EXPECT_EQ(txtchat()->text(), "kept") << "a detached panel is left alone";
}

} // namespace
} // namespace chattest
