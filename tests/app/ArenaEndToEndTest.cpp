// The arena end to end: the desktop edition logged in to the sandbox at level 12, the city's arena
// button opening the arena with the sandbox's rank and three challengers, a challenge played
// through to its win window, whose continue button leads back through the city into a running
// cooldown, the cooldown cleared, the opponents changed and challenges bought once none are left;
// the window is drawn off screen.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/ArenaModel.h"
#include "models/MailModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/MailVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "services/ids/FightIds.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "uis/arena/ArenaWnd.h"
#include "uis/arena/TitleUpgradeWnd.h"
#include "uis/arena/TopTenWnd.h"
#include "uis/mail/MailBoxWnd.h"
#include "uis/mail/MailReadWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::ArenaWnd;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// The fixture drives the real client by taps and reads its windows back. Only the two records at
// its end are kept between steps, and listeners fill both; every other helper looks the display
// objects or models up afresh on each call, so it can be polled inside runUntil while windows
// open, close and refill.
class ArenaEndToEndTest : public apptest::SandboxClientTest {
protected:
    // Both listeners capture the fixture itself and do nothing but record, so the tests can wait
    // for a fight's end and check the order of openings afterwards.
    void listen(platform::Container& container) override {
        container.dispatcher().addEventListener(EnumProto::U2CHANEL_NMID_ShowFightOver.name(),
                                                [this](const platform::Event&) { ++fightsOver; });
        // Each name is copied into its lambda, because the loop's string is gone when the event
        // arrives.
        for (const std::string name : {EnumEventType::SHOW_CITY.name(), EnumEventType::SHOW_ARENA.name()}) {
            container.dispatcher().addEventListener(name, [this, name](const platform::Event&) { heard.push_back(name); });
        }
    }

    // An empty string stands for a field that is not shown, for an object that is no text field
    // and for a field without text, so comparing with a real text also waits for the field to
    // appear.
    std::string text(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        return field ? field->text() : "";
    }
    // The caption is read from the button's up skin, since it is a child of the skin named
    // "txtname" and not a property of the button. A missing button or caption gives an empty
    // string.
    std::string funcCaption() const {
        const auto button = std::dynamic_pointer_cast<platform::Button>(shown("btnfunc"));
        const auto caption =
            button ? testsupport::childAs<platform::TextField>(button->upSkin(), "txtname") : nullptr;
        return caption ? caption->text() : "";
    }
    // A cached window alone proves nothing: it also has to be on a stage and visible to count as
    // open.
    bool arenaShown() const {
        const auto window = vexar::cachedWindow<ArenaWnd>();
        return window && window->stage() && window->visible();
    }
    // Counts over the whole log, so the numbers are totals since the log began. The id is matched
    // as a prefix, so it must be given in full: "422" would count 4220, 4225 and 4229 together.
    std::size_t requestsOf(std::string_view id) const {
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    // The function button's confirmation taken with its OK.
    void confirmFunction() {
        tap(shown("btnfunc"));
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on to its own next wait.
        ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; }));
        tap(shown("btnok"));
    }

    // The city's arena button, then the arena with the sandbox's rank information.
    void openArena() {
        // The menu button is tapped only when the arena button is not already on view.
        if (!shown("btnarena")) {
            tap(shown("btnmenu"));
        }
        ASSERT_TRUE(runUntil([this] { return shown("btnarena") != nullptr; }));
        tap(shown("btnarena"));
        // The window can be open before its texts are filled, so the wait also asks for the third
        // challenger and the rank. Tests may read the other texts right after this.
        ASSERT_TRUE(runUntil(
            [this] { return arenaShown() && text("txtname3") == "Mira Sol" && text("txtrank") == "412"; }));
    }
    // The list position of the arena reward mail, or -1.
    std::int32_t rewardMailIndex() const {
        // The list is held in a local so that both iterators belong to the same sequence. The
        // signed result lets callers wait for the mail with ">= 0" and for its removal with "< 0".
        const auto mails = client->find<vexar::MailModel>()->mails();
        const auto found = std::ranges::find_if(
            mails, [](const auto& mail) { return mail->id == vexar::MailModel::MAIL_ARENA; });
        return found == mails.end() ? -1 : static_cast<std::int32_t>(found - mails.begin());
    }

    // A text of the top-ten dialog, wherever the view manager put it.
    std::string topTenText(std::string_view name) const {
        // The search for the dialog starts at the arena's stage, as the dialog need not be a child
        // of the arena window. The text is then looked up below the dialog alone, because both
        // windows use names such as "txtname1".
        const auto arena = vexar::cachedWindow<ArenaWnd>();
        const platform::Stage* stage = arena ? arena->stage() : nullptr;
        const auto dialog = stage ? topTen(*stage) : nullptr;
        const auto field =
            dialog ? std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(dialog, name))
                   : nullptr;
        return field ? field->text() : "";
    }
    // Searches depth first and returns the first top-ten window at any depth, or null. Visibility
    // is not checked here; topTenText asks for a visible text.
    static std::shared_ptr<platform::DisplayObject> topTen(const platform::DisplayObject& root) {
        const auto* container = root.asContainer();
        if (!container) {
            return nullptr;
        }
        for (const auto& child : container->children()) {
            if (std::dynamic_pointer_cast<vexar::TopTenWnd>(child)) {
                return child;
            }
            if (auto found = topTen(*child)) {
                return found;
            }
        }
        return nullptr;
    }

    // Counts fight-over events and is not reset, so a test with a second fight would have to wait
    // for 2.
    int fightsOver = 0;
    // The city's and the arena's openings, in order.
    std::vector<std::string> heard;
};

// The steps build on one another and cannot be reordered: the fight spends a challenge and starts
// the cooldown, clearing it turns the function button to "Change", and only with no challenges
// left does the same button sell new ones.
TEST_F(ArenaEndToEndTest, ChallengeThenClearTheCooldownChangeOpponentsAndBuyChallenges) {
    logIn();
    openArena();
    EXPECT_EQ(text("txtrank"), "412");
    EXPECT_EQ(text("txtcount"), "5/5");
    EXPECT_EQ(text("txttitle"), "Captain") << "the sample player's title";
    // The expected power is computed from the player's model, so a change of the sample troops
    // does not break this line.
    EXPECT_EQ(text("txtpower"), std::to_string(client->find<vexar::SelfModel>()->playerVO->getTroopPower()));
    EXPECT_EQ(text("txtname1"), "Kestrel");
    EXPECT_EQ(text("txtname2"), "Vanta <b>Ro</b>") << "a name is shown as sent, not read as markup";
    EXPECT_EQ(funcCaption(), "Change");
    runFor(100);
    const auto picture = screenshot("arena.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 8u);
    // The numbers are left, top, width and height, then the colour and its tolerance. The header's
    // 880 by 96 pixels make 84480, of which just under a quarter must have the colour, leaving
    // room for what is drawn over it.
    EXPECT_GT(testsupport::countNear(*picture, 40, 80, 880, 96, 0x1A1030, 30), 20000) << "the header";
    EXPECT_GT(testsupport::countNear(*picture, 60, 190, 870, 250, 0x22143A, 30), 60000)
        << "the challengers' cards";
    EXPECT_GT(testsupport::countNear(*picture, 760, 548, 130, 50, 0xC2185B, 40), 500)
        << "the function button";
    EXPECT_GT(testsupport::countNear(*picture, 125, 450, 130, 50, 0x2874A6, 40), 500)
        << "the first challenge button";
    EXPECT_GT(testsupport::countNear(*picture, 725, 450, 130, 50, 0x2874A6, 40), 500)
        << "the third challenge button";

    tap(shown("btnchallenge1"));
    ASSERT_TRUE(runUntil([this] { return fightsOver == 1; })) << "the challenge's fight plays to its end";
    const auto player = client->find<vexar::SelfModel>()->playerVO;
    // Read after the wait has noticed the fight's end, so it can lie slightly past the moment the
    // cooldown was set. That is why the check below allows 2 seconds: with a reading of 1000,
    // values from 1598 to 1602 pass.
    const double ended = client->find<vexar::PingModel>()->serverTime();
    EXPECT_EQ(client->find<vexar::ArenaModel>()->selfRank, 398);
    EXPECT_EQ(player->pkcount, 4);
    EXPECT_NEAR(static_cast<double>(player->pktime), ended + 600, 2)
        << "the cooldown from the end of the fight";

    ASSERT_TRUE(runUntil([this] { return shown("mc_win_en") && shown("btnmiddle"); }))
        << "the win window with its one continue button";
    // Drops the openings from the way into the arena, so that the search below sees only the way
    // back.
    heard.clear();
    tap(shown("btnmiddle"));
    ASSERT_TRUE(runUntil([this] { return arenaShown() && shown("txtbrief") && text("txtrank") == "398"; }))
        << "the arena again, at the rank the win took from Kestrel";
    EXPECT_EQ(shown("mc_win_en"), nullptr) << "the win window is gone";
    const std::vector<std::string> wayBack{"SHOW_CITY", "SHOW_ARENA"};
    // The two names must be neighbours in this order. City, city, arena passes; arena, city does
    // not.
    EXPECT_FALSE(std::ranges::search(heard, wayBack).empty()) << "through the city into the arena: "
                                                     << testing::PrintToString(heard);
    EXPECT_EQ(text("txtcount"), "4/5");
    EXPECT_EQ(funcCaption(), "Clear CD");
    // Ten minutes were set at the fight's end and some seconds may have passed since, so both the
    // full time and anything in the ninth minute are accepted.
    EXPECT_TRUE(text("txtbrief").starts_with("00:09:") || text("txtbrief") == "00:10:00") << text("txtbrief");

    confirmFunction();
    ASSERT_TRUE(runUntil([this] { return funcCaption() == "Change"; })) << "the cooldown cleared";
    // The pointer was taken before the cooldown was cleared, so this also needs the update to
    // reach that same player object.
    EXPECT_EQ(player->pktime, 0u);
    EXPECT_EQ(requestsOf("4229"), 1u);

    confirmFunction();
    ASSERT_TRUE(runUntil([this] { return text("txtname1") == "Orin Vale"; })) << "other opponents";
    EXPECT_EQ(requestsOf("4225"), 1u);

    // The count is set in the client's model alone and the event makes the window read it again.
    // The caption is checked without a wait, so the window has to update within the dispatch.
    player->pkcount = 0;
    client->dispatcher().dispatch(EnumEventType::UPDATE_CHALLENGEINFO);
    EXPECT_EQ(funcCaption(), "Purchase 5 times");
    confirmFunction();
    ASSERT_TRUE(runUntil([this] { return text("txtcount") == "5/5"; })) << "five challenges bought";
    EXPECT_EQ(client->find<vexar::ArenaModel>()->nbuychallengecount, 1);
    EXPECT_EQ(funcCaption(), "Change");
}

// The reward is found by its mail id rather than by its place, and the same index serves both the
// model's mails and the box's rows, so the two must keep the same order.
TEST_F(ArenaEndToEndTest, TheRewardOfYesterdaysRankIsTakenFromTheMailBoxAndItsMailGoes) {
    logIn();
    openArena();
    tap(shown("btnclose"));
    ASSERT_TRUE(runUntil([this] { return shown("btnmail") != nullptr && !arenaShown(); }))
        << "back in the city";
    // The mail box builds its local mails at most every 30 s.
    runFor(31000);
    tap(shown("btnmail"));
    ASSERT_TRUE(runUntil([this] {
        return vexar::cachedWindow<vexar::MailBoxWnd>() && shown("mail") && rewardMailIndex() >= 0;
    }));
    const auto box = vexar::cachedWindow<vexar::MailBoxWnd>();
    // The reward is dated at the last 22:00 and the salary at the last 05:00 of the sandbox's real
    // time, so which of the two comes first depends on the hour the test runs at.
    const auto mails = client->find<vexar::MailModel>()->mails();
    // Mails of equal time pass in either order.
    EXPECT_TRUE(std::ranges::is_sorted(mails, std::ranges::greater{}, [](const auto& mail) { return mail->time; }))
        << "newest first";
    // The row's renderer may not exist yet when the mail is already in the model, and the tap
    // below needs it.
    ASSERT_TRUE(runUntil([&] { return box->list().rendererAt(rewardMailIndex()) != nullptr; }));
    tap(box->list().rendererAt(rewardMailIndex()));
    const auto reading = vexar::cachedWindow<vexar::MailReadWnd>();
    ASSERT_TRUE(reading && reading->stage());
    ASSERT_EQ(reading->button()->name(), "btnaward");
    tap(reading->button());
    ASSERT_TRUE(runUntil([this] { return rewardMailIndex() < 0; }))
        << "the claim's answer takes the mail away";
    EXPECT_EQ(requestsOf("4179"), 1u);
    EXPECT_TRUE(client->find<vexar::SelfModel>()->playerVO->bAwardPKRank);
    // The arena opened at rank 412 and no fight is played in this test, so the new rank does not
    // come from a win.
    EXPECT_EQ(client->find<vexar::ArenaModel>()->selfRank, 398);
}

TEST_F(ArenaEndToEndTest, ATitleTooHighIsRefusedAtOnceAndOneWithinTheHonourIsTaken) {
    logIn();
    openArena();
    tap(shown("btntitle"));
    // Waiting for row 4 ensures that the fifth title, which is tapped first, has a renderer.
    ASSERT_TRUE(runUntil([] {
        const auto titles = vexar::cachedWindow<vexar::TitleUpgradeWnd>();
        return titles && titles->stage() && titles->list().rendererAt(4) != nullptr;
    }));
    const auto titles = vexar::cachedWindow<vexar::TitleUpgradeWnd>();
    EXPECT_EQ(text("txtcurrtitle"), "Captain");
    // Rows count from 0 and title ids from 1. Captain's id 3, used as an index, therefore selects
    // the row of the next title, Major, whose id is 4.
    EXPECT_EQ(titles->list().selectedIndex(), 3) << "the row at the held title's id";
    runFor(100);
    const auto picture = screenshot("titles.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::countNear(*picture, 330, 80, 600, 520, 0x140C24, 30), 60000) << "the panel";
    EXPECT_GT(testsupport::countNear(*picture, 40, 90, 260, 300, 0x1F2A44, 30), 20000) << "the rows";
    EXPECT_GT(testsupport::countNear(*picture, 40, 90, 260, 400, 0x3B2A10, 30), 3000) << "the selected row";

    tap(titles->list().rendererAt(4));
    ASSERT_TRUE(runUntil([this] { return text("txtnewtitle") == "Colonel"; })) << text("txtnewtitle");
    tap(shown("btnupgrade"));
    // Checked without a wait, since the refusal comes from the client itself. The whole list is
    // compared, so an earlier alert would fail this too.
    EXPECT_EQ(alerts, (std::vector<std::string>{"Upgrade terms not meet"}));
    EXPECT_EQ(requestsOf("4220"), 0u);

    const auto player = client->find<vexar::SelfModel>()->playerVO;
    // The honour is raised in the client's model only, which is enough for its own check to let
    // the request out.
    player->honor = 6000;
    tap(titles->list().rendererAt(2));
    ASSERT_TRUE(runUntil([this] { return text("txtnewtitle") == "Sergeant"; }));
    tap(titles->list().rendererAt(3));
    ASSERT_TRUE(runUntil([this] { return text("txtnewtitle") == "Major"; }));
    tap(shown("btnupgrade"));
    ASSERT_TRUE(runUntil([&] { return player->title && player->title->id == 4; })) << "the upgrade's answer";
    EXPECT_EQ(requestsOf("4220"), 1u);
    // The model has the new title first; the window's text is waited for separately.
    ASSERT_TRUE(runUntil([this] { return text("txtcurrtitle") == "Major"; }));
    EXPECT_FALSE(shown("btnupgrade")) << "the held title selected";
}

TEST_F(ArenaEndToEndTest, TheTopTenOfTwelveRowsShowsTen) {
    logIn();
    openArena();
    tap(shown("btnlist"));
    // The tenth name is waited for because it belongs to the last row kept, so the checks after it
    // read a filled dialog.
    ASSERT_TRUE(runUntil([this] { return topTenText("txtname10") == "Jory Pike"; }));
    EXPECT_EQ(topTenText("txtname1"), "Ayla Storm");
    EXPECT_EQ(topTenText("txttitle1"), "Colonel");
    EXPECT_EQ(topTenText("txttitle10"), "Recruit");
    // An empty text here means that no eleventh name is visible, or that it has no text.
    EXPECT_EQ(topTenText("txtname11"), "") << "twelve rows sent, ten kept";
    runFor(100);
    const auto picture = screenshot("topten.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::countNear(*picture, 190, 120, 580, 460, 0x1C2541, 30), 100000) << "ten rows";
}

} // namespace
