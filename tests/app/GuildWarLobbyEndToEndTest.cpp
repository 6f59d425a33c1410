// The guild war's lobby end to end: the desktop edition logged in to the sandbox, whose commander
// (raised to level 20, where the city opens the guild) is a member of the guild 7 "Iron Wolves"
// with a battleship of level 4 and three war awards to claim; from the guild home's ship button
// to the lobby and its level rows, the bracket of eight corps with its rules and points ranking,
// and the award window where a claim shows its gifts and takes its button away; then as "miner",
// the sample guild's leader, a claim kept at the next login and the pioneer picker.
#include "SandboxClientTest.h"

#include "models/GuildModel.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "support/ChildPath.h"
#include "uis/guild/GuildWnd.h"
#include "uis/guildwar/GuildMemberSelectWnd.h"
#include "uis/guildwar/GuildShipWnd.h"
#include "uis/guildwar/GuildWarAdWnd.h"
#include "uis/guildwar/GuildWarAwardWnd.h"
#include "uis/guildwar/GuildWarFormationWnd.h"
#include "uis/guildwar/GuildWarRankWnd.h"
#include "uis/guildwar/GuildWarWnd.h"
#include "uis/guildwar/TabAwardPersonal.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace {

// A field that a path lookup did not find reads as "<missing>", so an EXPECT_EQ reports a readable
// mismatch where a null field would crash the test.
std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : "<missing>"; }

// A window can sit in the cache before it is opened or after it is closed, so being on the stage
// and visible is checked as well. Null gives false, which lets the waits below pass an uncached
// window straight in.
bool showing(const std::shared_ptr<platform::DisplayObject>& window) {
    return window && window->stage() && window->visible();
}

class GuildWarLobbyEndToEndTest : public apptest::SandboxClientTest {
protected:
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        // The level is edited in the text of the sample script, so the rest of the message stays
        // as the sample has it. The search must succeed before the edit, because replace with npos
        // as its position would throw.
        useSampleScriptsWith(settings, "game/4102.txt", [](std::string& script) {
            const auto level = script.find("nuserlevel: 12");
            ASSERT_NE(level, std::string::npos);
            // 14 is the length of "nuserlevel: 12", so exactly the text that was found is
            // replaced.
            script.replace(level, 14, "nuserlevel: 20");
        });
    }
    std::shared_ptr<vexar::GuildModel> model() const { return client->find<vexar::GuildModel>(); }
    // This is the cached window whether or not it is showing, so tests wait on showing(lobby())
    // before they use its body.
    static std::shared_ptr<vexar::GuildShipWnd> lobby() { return vexar::cachedWindow<vexar::GuildShipWnd>(); }

    // Logs in and walks from the city to the lobby, waiting at each step for what the next tap
    // needs. An ASSERT in here leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on to dereference a lobby that is not
    // there.
    void enterLobby() {
        logIn();
        ASSERT_TRUE(runUntil([this] { return inCity; }));
        waitForTheBag();
        tap(shown("btnguild"));
        // The cache is asked again at each poll, since the window may not exist yet when the
        // waiting starts.
        const auto home = [] { return vexar::cachedWindow<vexar::GuildWnd>(); };
        ASSERT_TRUE(runUntil([&] { return showing(home()) && model()->memberVec; })) << "the home and its members";
        runFor(500);
        tap(testsupport::childAt(home(), "spr_guild_en.btnship"));
        ASSERT_TRUE(runUntil([] { return showing(lobby()); })) << "the lobby";
        // The countdown is filled in some time after the lobby appears. A text such as "0d23h"
        // contains a "d" while "<missing>" has none, so an absent field keeps the wait going too.
        ASSERT_TRUE(runUntil([] {
            return textOf(testsupport::childAs<platform::TextField>(lobby()->body(), "txtDowncount"))
                       .find('d') != std::string::npos;
        })) << "the bracket names the own guild's semi-final";
        runFor(500);
    }
};

TEST_F(GuildWarLobbyEndToEndTest, TheShipButtonOpensTheLobbyWithItsLevelRows) {
    ASSERT_NO_FATAL_FAILURE(enterLobby());
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(lobby()->body(), "txtlevel")), "Lv.4");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(lobby()->body(), "txtattdef")), "20%");
    const std::string countdown =
        textOf(testsupport::childAs<platform::TextField>(lobby()->body(), "txtDowncount"));
    // Both forms are accepted because the semi-final is a day off and the login takes time: a full
    // day left reads "1d0h", and a moment later it is "0d23h".
    EXPECT_TRUE(countdown.starts_with("0d23h") || countdown.starts_with("1d0h")) << "a day to the semi-final: " << countdown;
    const auto update = lobby()->updateButton();
    // The caption names what a tap would switch to, not what the rows show now: under "Next Lv
    // Info" the rows are those of level 4 with 20%, and under "Current Lv Info" they are the next
    // level's with 25%. It is read through a lambda so that the text after the tap is seen.
    const auto caption = [&] { return textOf(testsupport::childAs<platform::TextField>(update->upSkin(), "txtname")); };
    EXPECT_EQ(caption(), "Next Lv Info");
    const auto picture = screenshot("guildwar-lobby.png");
    ASSERT_TRUE(picture);
    // The picture itself is not compared; a minimum of different colours is enough to tell a drawn
    // window from a blank one.
    EXPECT_GT(picture->colourCount(), 12u);
    tap(update);
    EXPECT_EQ(caption(), "Current Lv Info");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(lobby()->body(), "txtattdef")), "25%");
}

TEST_F(GuildWarLobbyEndToEndTest, CurrentEnemyShowsTheBracketWithItsRulesAndRanking) {
    ASSERT_NO_FATAL_FAILURE(enterLobby());
    tap(shown("btnlist"));
    const auto records = [] { return vexar::cachedWindow<vexar::GuildWarWnd>(); };
    ASSERT_TRUE(runUntil([&] { return showing(records()); }));
    runFor(500);
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(records()->body(), "txtName9_1")),
              "Iron Wolves");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(records()->body(), "txtName9_2")),
              "Red Comets");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(records()->body(), "txtName13_2")),
              "Star Lancers");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(records()->body(), "txtName1_1")), "?????");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(records()->body(), "txtName15_1")), "?????")
        << "the final waits for the semi-finals";
    const auto bracket = screenshot("guildwar-bracket.png");
    ASSERT_TRUE(bracket);
    EXPECT_GT(bracket->colourCount(), 12u);

    tap(shown("btnrule"));
    const auto rules = [] { return vexar::cachedWindow<vexar::GuildWarAdWnd>(); };
    ASSERT_TRUE(runUntil([&] { return showing(rules()); }));
    runFor(300);
    EXPECT_NE(shown("spr_guild_rule_en"), nullptr);
    const auto page = screenshot("guildwar-rules.png");
    ASSERT_TRUE(page);
    EXPECT_GT(page->colourCount(), 8u);
    tap(shown("btnclose"));
    // The next button belongs to the bracket window, so that window has to be showing before the
    // button is looked up.
    ASSERT_TRUE(runUntil([&] { return showing(records()); }));

    tap(shown("btnrank"));
    const auto ranking = [] { return vexar::cachedWindow<vexar::GuildWarRankWnd>(); };
    ASSERT_TRUE(runUntil([&] { return showing(ranking()); }));
    runFor(300);
    const auto picture = screenshot("guildwar-ranking.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 8u);
}

TEST_F(GuildWarLobbyEndToEndTest, ReceiveRewardClaimsShowsTheGiftsAndTheButtonGoes) {
    ASSERT_NO_FATAL_FAILURE(enterLobby());
    tap(shown("btnaward"));
    // Gives null until the award window is cached, which showing() takes as not yet open.
    const auto tab = [] {
        const auto window = vexar::cachedWindow<vexar::GuildWarAwardWnd>();
        return window ? window->personalTab() : nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return showing(tab()); }));
    runFor(500);
    EXPECT_TRUE(tab()->winningOnOffer());
    // Each gift is followed by two spaces, the last one included, so the trailing blanks are part
    // of the expected text.
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(tab()->body(), "txtAwardS_1")),
              "Diamond×50  Silver×2000  ");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(tab()->body(), "sprAwardRank.txtRank")),
              "No.3");
    // This is an ASSERT because the claim below taps the button, and a hidden one would make every
    // later check meaningless.
    ASSERT_TRUE(tab()->button("btn1")->visible());
    const auto picture = screenshot("guildwar-awards.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 12u);

    tap(tab()->button("btn1"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_gift") != nullptr; })) << "the gifts";
    EXPECT_FALSE(tab()->button("btn1")->visible());
    // The list holds the awards still to be claimed: of the three at login, claiming 18 takes that
    // one out and leaves 3 and 19 in their order.
    EXPECT_EQ(model()->userGuildVO->vguildwaraward, (std::vector<std::int32_t>{3, 19}));
}

// The sample world's own leader, "miner" (level 30), as the sample scripts stand: the war awards
// can be claimed and stay claimed at the next login, and the pioneer slots open the member picker.
class MinerGuildWarEndToEndTest : public GuildWarLobbyEndToEndTest {
protected:
    // The empty body drops the level edit of the base fixture, so the sample scripts are served
    // unchanged. The base's own tests are not repeated here, as TEST_F registers a test only for
    // the fixture it names.
    void configureSandbox(vexar::sandbox::SandboxSettings&) override {}

    void logInAsMiner() {
        ASSERT_NO_FATAL_FAILURE(logInAs("miner"));
        ASSERT_TRUE(runUntil([this] { return inCity; }));
        ASSERT_NO_FATAL_FAILURE(closeBoard());
        waitForTheBag();
    }
    // Unlike enterLobby this neither logs in nor waits for the countdown, so a test can call it
    // again after a second login. It has to start in the city, where the guild button is.
    void openLobby() {
        tap(shown("btnguild"));
        const auto home = [] { return vexar::cachedWindow<vexar::GuildWnd>(); };
        ASSERT_TRUE(runUntil([&] { return showing(home()) && model()->memberVec; })) << "the home and its members";
        runFor(500);
        tap(testsupport::childAt(home(), "spr_guild_en.btnship"));
        ASSERT_TRUE(runUntil([] { return showing(lobby()); })) << "the lobby";
        runFor(500);
    }
    static std::shared_ptr<vexar::TabAwardPersonal> awardTab() {
        const auto window = vexar::cachedWindow<vexar::GuildWarAwardWnd>();
        return window ? window->personalTab() : nullptr;
    }
    // The gifts' OK, the award window's and the lobby's close buttons and the guild home's return
    // button, back to the city.
    void closeToTheCity() {
        // The gifts must still be open here, since their OK button is the first one tapped; the
        // windows are then closed from the top down.
        tap(shown("btnok"));
        // Both pointers are cast to the common base because a braced list in a range-for needs
        // elements of one type.
        for (const std::shared_ptr<platform::DisplayObject>& window :
             {std::static_pointer_cast<platform::DisplayObject>(vexar::cachedWindow<vexar::GuildWarAwardWnd>()),
              std::static_pointer_cast<platform::DisplayObject>(lobby())}) {
            runFor(300);
            // Both windows have a button of this name, so the search is limited to the window
            // whose turn it is.
            tap(apptest::visibleBelow(window, "btnclose"));
        }
        runFor(300);
        tap(testsupport::childAt(vexar::cachedWindow<vexar::GuildWnd>(), "spr_guild_en.menu.btnreturn"));
        ASSERT_TRUE(runUntil([this] { return shown("btnset") != nullptr; })) << "the city";
    }
    // Back to the login window through the settings panel, and in again with the remembered account.
    void logInAgain() {
        ASSERT_NO_FATAL_FAILURE(closeToTheCity());
        tap(shown("btnset"));
        ASSERT_TRUE(runUntil([this] { return shown("btn4") != nullptr; })) << "the settings panel";
        tap(shown("btn4"));
        ASSERT_TRUE(runUntil([this] { return shown("btnstart") != nullptr; })) << "back at the login";
        // The flag is still set from the first login. Without this reset the wait for the city
        // below would end at once, and it has to come before the login so that it cannot wipe out
        // the new arrival.
        inCity = false;
        ASSERT_NO_FATAL_FAILURE(logInRemembered());
        ASSERT_TRUE(runUntil([this] { return inCity; }));
        ASSERT_NO_FATAL_FAILURE(closeBoard());
        waitForTheBag();
    }
};

TEST_F(MinerGuildWarEndToEndTest, AClaimedWarAwardStaysClaimedAtTheNextLogin) {
    ASSERT_NO_FATAL_FAILURE(logInAsMiner());
    ASSERT_NO_FATAL_FAILURE(openLobby());
    tap(shown("btnaward"));
    ASSERT_TRUE(runUntil([&] { return showing(awardTab()); }));
    runFor(500);
    ASSERT_TRUE(awardTab()->button("btn1")->visible()) << "the member reward of the winning side";
    tap(awardTab()->button("btn1"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_gift") != nullptr; })) << "the gifts";
    EXPECT_EQ(model()->userGuildVO->vguildwaraward, (std::vector<std::int32_t>{3, 19}));

    ASSERT_NO_FATAL_FAILURE(logInAgain());
    // The guild data arrives separately from the city, so it is awaited before the list is read.
    ASSERT_TRUE(runUntil([this] { return model()->userGuildVO != nullptr; }));
    EXPECT_EQ(model()->userGuildVO->vguildwaraward, (std::vector<std::int32_t>{3, 19})) << "18 claimed before";
    ASSERT_NO_FATAL_FAILURE(openLobby());
    tap(shown("btnaward"));
    ASSERT_TRUE(runUntil([&] { return showing(awardTab()); }));
    runFor(500);
    // The claimed award's button stays hidden after the new login, while btn3 shows that the
    // awards not yet claimed are still offered.
    EXPECT_FALSE(awardTab()->button("btn1")->visible());
    EXPECT_TRUE(awardTab()->button("btn3")->visible());
    const auto picture = screenshot("guildwar-awards-next-login.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 12u);
}

TEST_F(MinerGuildWarEndToEndTest, TheLeadersPioneerSlotOpensTheMemberPicker) {
    ASSERT_NO_FATAL_FAILURE(logInAsMiner());
    ASSERT_NO_FATAL_FAILURE(openLobby());
    tap(apptest::visibleBelow(lobby(), "btnformat"));
    const auto formation = [] { return vexar::cachedWindow<vexar::GuildWarFormationWnd>(); };
    ASSERT_TRUE(runUntil([&] { return showing(formation()); }));
    runFor(300);
    tap(testsupport::childAt(formation(), "spr_formation_en.btnPioneer_0"));
    ASSERT_TRUE(runUntil([] { return showing(vexar::cachedWindow<vexar::GuildMemberSelectWnd>()); }))
        << "the leader opens the picker";
    // A refusal would show up as an alert, so the list must be empty; the printed value names the
    // alerts if it is not.
    EXPECT_TRUE(alerts.empty()) << testing::PrintToString(alerts);
    runFor(300);
    const auto picture = screenshot("guildwar-miner-picker.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 20u);
}

} // namespace
