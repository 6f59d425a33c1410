// The way into the guild war end to end: the desktop edition logged in to the sandbox, whose
// commander leads the guild 7 here (an officer in the second test), the formation opened from the
// guild home's ship button and the lobby's formation button, "Register" signing up, the inspire
// button, a pioneer slot filled from the picker with "Swap", then the lobby's "Join Battle" twice:
// the alert before the war, and the pioneer duels played a frame a second and the war map asked
// for one second after their end.
#include "SandboxClientTest.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "support/ChildPath.h"
#include "uis/guild/GuildWnd.h"
#include "uis/guildwar/GuildMemberSelectWnd.h"
#include "uis/guildwar/GuildShipWnd.h"
#include "uis/guildwar/GuildWarFormationWnd.h"
#include "uis/guildwar/GuildWarPioneerWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace {

bool showing(const std::shared_ptr<platform::DisplayObject>& window) {
    return window && window->stage() && window->visible();
}

// The fixture edits the player's level and guild post before login, then offers the walk to the
// lobby, the formation and the battle as separate helpers, so a test can enter the war more than
// once.
class GuildWarSignUpEndToEndTest : public apptest::SandboxClientTest {
protected:
    // The post written into the login script: 4 makes the player the guild's leader, 3 an officer.
    // It is virtual so that a derived fixture changes the post alone.
    virtual std::int32_t memberType() const { return 4; }
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        // The value is read here and captured by copy, so the script edit does not depend on the
        // fixture.
        const std::int32_t type = memberType();
        useSampleScriptsWith(settings, "game/4102.txt", [type](std::string& script) {
            const auto level = script.find("nuserlevel: 12");
            ASSERT_NE(level, std::string::npos);
            script.replace(level, 14, "nuserlevel: 20");
            const auto post = script.find("vmember { emembertype: 2 nguilddbid: 7");
            ASSERT_NE(post, std::string::npos);
            // 24 is the length of "vmember { emembertype: 2", so only the post changes. For the
            // leader the result is "vmember { emembertype: 4 nguilddbid: 7": the guild id was
            // needed to find the right entry and is left as it was.
            script.replace(post, 24, "vmember { emembertype: " + std::to_string(type));
        });
    }
    void listen(platform::Container& container) override {
        for (const auto* name : {"SHOW_GUILDWARFIGHT", "SHOW_GUILDFORWARD"}) {
            // The name is a pointer to a string literal, so the copy held by the listener stays
            // valid; it becomes a std::string when it is stored.
            container.dispatcher().addEventListener(name, [this, name](const platform::Event&) { raised.push_back(name); });
        }
    }
    std::shared_ptr<vexar::GuildWarFormationWnd> formation() const {
        return vexar::cachedWindow<vexar::GuildWarFormationWnd>();
    }
    // Null unless the lobby is really showing, unlike formation(), which gives the cached window
    // in any state. joinBattle relies on this to tell whether it must open the lobby again.
    std::shared_ptr<vexar::GuildShipWnd> lobby() const {
        const auto window = vexar::cachedWindow<vexar::GuildShipWnd>();
        return showing(window) ? window : nullptr;
    }
    // The guild's home and its ship button, which opens the war's lobby.
    void openLobby() {
        const auto home = [] { return vexar::cachedWindow<vexar::GuildWnd>(); };
        ASSERT_TRUE(runUntil([&] { return showing(home()); })) << "the guild home";
        tap(testsupport::childAt(home(), "spr_guild_en.btnship"));
        ASSERT_TRUE(runUntil([this] { return lobby() != nullptr; })) << "the lobby";
        runFor(300);
    }
    // "Join Battle" in the lobby, opened again from the guild home when entering hid it.
    void joinBattle() {
        if (!lobby()) {
            // A failure in openLobby has to end this helper as well, since the tap below would
            // otherwise search under a null lobby.
            ASSERT_NO_FATAL_FAILURE(openLobby());
        }
        tap(apptest::visibleBelow(lobby(), "btnenter"));
        runFor(100);
    }
    // The guild's home, its ship button, and the lobby's formation button; the lobby asks for
    // the war records, with which the sandbox pushes the signed-up members.
    void openFormation() {
        // The login is part of this helper, so a test calls it once and uses openLobby or
        // joinBattle afterwards.
        logIn();
        ASSERT_TRUE(runUntil([this] { return inCity; }));
        waitForTheBag();
        tap(shown("btnguild"));
        const auto guild = client->find<vexar::GuildModel>();
        ASSERT_TRUE(runUntil([guild] { return guild->memberVec && guild->userGuildVO; }));
        ASSERT_NO_FATAL_FAILURE(openLobby());
        tap(apptest::visibleBelow(lobby(), "btnformat"));
        const auto war = client->find<vexar::GuildWarModel>();
        // Exactly two members must be listed before the test goes on, so that the player's own
        // sign-up is seen as the step from 2 to 3.
        ASSERT_TRUE(runUntil([war] { return war->guildWarVO->vecMember.size() == 2; }))
            << "the members signed up before the player";
        ASSERT_TRUE(runUntil([this] { return showing(formation()); }));
        runFor(300);
    }
    std::shared_ptr<platform::DisplayObject> inFormation(const std::string& path) const {
        return testsupport::childAt(formation(), path);
    }

    // Names of the watched events in the order they were raised; it shows whether the war map has
    // been asked for yet.
    std::vector<std::string> raised;
};

TEST_F(GuildWarSignUpEndToEndTest, TheLeaderSignsUpInspiresNamesAPioneerAndWatchesTheDuels) {
    ASSERT_NO_FATAL_FAILURE(openFormation());
    const auto window = formation();
    EXPECT_EQ(window->slotName(0)->text(), "");
    EXPECT_TRUE(window->signupButton()->visible());
    tap(window->signupButton());
    ASSERT_TRUE(runUntil([&] { return !window->signupButton()->visible(); })) << "\"Register\" hides";
    const auto war = client->find<vexar::GuildWarModel>();
    ASSERT_TRUE(runUntil([war] { return war->guildWarVO->vecMember.size() == 3; })) << "the player listed";
    // The player's entry is expected at the end, behind the two who signed up earlier.
    EXPECT_EQ(war->guildWarVO->vecMember.back()->strusername, "Commander");
    tap(inFormation("spr_formation_en.btnInspire"));
    ASSERT_TRUE(runUntil([&] { return window->inspireText()->text() == "10%"; }));

    tap(inFormation("spr_formation_en.btnPioneer_0"));
    // The picker is fetched once, so it has to be in the cache as soon as the tap returns; the
    // wait then watches that same window.
    const auto picker = vexar::cachedWindow<vexar::GuildMemberSelectWnd>();
    ASSERT_TRUE(runUntil([&] { return showing(picker); })) << "the leader opens the picker";
    runFor(300);
    const auto pickerShot = screenshot("guildwar-picker.png");
    ASSERT_TRUE(pickerShot);
    EXPECT_GT(pickerShot->colourCount(), 20U);
    // The search goes through the first card, so that the button found is that card's own; its
    // member, Valkyrie, is the one expected in slot 0.
    const auto swap = testsupport::firstBelow(testsupport::firstBelow(picker, "item1"), "btnswip");
    ASSERT_NE(swap, nullptr);
    tap(swap);
    ASSERT_TRUE(runUntil([&] { return window->slotName(0)->text() == "Valkyrie"; })) << "the first card fills slot 0";
    EXPECT_FALSE(showing(picker));
    runFor(500);
    const auto shot = screenshot("guildwar-formation.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->colourCount(), 20U);

    tap(apptest::visibleBelow(formation(), "btnclose"));
    ASSERT_TRUE(runUntil([&] { return !showing(formation()); })) << "the formation closes onto the lobby";
    ASSERT_NO_FATAL_FAILURE(joinBattle());
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); }));
    EXPECT_EQ(alerts.back(), vexar::GlobalString::GUILD_WAR_ERROR_TIME);

    // Since the first try hid the lobby, the next joinBattle goes back through the guild home to
    // open it again.
    EXPECT_FALSE(lobby()) << "entering hides the lobby";
    ASSERT_NO_FATAL_FAILURE(joinBattle());
    // Declared outside the wait so that the window found by the last poll can be used by the
    // checks that follow.
    std::shared_ptr<vexar::GuildWarPioneerWnd> duels;
    ASSERT_TRUE(runUntil([&] {
        duels = vexar::cachedWindow<vexar::GuildWarPioneerWnd>();
        return showing(duels);
    })) << "stage 1 opens the duels";
    EXPECT_EQ(duels->side(1).countText()->text(), "2/3");
    EXPECT_EQ(duels->side(1).guildText()->text(), "Iron Wolves");
    const auto frame = duels->frameIndex();
    runFor(1000);
    // Only a change is asked for, not an exact number of frames, so a little drift in the timing
    // does no harm.
    EXPECT_NE(duels->frameIndex(), frame) << "a frame a second";
    runFor(2500);
    const auto duelShot = screenshot("guildwar-duels.png");
    ASSERT_TRUE(duelShot);
    EXPECT_GT(duelShot->colourCount(), 20U);
    ASSERT_TRUE(runUntil([&] { return duels->duelIndex() == 2; })) << "both duels played";
    EXPECT_TRUE(duels->side(1).result(2)->visible()) << "slot 2 without an enemy is the own guild's";
    // This must follow the wait directly: the map is asked for one second after the duels end, and
    // any more running time here could let the event in.
    EXPECT_TRUE(std::find(raised.begin(), raised.end(), "SHOW_GUILDWARFIGHT") == raised.end());
    ASSERT_TRUE(runUntil([&] {
        return std::find(raised.begin(), raised.end(), "SHOW_GUILDWARFIGHT") != raised.end();
    })) << "the war map after the duels' end";
    EXPECT_FALSE(showing(duels));
}

class GuildWarOfficerEndToEndTest : public GuildWarSignUpEndToEndTest {
protected:
    std::int32_t memberType() const override { return 3; }
};

TEST_F(GuildWarOfficerEndToEndTest, AnOfficerCannotChooseThePioneers) {
    ASSERT_NO_FATAL_FAILURE(openFormation());
    EXPECT_TRUE(formation()->signupButton()->visible());
    const auto shot = screenshot("guildwar-formation-register.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->colourCount(), 20U);
    tap(inFormation("spr_formation_en.btnPioneer_1"));
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); }));
    EXPECT_EQ(alerts.back(), vexar::GlobalString::GUILD_DISMISS_1);
    // Passes both when the picker was not created and when it is cached but not on the stage.
    EXPECT_FALSE(showing(vexar::cachedWindow<vexar::GuildMemberSelectWnd>()));
}

} // namespace
