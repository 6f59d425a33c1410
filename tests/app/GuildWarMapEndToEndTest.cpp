// The guild war map end to end: the desktop edition logged in to the sandbox, whose player is in
// the Iron Wolves, listed second in the room against the Red Hawks; the room as the war room push
// leaves it (both guilds with their ships and pioneers, the player on his ship) and the map opened
// as the room push opens it in the map's state. The player waits out the first action wait, takes
// the colony next to his ship, attacks the station beyond it and loses, is destroyed and waits for
// his revival; picks the middle road, on which the enemy's shield comes up; then the war's end
// and the tap that closes the map. The map, its panels and the end picture are drawn off screen.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "configs/ShipNPCConfig.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/SelfModel.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ShipLevelVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/ChildPath.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/guildwar/FightModelWnd.h"
#include "uis/guildwar/GuildWarFightWnd.h"
#include "uis/guildwar/GuildwarInfoWnd.h"
#include "uis/guildwar/MatchPointItem.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;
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

    // The room as the war room push fills it from the sandbox: the Red Hawks first, the Iron
    // Wolves (ship level 5) second, the player on his ship, tile 19 of the room.
    void enterTheRoom() {
        const auto ships = client->find<vexar::ShipNPCConfig>();
        auto& war = *client->find<vexar::GuildWarModel>()->guildWarVO;
        war.nwarstate = 2;
        auto& room = *war.roomData;
        room.bChangeLocal = true;
        const auto fill = [&](vexar::GuildVSInfoVO& guild, std::int32_t id, const char* name, std::int32_t hp, std::int32_t level) {
            guild.guildID = id;
            guild.guildName = name;
            guild.guildHP = hp;
            guild.guildLevel = 3;
            guild.shiplevel = ships->getShipByLevel(level);
            guild.guildMaxHP = guild.shiplevel ? guild.shiplevel->shipHp : 0;
        };
        fill(*room.myGuildInfo, 7, "Iron Wolves", 30000, 5);
        fill(*room.enemyGuildInfo, 8, "Red Hawks", 20000, 3);
        const auto member = [](std::int32_t id, const char* name) {
            auto pioneer = std::make_shared<vexar::GuildMemberVO>();
            pioneer->nuserdbid = id;
            pioneer->strusername = name;
            return pioneer;
        };
        room.myGuildInfo->vecPioneers = {member(2001, "Valkyrie"), member(2002, "Raven"), nullptr};
        room.enemyGuildInfo->vecPioneers = {member(3001, "Red Baron"), member(3002, "Hawkeye"), nullptr};
        room.vpioneerwarret = {7, 8, 7};
        war.upBuffParam = 500;
        war.middleBuffParam = 250;
        war.downBuffParam = 500;
        const auto me = static_cast<std::int32_t>(client->find<vexar::SelfModel>()->playerVO->dbID);
        room.vecTile.clear();
        for (const auto& [point, guild, players] :
             {std::tuple{1, 7, std::vector<std::int32_t>{me, 2001, 2002}}, std::tuple{10, 0, std::vector<std::int32_t>{}},
              std::tuple{19, 8, std::vector<std::int32_t>{3001, 3002}}}) {
            auto tile = std::make_shared<vexar::GuildWarTileVO>();
            tile->tileid = point;
            tile->guilddbid = guild;
            tile->camp = guild == 0 ? 0 : guild == 7 ? 1 : 2;
            tile->userdbidArr = players;
            room.vecTile.push_back(tile);
        }
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("guildgroup", platform::DeferredEvent(EnumEventType::SHOW_GUILDWARFIGHT));
        client->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
    }
};

TEST_F(GuildWarMapEndToEndTest, MoveAttackDieReviveTakeARoadSeeAnEventAndLeaveAtTheEnd) {
    logIn();
    ASSERT_TRUE(runUntil([this] {
        const auto guild = client->find<vexar::GuildModel>()->userGuildVO;
        return guild && guild->nguilddbid == 7;
    })) << "the guild membership of the login";
    enterTheRoom();
    ASSERT_TRUE(runUntil([this] { return map() != nullptr; })) << "the war map";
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

    // The war's end, as its push raises it.
    client->dispatcher().dispatch(EnumEventType::GUILD_WAR_END, true);
    runFor(400);
    const auto end = screenshot("guildwar-end.png");
    ASSERT_TRUE(end);
    ASSERT_TRUE(shown("btnend"));
    tap(shown("btnend"));
    ASSERT_TRUE(runUntil([this] { return requestsOf("4342") == 1; })) << "closing sends the leave";
    EXPECT_FALSE(map());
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
    enterTheRoom();
    ASSERT_TRUE(runUntil([this] { return map() != nullptr; }));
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
