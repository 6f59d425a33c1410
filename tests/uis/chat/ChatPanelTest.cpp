// The chat panel on its own: its tabs with and without the guild, what each tab shows, the free
// counter and the price, the send click by tab, folding and unfolding, and its rows.
#include "uis/chat/ChatPanel.h"

#include "commands/chat/ChatClient.h"
#include "common/ClickVO.h"
#include "enums/EnumChatModel.h"
#include "global/GlobalConfig.h"
#include "models/vo/ChatVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "support/ChildPath.h"
#include "uis/chat/ChatItemRenderer.h"

#include <gtest/gtest.h>

namespace chattest {
namespace {

using testsupport::childAs;
using vexar::ChatPanel;
using vexar::ChatSendVO;

// The fixture runs the panel without mediator or server: the three collections stand for the
// chat's channels, and each send click is collected in sends. Folding moves the content and the
// tab bar between two clips, so the helpers look the parts up anew through holder() on each call.
class ChatPanelTest : public testing::Test {
protected:
    ChatPanelTest() {
        // The panel raises one signal for its clicks. A value that is no click, or a click other
        // than send, gives null here and is not recorded.
        panel->addSignalListener(ChatPanel::CLICK, [this](const std::any& value) {
            const auto click = vexar::ClickVO::of(value);
            if (const auto* data = click ? click->as(ChatPanel::CLICK_SEND) : nullptr) {
                sends.push_back(*data);
            }
        });
        // The panel gets the same collection objects the tests hold, so a test can add lines later
        // and can tell which list is shown by comparing pointers. A count of 0 means that no free
        // line has been used.
        panel->setData({.world = world, .guild = guild, .sys = sys, .count = 0});
    }

    // The parts, wherever folding has put them.
    std::string holder() const { return panel->isUnfolded() ? "mc_chat_hide" : "mc_chat_show"; }
    std::shared_ptr<platform::TabBar> tabBar() const {
        return childAs<platform::TabBar>(panel, holder() + ".mcchannel.channel.tabbar");
    }
    std::shared_ptr<platform::Sprite> content() const {
        return childAs<platform::Sprite>(panel, holder() + ".chat.content");
    }
    template <typename T> std::shared_ptr<T> input(const std::string& name) const {
        return childAs<T>(content(), "spr_chat_input." + name);
    }
    std::shared_ptr<platform::List> list() const { return childAs<platform::List>(content(), "list"); }
    std::shared_ptr<platform::MovieClip> clip(const char* name) const {
        return childAs<platform::MovieClip>(panel, name);
    }

    // What an index means depends on the guild tab: with it 0, 1 and 2 are world, guild and
    // system; without it 1 is system.
    void select(int index) { tabBar()->setSelectedIndex(index); }
    void press(const char* button) { chat.tap(*childAs<platform::DisplayObject>(panel, button)); }
    // Runs long enough for the fold or unfold clip to reach its end, which is when isUnfolded()
    // and with it holder() change.
    void playOut() { chat.advance(1000); }
    // The path is built at the moment of the press, since it differs between the folded and the
    // unfolded panel. The temporary string lives until press() returns.
    void pressSend() { press((holder() + ".chat.content.spr_chat_input.btnsend").c_str()); }

    // Declared before the panel, so the client is there when the panel is built and is destroyed
    // after it.
    ChatClient chat;
    std::shared_ptr<ChatPanel> panel = std::make_shared<ChatPanel>();
    std::shared_ptr<platform::ListCollection> world = std::make_shared<platform::ListCollection>();
    std::shared_ptr<platform::ListCollection> guild = std::make_shared<platform::ListCollection>();
    std::shared_ptr<platform::ListCollection> sys = std::make_shared<platform::ListCollection>();
    std::vector<ChatSendVO> sends;
};

TEST_F(ChatPanelTest, TheGuildTabComesBetweenWorldAndSystemAndGoesAgain) {
    ASSERT_TRUE(tabBar());
    EXPECT_EQ(tabBar()->numTabs(), 3) << "built with the guild tab";
    EXPECT_EQ(tabBar()->selectedIndex(), 0);
    EXPECT_EQ(tabBar()->gap(), -20);

    panel->setHasGuild(false);
    EXPECT_EQ(tabBar()->numTabs(), 2);
    EXPECT_FALSE(panel->hasGuildTab());
    panel->setHasGuild(false);
    EXPECT_EQ(tabBar()->numTabs(), 2) << "the same state again changes nothing";

    // The system tab is selected at index 1 before the guild tab comes in front of it. The
    // selection has to move to index 2, or the player would suddenly read the guild's lines.
    select(1);
    EXPECT_EQ(list()->dataProvider(), sys) << "without a guild the system tab is index 1";
    panel->setHasGuild(true);
    EXPECT_EQ(tabBar()->numTabs(), 3);
    EXPECT_EQ(list()->dataProvider(), sys) << "the system tab stays selected behind the new guild tab";
    EXPECT_EQ(tabBar()->selectedIndex(), 2);
    panel->setHasGuild(true);
    EXPECT_EQ(tabBar()->numTabs(), 3);

    // Now the selected tab itself goes. The index stays at 1, where the system tab has moved up,
    // so the list must change and the input must hide with it.
    select(1);
    EXPECT_EQ(list()->dataProvider(), guild);
    panel->setHasGuild(false);
    EXPECT_EQ(list()->dataProvider(), sys)
        << "leaving the guild on its tab shows the tab that took its place";
    EXPECT_FALSE(input<platform::TextInput>("txtchat")->visible());
}

TEST_F(ChatPanelTest, EachTabShowsItsListAndOnlyTheWritableOnesTheInput) {
    struct Case {
        bool withGuild;
        int index;
        std::shared_ptr<platform::ListCollection> shown;
        bool writable;
    };
    // The first row of the shorter tab set follows directly on the system tab of the longer one,
    // so the change is also made from an index that no longer exists.
    const Case cases[] = {
        {true, 0, world, true},  {true, 1, guild, true}, {true, 2, sys, false},
        {false, 0, world, true}, {false, 1, sys, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.withGuild) + " tab " + std::to_string(row.index));
        // The guild state is set before the selection, because the row's index counts in the tab
        // set it names.
        panel->setHasGuild(row.withGuild);
        select(row.index);
        EXPECT_EQ(list()->dataProvider(), row.shown);
        EXPECT_EQ(input<platform::TextInput>("txtchat")->visible(), row.writable);
        EXPECT_EQ(input<platform::Button>("btnsend")->enabled(), row.writable);
    }
}

TEST_F(ChatPanelTest, TheInputTakes250CharactersInTheEuropeanLanguages) {
    const auto txtchat = input<platform::TextInput>("txtchat");
    ASSERT_TRUE(txtchat);
    EXPECT_EQ(txtchat->maxChars(), 250);
    EXPECT_EQ(txtchat->textDisplay().fontName(), "Arial");
    EXPECT_EQ(txtchat->textDisplay().fontSize(), 18);
    EXPECT_EQ(txtchat->textDisplay().colour(), 0xFFFFFFu);
    // 300 characters go in at once and 250 stay: a text that is too long is cut, not refused.
    txtchat->insertText(std::string(300, 'a'));
    EXPECT_EQ(txtchat->length(), 250);
}

TEST_F(ChatPanelTest, TheWorldTabCountsTheFreeLinesDownAndThenShowsThePrice) {
    const auto free = input<platform::TextField>("txtfree");
    const auto price = input<platform::Sprite>("price");
    ASSERT_TRUE(free && price);
    // There are ten free lines a count: 9 used leaves "Free 1 time(s)", and from 10 on the price
    // of 5 takes the counter's place.
    panel->updateCount(9);
    EXPECT_TRUE(free->visible());
    EXPECT_FALSE(price->visible());
    EXPECT_EQ(free->text(), "Free 1 time(s)");
    for (const std::int32_t count : {10, 11}) {
        panel->updateCount(count);
        EXPECT_FALSE(free->visible()) << count;
        EXPECT_TRUE(price->visible()) << count;
        EXPECT_EQ(childAs<platform::TextField>(price, "txtnum")->text(), "5");
    }
    EXPECT_FALSE(price->touchable());
}

TEST_F(ChatPanelTest, NeitherCounterNorPriceShowsOnTheGuildAndSystemTabs) {
    const auto free = input<platform::TextField>("txtfree");
    const auto price = input<platform::Sprite>("price");
    for (const int index : {1, 2}) {
        select(index);
        // On the world tab 3 would show the counter and 12 the price, so both parts are tested as
        // hidden on the other tabs.
        for (const std::int32_t count : {3, 12}) {
            panel->updateCount(count);
            EXPECT_FALSE(free->visible()) << index << " " << count;
            EXPECT_FALSE(price->visible()) << index << " " << count;
        }
    }
    // The last count, 12, came in while another tab was open. It is kept, and selecting the world
    // tab shows the price without a new updateCount().
    select(0);
    EXPECT_TRUE(price->visible()) << "the world tab shows the price for the count kept";
}

TEST_F(ChatPanelTest, SendRaisesTheTextAsTypedWithTheChannelOfTheTab) {
    chat.addHost()->addChild(panel);
    // The panel is unfolded first, so that the send button is pressed in the clip the player
    // writes in.
    press("mc_chat_show.btnchatshow");
    playOut();
    const auto txtchat = input<platform::TextInput>("txtchat");
    txtchat->setText("  ");
    pressSend();
    select(1);
    txtchat->setText("to the guild");
    pressSend();
    // The guild goes while its tab is selected, which leaves the system tab open; the world tab
    // has to be selected again before the empty text is sent.
    panel->setHasGuild(false);
    select(0);
    txtchat->setText("");
    pressSend();

    ASSERT_EQ(sends.size(), 3u);
    EXPECT_EQ(sends[0].mode, vexar::EnumChatModel::chatmode_public);
    EXPECT_EQ(sends[0].txt, "  ");
    EXPECT_EQ(sends[1].mode, vexar::EnumChatModel::chatmode_guild);
    EXPECT_EQ(sends[1].txt, "to the guild");
    EXPECT_EQ(sends[2].txt, "") << "the mediator decides what an empty text does";
    // Without the guild, index 1 is the system tab. Its send button is disabled, so the tap raises
    // nothing and the typed text is not lost.
    select(1);
    txtchat->setText("nobody hears");
    pressSend();
    EXPECT_EQ(sends.size(), 3u) << "the system tab sends nothing";
    EXPECT_EQ(txtchat->text(), "nobody hears") << "the input keeps what it holds";
}

TEST_F(ChatPanelTest, TheBarUnfoldsIntoThePanelAndAHostChangeFoldsItAgain) {
    auto host = chat.addHost();
    host->addChild(panel);
    const auto show = clip("mc_chat_show");
    const auto hide = clip("mc_chat_hide");
    ASSERT_TRUE(show && hide);
    EXPECT_TRUE(show->visible());
    EXPECT_FALSE(hide->visible());
    EXPECT_EQ(show->x(), -2);
    EXPECT_EQ(show->y(), 593);
    // Kept to compare by identity later: folding must move this same object to the other clip, so
    // that its list and its typed text go along.
    const auto shownContent = content();
    ASSERT_TRUE(shownContent);
    EXPECT_TRUE(shownContent->visible()) << "visible from the start, hidden only by a fold";

    press("mc_chat_show.btnchatshow");
    EXPECT_TRUE(show->isPlaying());
    playOut();
    EXPECT_TRUE(panel->isUnfolded());
    EXPECT_FALSE(show->visible());
    // The clip is wound back after playing, so the next unfolding starts from its first frame.
    EXPECT_EQ(show->currentFrame(), 0);
    EXPECT_TRUE(hide->visible());
    EXPECT_EQ(content(), shownContent) << "the content moved into the unfolded panel";
    EXPECT_TRUE(tabBar()) << "and so did the tab bar";

    // init() stands for the change of host: an unfolded panel plays its folding and then hides the
    // content, while a folded one, as checked further down, plays nothing.
    panel->init();
    EXPECT_TRUE(hide->isPlaying());
    playOut();
    EXPECT_FALSE(panel->isUnfolded());
    EXPECT_TRUE(show->visible());
    EXPECT_EQ(content(), shownContent);
    EXPECT_FALSE(shownContent->visible());

    panel->init();
    EXPECT_FALSE(show->isPlaying()) << "a folded panel stays as it is";
    // There is no playOut() after this press: the content has to be visible as soon as the
    // unfolding starts, not when it ends.
    press("mc_chat_show.btnchatshow");
    EXPECT_TRUE(shownContent->visible()) << "unfolding shows the content again";
}

TEST_F(ChatPanelTest, InTheReviewModeThePanelStaysInvisible) {
    // The flag is global and is read while the panel is being built, so it is set before the panel
    // is made and put back afterwards, or it would reach the tests that follow.
    vexar::GlobalConfig::g_bForAudit = true;
    auto audited = std::make_shared<ChatPanel>();
    EXPECT_FALSE(audited->visible());
    vexar::GlobalConfig::g_bForAudit = false;
    // The flag is already off again here, so the panel stays invisible by what it decided when it
    // was built.
    audited->init();
    EXPECT_FALSE(audited->visible()) << "a host does not show it";
}

// A plain test without the fixture, because it needs a client of another stage size. The clips
// stand at x = -2 on the usual stage, and 88 further left is -90; their height does not change.
TEST(ChatPanelOnTheWideStage, MovesBothClips88PixelsLeft) {
    ChatClient wide({1136, 640});
    const auto panel = std::make_shared<ChatPanel>();
    for (const char* name : {"mc_chat_show", "mc_chat_hide"}) {
        const auto clip = childAs<platform::MovieClip>(panel, name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->x(), -90) << name;
        EXPECT_EQ(clip->y(), 593) << name;
    }
}

TEST_F(ChatPanelTest, RowsShowTheTalkerInTheChannelsColourAndTheLineAsPlainText) {
    const std::pair<std::int32_t, std::uint32_t> colours[] = {
        {1, 0x00FFFF}, {3, 0x00FFFF}, {4, 0xFA54EF}, {2, 0xFFCC00}};
    for (const auto& [mode, colour] : colours) {
        SCOPED_TRACE(mode);
        auto line = std::make_shared<vexar::ChatVO>();
        line->model = mode;
        line->talkerName = "<font color='#FF0000'>Wingman</font>";
        line->content = "a & b <b>bold</b>";
        // unshift() puts the new line in front, so in each round row 0 is the line just made,
        // whatever the earlier rounds left behind it.
        world->unshift(line);
        const auto row = std::dynamic_pointer_cast<vexar::ChatItemRenderer>(list()->rendererAt(0));
        ASSERT_TRUE(row);
        const auto name = childAs<platform::TextField>(row, "spr_chat_item.txtname");
        const auto text = childAs<platform::TextField>(row, "spr_chat_item.txtcontent");
        ASSERT_TRUE(name && text);
        EXPECT_EQ(name->colour(), colour);
        // The name is compared with its tags still in it, and with markup off: a player called
        // "<font ...>" cannot choose the colour of his own name.
        EXPECT_EQ(name->text(), line->talkerName);
        EXPECT_FALSE(name->markup()) << "a name never reads as markup";
        EXPECT_FALSE(text->markup());
        EXPECT_EQ(text->text(), line->content);
    }
}

TEST_F(ChatPanelTest, ALongLineMakesATallerRow) {
    auto shortLine = std::make_shared<vexar::ChatVO>();
    shortLine->content = "hi";
    auto longLine = std::make_shared<vexar::ChatVO>();
    // 400 wide letters without a space have to break over several lines. The margin of 20 below
    // asks for clearly more height, not for a difference from rounding.
    longLine->content = std::string(400, 'w');
    world->push(shortLine);
    world->push(longLine);
    const auto first = list()->rendererAt(0);
    const auto second = list()->rendererAt(1);
    ASSERT_TRUE(first && second);
    EXPECT_GT(second->rowHeight(), first->rowHeight() + 20);
    EXPECT_GE(second->y(), first->y() + first->rowHeight()) << "rows follow each other without overlap";
}

TEST_F(ChatPanelTest, DisposingThePanelLetsGoOfItsList) {
    // Held before the panel is disposed, so the list can still be asked afterwards. The
    // collections belong to the fixture as well and live on, so the list must drop its link to
    // them.
    const auto shown = list();
    panel->dispose();
    EXPECT_EQ(shown->dataProvider(), nullptr);
}

} // namespace
} // namespace chattest
