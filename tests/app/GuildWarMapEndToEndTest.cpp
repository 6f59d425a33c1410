// The guild war map end to end: the desktop edition logged in to the sandbox, whose player is in
// the Iron Wolves, listed second in the room against the Red Hawks; the road from the city's guild
// button through the ship lobby's "Join Battle" and the pioneer duels to the map, on the room the
// sandbox pushes (both guilds with their ships and pioneers, the player on his ship). The player
// waits out the first action wait, takes the colony next to his ship, attacks the station beyond
// it and loses, is destroyed and waits for his revival; picks the middle road, on which the
// enemy's shield comes up; then the sandbox's end of the war and the tap that closes the map,
// back to the guild home. The map, its panels and the end picture are drawn off screen.
#include "SandboxClientTest.h"
#include "models/GuildModel.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/ChildPath.h"
#include "uis/guild/GuildWnd.h"
#include "uis/guildwar/FightModelWnd.h"
#include "uis/guildwar/GuildShipWnd.h"
#include "uis/guildwar/GuildWarFightWnd.h"
#include "uis/guildwar/GuildWarPioneerWnd.h"
#include "uis/guildwar/GuildwarInfoWnd.h"
#include "uis/guildwar/MatchPointItem.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::GuildWarFightWnd;

class GuildWarMapEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<GuildWarFightWnd> map() const {
        const auto window = vexar::cachedWindow<GuildWarFightWnd>();
        return window && window->stage() && window->visible() ? window : nullptr;
    }
    std::size_t requestsOf(std::string_view id) const {
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    void tapPoint(std::int32_t point) {
        const auto* item = map()->item(point);
        ASSERT_TRUE(item && item->button());
        tap(item->button());
    }
    std::size_t clips(const std::string& name) const {
        const auto& layer = map()->map();
        std::size_t count = 0;
        for (int index = 0; index < layer->numChildren(); ++index) {
            count += layer->getChildAt(index)->name() == name ? 1 : 0;
        }
        return count;
    }

    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        // The city opens the guild at level 20.
        useSampleScriptsWith(settings, "game/4102.txt", [](std::string& script) {
            const auto level = script.find("nuserlevel: 12");
            ASSERT_NE(level, std::string::npos);
            script.replace(level, 14, "nuserlevel: 20");
        });
    }
    static bool showing(const std::shared_ptr<platform::DisplayObject>& window) {
        return window && window->stage() && window->visible();
    }
    static std::shared_ptr<vexar::GuildShipWnd> lobby() {
        const auto window = vexar::cachedWindow<vexar::GuildShipWnd>();
        return showing(window) ? window : nullptr;
    }
    // The guild home's ship button and the lobby's "Join Battle".
    void joinBattle() {
        const auto home = vexar::cachedWindow<vexar::GuildWnd>();
        ASSERT_TRUE(runUntil([&] { return showing(home); })) << "the guild home";
        tap(apptest::visibleBelow(home, "btnship"));
        ASSERT_TRUE(runUntil([] { return lobby() != nullptr; })) << "the lobby";
        runFor(300);
        tap(apptest::visibleBelow(lobby(), "btnenter"));
        runFor(100);
    }

    // The road into the war as the player takes it: the city's guild button, the guild home's
    // ship button and the lobby's "Join Battle", which the sandbox first answers with the war
    // not started yet, then with the pioneer duels (the Iron Wolves' Valkyrie, Raven and Drifter
    // against the Red Hawks' Red Baron and Hawkeye); half a minute on, the duel window opens the
    // map on the room the sandbox pushed: the Red Hawks first, the Iron Wolves (ship level 5)
    // second, the player with Valkyrie and Raven on his ship, tile 19 of the room.
    void enterTheRoom() {
        ASSERT_TRUE(runUntil([this] { return inCity; }));
        waitForTheBag();
        tap(shown("btnguild"));
        ASSERT_TRUE(runUntil([this] { return client->find<vexar::GuildModel>()->memberVec != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(joinBattle());
        ASSERT_TRUE(runUntil([this] { return !alerts.empty(); })) << "the war has not started yet";
        ASSERT_NO_FATAL_FAILURE(joinBattle());
        ASSERT_TRUE(runUntil([] { return showing(vexar::cachedWindow<vexar::GuildWarPioneerWnd>()); }))
            << "the pioneer duels";
        ASSERT_TRUE(runUntil([this] { return map() != nullptr; })) << "the war map after the duels";
        EXPECT_FALSE(showing(vexar::cachedWindow<vexar::GuildWarPioneerWnd>()));
    }
};

TEST_F(GuildWarMapEndToEndTest, MoveAttackDieReviveTakeARoadSeeAnEventAndLeaveAtTheEnd) {
    logIn();
    ASSERT_TRUE(runUntil([this] {
        const auto guild = client->find<vexar::GuildModel>()->userGuildVO;
        return guild && guild->nguilddbid == 7;
    })) << "the guild membership of the login";
    ASSERT_NO_FATAL_FAILURE(enterTheRoom());
    EXPECT_EQ(map()->currentPoint(), 1);
    EXPECT_EQ(testsupport::childAs<platform::TextField>(map()->map(), "txtMyGuildName")->text(), "Iron Wolves");
    EXPECT_EQ(map()->barText("mcMyBlood"), "12%");
    EXPECT_EQ(map()->barText("mcEnemyBlood"), "13%");
    EXPECT_EQ(map()->item(1)->markers().size(), 2u) << "Valkyrie and Raven on the ship";
    EXPECT_EQ(map()->item(19)->markers().size(), 2u) << "Red Baron and Hawkeye on theirs";
    EXPECT_TRUE(map()->buffBadges()[0]->visible());
    ASSERT_TRUE(runUntil([this] { return map()->countdownText() == "Action CD: 15s"; }));
    runFor(500);
    const auto opened = screenshot("guildwar-map.png");
    ASSERT_TRUE(opened);
    EXPECT_GT(opened->colourCount(), 8u);

    ASSERT_TRUE(runUntil([this] { return map()->countdownText() == ""; })) << "the first action wait runs out";
    tapPoint(2);
    ASSERT_TRUE(runUntil([this] { return map()->currentPoint() == 2; })) << "the tile push moves the marker";
    EXPECT_EQ(requestsOf("4334"), 1u);
    EXPECT_EQ(map()->holderFrame(2), 1);
    ASSERT_TRUE(runUntil([this] { return map()->info()->lines().size() >= 2; })) << "the log lines";
    ASSERT_TRUE(runUntil([this] {
        return testsupport::childAs<platform::TextField>(map()->map(), "txtMyScore")->text() == "20";
    })) << "the guilds' state with the score gained";

    tapPoint(5);
    ASSERT_TRUE(runUntil([this] { return map()->countdownText() == "Waiting for revival: 20s"; })) << "a death";
    ASSERT_TRUE(runUntil([this] { return map()->currentPoint() == 1; })) << "back on the ship";
    EXPECT_GE(requestsOf("4334"), 2u);
    EXPECT_EQ(map()->barFrame("mcTroopBlood"), 10) << "full again after the defeat";

    tap(shown("btnauto"));
    runFor(600);
    const auto panel = screenshot("guildwar-modes.png");
    ASSERT_TRUE(panel);
    const auto middle = testsupport::childAt(map()->fightModel(), "spr_fightmodel.btn2");
    ASSERT_TRUE(middle);
    tap(middle);
    ASSERT_TRUE(runUntil([this] { return requestsOf("4502") == 1; }));
    ASSERT_TRUE(runUntil([this] { return clips("mc_eff_event_3") == 2; })) << "the enemy's shield plays";
    EXPECT_EQ(map()->fightModel()->markedMode(), 2);

    tap(testsupport::childAt(map()->info(), "spr_guildwar_info.btnShow"));
    runFor(700);
    const auto info = screenshot("guildwar-info.png");
    ASSERT_TRUE(info);

    tap(testsupport::childAt(map()->info(), "spr_guildwar_info.btnShow"));
    runFor(700);
    EXPECT_FALSE(map()->info()->shownIn());

    // The war's end, as the sandbox pushes it a minute and a half after entering.
    ASSERT_TRUE(runUntil([this] { return requestsOf("4352") >= 2 && shown("btnend") != nullptr; }))
        << "the end of the war, and the records asked again";
    runFor(400);
    const auto end = screenshot("guildwar-end.png");
    ASSERT_TRUE(end);
    ASSERT_TRUE(shown("btnend"));
    tap(shown("btnend"));
    ASSERT_TRUE(runUntil([this] { return requestsOf("4342") == 1; })) << "closing sends the leave";
    EXPECT_FALSE(map());
    EXPECT_TRUE(showing(vexar::cachedWindow<vexar::GuildWnd>())) << "back in the guild home";
    runFor(300);
    const auto back = screenshot("guildwar-back.png");
    ASSERT_TRUE(back);
    EXPECT_GT(back->colourCount(), 8u);

    // "Join Battle" once more, with the war on the map: the room push opens the map at once,
    // drawn anew from the room, without the end picture of the war before.
    ASSERT_NO_FATAL_FAILURE(joinBattle());
    ASSERT_TRUE(runUntil([this] { return map() != nullptr; })) << "the war map again";
    runFor(300);
    EXPECT_FALSE(shown("btnend"));
    EXPECT_EQ(clips("war_end_eff"), 0u) << "the last war's end picture";
    EXPECT_EQ(map()->currentPoint(), 1);
    EXPECT_EQ(map()->item(1)->markers().size(), 2u) << "Valkyrie and Raven on the ship";
    const auto attacks = requestsOf("4334");
    tapPoint(2);
    ASSERT_TRUE(runUntil([&] { return requestsOf("4334") == attacks + 1; })) << "the map takes taps again";
    const auto again = screenshot("guildwar-map-again.png");
    ASSERT_TRUE(again);
}

} // namespace

namespace {

// The map and its mode panel in German and Spanish, whose captions are the longest.
class GuildWarMapLanguagesTest : public GuildWarMapEndToEndTest, public testing::WithParamInterface<std::string> {
protected:
    std::string language() const override { return GetParam(); }
};

TEST_P(GuildWarMapLanguagesTest, TheMapAndItsModesSpeakTheLanguage) {
    logIn();
    ASSERT_TRUE(runUntil([this] {
        const auto guild = client->find<vexar::GuildModel>()->userGuildVO;
        return guild && guild->nguilddbid == 7;
    }));
    ASSERT_NO_FATAL_FAILURE(enterTheRoom());
    runFor(500);
    ASSERT_TRUE(screenshot("guildwar-map-" + GetParam() + ".png"));
    tap(testsupport::childAt(map()->info(), "spr_guildwar_info.btnShow"));
    runFor(700);
    ASSERT_TRUE(map()->info()->shownIn());
    ASSERT_TRUE(screenshot("guildwar-info-" + GetParam() + ".png"));
    tap(testsupport::childAt(map()->info(), "spr_guildwar_info.btnShow"));
    runFor(700);
    tap(shown("btnauto"));
    runFor(700);
    const auto middle = std::dynamic_pointer_cast<platform::Button>(
        testsupport::childAt(map()->fightModel(), "spr_fightmodel.btn2"));
    ASSERT_TRUE(middle);
    const auto caption = testsupport::childAs<platform::TextField>(middle->upSkin(), "txtname");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), GetParam() == "de" ? "Mittlere Route" : "Ruta central");
    const auto shot = screenshot("guildwar-modes-" + GetParam() + ".png");
    ASSERT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(EuropeanEdition, GuildWarMapLanguagesTest, testing::Values("de", "es"));

} // namespace
