// The city's small windows end to end: the desktop edition logged in to the sandbox, greeted by
// the announcement board; the settings panel's help, daily shortcuts and platform information
// buttons, and the studio building with a levy the sandbox's game server grants.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/LotteryModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/CollectVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "uis/arena/ArenaWnd.h"
#include "uis/board/Activity35yearWnd.h"
#include "uis/common/IconProxy.h"
#include "uis/help/DirectWnd.h"
#include "uis/platforminfo/ViewGovInfoWnd.h"
#include "uis/set/SetWnd.h"
#include "uis/shortcut/FiveWorkWnd.h"
#include "uis/studio/StudioWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::cachedWindow;

// Fixture for the city's small windows. Its helpers look windows up in the window cache instead of
// the display tree, so a test can tell a window that is cached but hidden from one that is gone.
class CityHubEndToEndTest : public apptest::SandboxClientTest {
protected:
    // Closing takes some windows off the stage (the board) and only hides others (the settings,
    // the help pages), so being cached is not enough: the window must also be on the stage and
    // visible. The null check comes first because nothing may be cached yet.
    template <typename Window> bool isOpen() const {
        const auto window = cachedWindow<Window>();
        return window && window->stage() && window->visible();
    }
    template <typename Window> bool runUntilOpen() {
        return runUntil([this] { return isOpen<Window>(); });
    }
    // A failed ASSERT in a void helper returns from the helper only; the calling test goes on. The
    // city has to be uncovered, since the button tapped is the city's own.
    void openSettings() {
        tap(shown("btnset"));
        ASSERT_TRUE(runUntilOpen<vexar::SetWnd>());
    }
    // The settings panel's button of that name.
    std::shared_ptr<platform::DisplayObject> setButton(std::string_view name) const {
        // Call openSettings first, so that the panel is in the cache. The search starts at the
        // panel, which keeps a button of the same name elsewhere from being picked.
        return apptest::visibleBelow(cachedWindow<vexar::SetWnd>(), name);
    }
    // The city on a shown layer, neither covered by a full-screen window nor taken away.
    bool cityShown() const { return shown("btnset") != nullptr; }
    // Counts log lines by how they begin: "4238" counts each line starting with "game <- 4238",
    // whatever follows it.
    std::size_t requestsOf(std::string_view id) const {
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    // The cast yields null both for a missing object and for one that is no text field, so either
    // case gives "(none)" and a comparison fails with a readable value instead of a crash.
    static std::string textOf(const std::shared_ptr<platform::DisplayObject>& object) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(object);
        return field ? field->text() : "(none)";
    }
    // Checks a picture already taken by the caller. More than eight distinct colours is the
    // measure for something having been drawn.
    void keep(const std::optional<apptest::Screenshot>& shot, std::string_view what) {
        ASSERT_TRUE(shot) << what;
        EXPECT_GT(shot->colourCount(), 8u) << what << " is blank";
    }
};

TEST_F(CityHubEndToEndTest, TheBoardGreetsThePlayerOnceOnItsFirstPageAndClosesToTheCity) {
    enterCity();
    ASSERT_TRUE(runUntilOpen<vexar::Activity35yearWnd>()) << "the board after the city";
    ASSERT_TRUE(runUntil([this] { return !shown("spr_wait"); })) << "the end of the login's snapshot";
    const auto board = cachedWindow<vexar::Activity35yearWnd>();
    EXPECT_FALSE(cityShown()) << "full screen";
    EXPECT_NE(board->title()->text().find("Bulletin"), std::string::npos);
    ASSERT_EQ(board->pages().list()->dataProvider()->length(), 3);
    EXPECT_EQ(board->pages().selectedIndex(), 1) << "the page of id 1, second in the table";
    EXPECT_NE(board->body()->text().find("Welcome back, Commander!"), std::string::npos);
    const auto shot = screenshot("board.png");
    keep(shot, "the board");
    EXPECT_TRUE(testsupport::colourNear(shot->pixel(880, 540), 0x17141F, 40)) << "the body pane";

    // Rows count from 0, so this is the last of the three; the body text has to follow the
    // selection.
    tap(board->pages().list()->rendererAt(2));
    EXPECT_NE(board->body()->text().find("seven days"), std::string::npos);
    tap(apptest::visibleBelow(board, "btnclose"));
    // The board leaves the stage when closed, so its stage is checked here and not its visibility.
    EXPECT_EQ(board->stage(), nullptr);
    EXPECT_TRUE(cityShown());

    // Coming back to the city within the same login does not greet again.
    client->dispatcher().dispatch(vexar::EnumEventType::SHOW_CITY, std::shared_ptr<vexar::LoadGroupVO>());
    // That something does not happen cannot be waited for with a condition, so a fixed span passes
    // in which a second greeting could appear.
    runFor(500);
    EXPECT_EQ(board->stage(), nullptr);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(CityHubEndToEndTest, AfterQuittingToTheLoginTheNextLoginIsGreetedByANewBoard) {
    logIn();
    // Held until the end of the test, so that the board of the second login can be compared with
    // this one.
    const auto first = cachedWindow<vexar::Activity35yearWnd>();
    openSettings();
    tap(setButton("btn4"));
    ASSERT_TRUE(runUntil([this] { return shown("btnstart") != nullptr; })) << "back at the login";
    EXPECT_EQ(cachedWindow<vexar::Activity35yearWnd>(), nullptr) << "the window cache is emptied";

    // Still true from the first login; without the reset the wait for the city below would end at
    // once.
    inCity = false;
    ASSERT_NO_FATAL_FAILURE(logInRemembered());
    ASSERT_TRUE(runUntil([this] { return inCity; }));
    // The board is full screen and hides the city's buttons, so it has to go before cityShown can
    // hold.
    closeBoard();
    EXPECT_NE(cachedWindow<vexar::Activity35yearWnd>(), first);
    EXPECT_TRUE(cityShown());
}

// After a restart the login model keeps no account id: the remembered account's login goes with
// its name alone, and the sandbox finds the account by it.
TEST_F(CityHubEndToEndTest, AfterARestartTheRememberedAccountLogsIntoItsOwnRole) {
    ASSERT_NO_FATAL_FAILURE(logInAs("miner"));
    ASSERT_TRUE(runUntil([this] { return inCity; }));
    restartClient();
    ASSERT_NO_FATAL_FAILURE(logInRemembered());
    std::string quickLogin;
    for (const auto& line : sandboxLog.lines()) {
        // Each match replaces the one before, so the loop ends with the latest quick login, the
        // one after the restart. With no match the text stays empty and the check below fails.
        quickLogin = line.starts_with("login <- 4097 ") ? line : quickLogin;
    }
    EXPECT_NE(quickLogin.find("strname: \"miner\""), std::string::npos) << quickLogin;
    ASSERT_TRUE(runUntil([this] { return inCity; }));
    const auto player = client->find<vexar::SelfModel>()->playerVO;
    EXPECT_EQ(player->name, "Miner");
    // Level 30 tells this role from the level-12 one the other tests here play.
    EXPECT_EQ(player->level, 30);
}

TEST_F(CityHubEndToEndTest, TheSettingsTutorialButtonOpensTheHelpPagesAtTheFirstTopic) {
    logIn();
    openSettings();
    tap(setButton("btn6"));
    ASSERT_TRUE(runUntilOpen<vexar::DirectWnd>()) << "the help pages after the vip group";
    const auto help = cachedWindow<vexar::DirectWnd>();
    EXPECT_FALSE(cachedWindow<vexar::SetWnd>()->visible()) << "the panel waits hidden";
    ASSERT_EQ(help->topics().list()->dataProvider()->length(), 5);
    EXPECT_EQ(help->topics().selectedIndex(), 0);
    // Pages count from 1 and topics from 0: topic 0 shows page 1, and the tap on row 1 below leads
    // to page 2.
    ASSERT_TRUE(help->builtPage(1));
    EXPECT_EQ(help->builtPage(1)->name(), "spr_direct1_en");

    tap(help->topics().list()->rendererAt(1));
    EXPECT_EQ(help->topics().selectedIndex(), 1);
    const auto shot = screenshot("help.png");
    keep(shot, "the help pages");
    EXPECT_TRUE(testsupport::colourNear(shot->pixel(302 + 400, 140 + 140), 0x7D3C98, 40)) << "page 2";

    tap(apptest::visibleBelow(help, "btnclose"));
    EXPECT_FALSE(help->visible());
    EXPECT_TRUE(cityShown());
    EXPECT_TRUE(alerts.empty()) << testing::PrintToString(alerts);
}

TEST_F(CityHubEndToEndTest, TheDailyShortcutsOpenFromTheSettingsAndEachButtonHidesThem) {
    logIn();
    openSettings();
    tap(setButton("btn7"));
    ASSERT_TRUE(runUntilOpen<vexar::FiveWorkWnd>());
    const auto shortcuts = cachedWindow<vexar::FiveWorkWnd>();
    EXPECT_TRUE(cityShown()) << "a dialog over the dimmed city";
    // The window opens before its background has arrived; a picture taken earlier could miss the
    // colour checked below.
    ASSERT_TRUE(runUntil([&] { return shortcuts->background()->numChildren() > 0; })) << "the background picture";
    const auto shot = screenshot("fivework.png");
    keep(shot, "the daily shortcuts");
    EXPECT_TRUE(testsupport::colourNear(shot->pixel(100, 250), 0xC0392B, 40)) << "the campaign's picture";

    tap(apptest::visibleBelow(shortcuts->buttons(), "btnarena"));
    EXPECT_FALSE(shortcuts->visible());
    EXPECT_TRUE(alerts.empty()) << "a level-12 player reaches the arena";
    ASSERT_TRUE(runUntilOpen<vexar::ArenaWnd>());
    tap(apptest::visibleBelow(cachedWindow<vexar::ArenaWnd>(), "btnclose"));
    // The arena covers the city, and openSettings needs the city's settings button to tap.
    ASSERT_TRUE(runUntil([this] { return shown("btnset") != nullptr; })) << "back in the city";
    openSettings();
    tap(setButton("btn7"));
    ASSERT_TRUE(runUntilOpen<vexar::FiveWorkWnd>());
    // The same object comes back: hiding leaves the window in the cache, whereas quitting to the
    // login empties it.
    EXPECT_EQ(cachedWindow<vexar::FiveWorkWnd>(), shortcuts);
    tap(apptest::visibleBelow(shortcuts, "btnclose"));
    EXPECT_FALSE(shortcuts->visible());
}

TEST_F(CityHubEndToEndTest, ThePlatformInformationPageOpensOverTheSettingsAndClosesBackToThem) {
    logIn();
    openSettings();
    tap(setButton("btn3"));
    ASSERT_TRUE(runUntilOpen<vexar::ViewGovInfoWnd>());
    const auto page = cachedWindow<vexar::ViewGovInfoWnd>();
    EXPECT_TRUE(isOpen<vexar::SetWnd>()) << "the settings stay beneath";
    EXPECT_EQ(page->page()->currentFrame(), 1) << "the own edition's page";
    const auto shot = screenshot("govinfo.png");
    keep(shot, "the platform information page");
    EXPECT_TRUE(testsupport::colourNear(shot->pixel(230 + 250, 170 + 250), 0x4A235A, 40)) << "frame 1's page";

    tap(apptest::visibleBelow(page, "btnclose"));
    EXPECT_FALSE(page->visible());
    // The settings were never hidden here, unlike with the tutorial button, so closing the page is
    // enough to reach them again.
    EXPECT_TRUE(isOpen<vexar::SetWnd>());
}

TEST_F(CityHubEndToEndTest, TheStudioLeviesFromTheGameServerAndShowsTheNewCountAndDraws) {
    logIn();
    const auto self = client->find<vexar::SelfModel>();
    ASSERT_GT(self->collectVO->maxCount, 0) << "the VIP level's levies";
    tap(shown("btnstudio"));
    ASSERT_TRUE(runUntilOpen<vexar::StudioWnd>());
    const auto studio = cachedWindow<vexar::StudioWnd>();
    // Taken before the levy, so the count labels before and after it, "0/" and "1/", are held
    // against the same maximum.
    const std::string limit = std::to_string(self->collectVO->maxCount);
    EXPECT_EQ(textOf(testsupport::childAt(studio->panel(), "txtcount")), "0/" + limit);
    EXPECT_EQ(textOf(testsupport::childAt(studio->panel(), "txtgold")), "10 Diamond");
    EXPECT_EQ(textOf(testsupport::childAt(studio->panel(), "txtsilver")), "42000 Silver") << "level 12";
    const auto shot = screenshot("studio.png");
    keep(shot, "the studio");

    tap(testsupport::childAt(studio->panel(), "btncollect"));
    // The count changes only with the server's answer, so the labels are read after this wait. The
    // next levy's price has then risen from 10 to 20.
    ASSERT_TRUE(runUntil([&] { return self->collectVO->count == 1; })) << testing::PrintToString(sandboxLog.lines());
    EXPECT_EQ(requestsOf("4238"), 1u);
    EXPECT_EQ(textOf(testsupport::childAt(studio->panel(), "txtcount")), "1/" + limit);
    EXPECT_EQ(textOf(testsupport::childAt(studio->panel(), "txtgold")), "20 Diamond");
    EXPECT_EQ(client->find<vexar::LotteryModel>()->lotteryvo.nremaincount, 3);
    const auto halo = testsupport::childAs<platform::Button>(studio->panel(), "btnHalo");
    ASSERT_TRUE(halo);
    // The number of draws sits inside the button's up skin, so it is looked up there; it has to
    // match the model's remaining count of 3.
    EXPECT_EQ(textOf(testsupport::childAt(halo->upSkin(), "txtcount")), "3");
    // Gold is waited for on its own, as it may change later than the count: 500 less the price of
    // 10 leaves 490. Silver is read right after and must be 120000 + 42000 = 162000.
    ASSERT_TRUE(runUntil([&] { return self->playerVO->gold == 490; })) << "the levy's price taken";
    EXPECT_EQ(self->playerVO->silver, 120000 + 42000) << "and its silver given";
    tap(apptest::visibleBelow(studio, "btnclose"));
    EXPECT_FALSE(studio->visible());
    EXPECT_EQ(textOf(std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(shown("hud"), "txtgold"))),
              "490")
        << "the top bar";
    // The whole list is compared, so a further alert or another order of these two fails the test.
    EXPECT_EQ(alerts, (std::vector<std::string>{"Diamond-10", "Silver+42000"})) << "the changes' toasts alone";
}

} // namespace
