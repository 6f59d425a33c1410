// The war map's pushes in the whole client over the sample tables, with the player's guild
// listed second in the room (the side rule in force) or first: the point updates with their
// sides, the war events turned to the player's view by their origin, the log lines and the
// fights they announce, the troop's hit points and the two guilds' state.
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarAttackVO.h"
#include "models/vo/GuildWarEventVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/UserGuildVO.h"
#include "models/vo/WarVexarHPVO.h"
#include "platform/container/Container.h"
#include "protocol/guildwarmap.pb.h"
#include "support/client/GameServerMessages.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace guildwarpushestest {
namespace {

using vexar::EnumEventType;

// The own guild's id, which SetUp writes into the guild model. The pushes carry raw guild ids, and
// the tests expect camp 1 for this one, camp 2 for ENEMY and camp 0 for id 0, a point nobody
// holds.
constexpr std::int32_t OWN = 7;
constexpr std::int32_t ENEMY = 8;

class GuildWarMapPushesTest : public testsupport::GameServerMessages {
protected:
    // An expected list in a test speaks about these names alone: an event left out here could be
    // raised without a test noticing it.
    std::vector<std::string> heard() const override {
        return {EnumEventType::REMOVE_WAIT.name(), EnumEventType::GUILD_WAR_UPDATE_TILE.name(),
                EnumEventType::GUILD_WAR_EVENT.name(), EnumEventType::GUILD_WAR_ATTACK.name(),
                EnumEventType::GUILD_WAR_USER_LOG.name(), EnumEventType::GUILD_WAR_LOG.name(),
                EnumEventType::GUILD_WAR_VEXAR_HP.name(), EnumEventType::GUILD_WAR_INFO.name()};
    }

    void SetUp() override {
        // The hook has to be assigned before the base SetUp runs, since that call brings the
        // client up; assigned later, it would never take effect.
        client.beforeStartUp = [this](platform::Container& container) {
            auto& events = container.dispatcher();
            events.addEventListener(EnumEventType::GUILD_WAR_UPDATE_TILE.name(),
                                    [this](const platform::Event& e) { tiles.push_back(*e.as(EnumEventType::GUILD_WAR_UPDATE_TILE)); });
            events.addEventListener(EnumEventType::GUILD_WAR_EVENT.name(),
                                    [this](const platform::Event& e) { warEvents.push_back(*e.as(EnumEventType::GUILD_WAR_EVENT)); });
            events.addEventListener(EnumEventType::GUILD_WAR_ATTACK.name(),
                                    [this](const platform::Event& e) { attacks.push_back(*e.as(EnumEventType::GUILD_WAR_ATTACK)); });
            events.addEventListener(EnumEventType::GUILD_WAR_USER_LOG.name(),
                                    [this](const platform::Event& e) { lines.push_back(*e.as(EnumEventType::GUILD_WAR_USER_LOG)); });
            events.addEventListener(EnumEventType::GUILD_WAR_VEXAR_HP.name(),
                                    [this](const platform::Event& e) { hitPoints.push_back(*e.as(EnumEventType::GUILD_WAR_VEXAR_HP)); });
        };
        // A fatal failure inside the base SetUp returns from that function alone. The macro stops
        // this one too, so the container lookups below don't run on a client that failed to start.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        auto guild = client.container()->find<vexar::GuildModel>();
        // The guild record may not exist yet after start-up, so one is made before its id is
        // written.
        if (!guild->userGuildVO) {
            guild->userGuildVO = std::make_shared<vexar::UserGuildVO>();
        }
        guild->userGuildVO->nguilddbid = OWN;
        model = client.container()->find<vexar::GuildWarModel>();
        // Each test starts with the own guild listed second, so points are turned unless the test
        // switches this off. The log test relies on it without setting it.
        room().bChangeLocal = true;
        // The room gets the 19 points of the map, numbered from 1, so that an update has a tile to
        // land on. Id 20 matches none, which the point update test uses.
        for (std::int32_t point = 1; point <= 19; ++point) {
            auto tile = std::make_shared<vexar::GuildWarTileVO>();
            tile->tileid = point;
            room().vecTile.push_back(tile);
        }
        // Reading the recorded events also empties the record, so what start-up raised doesn't
        // show up in a test's first comparison.
        events();
    }

    vexar::GuildWarRoomVO& room() { return *model->guildWarVO->roomData; }
    // Gives the room's own tile object, not a copy, or null for a point the room lacks. Callers
    // that read through the result directly must pass a point from 1 to 19.
    std::shared_ptr<vexar::GuildWarTileVO> roomTile(std::int32_t point) {
        for (const auto& tile : room().vecTile) {
            if (tile->tileid == point) {
                return tile;
            }
        }
        return nullptr;
    }

    // The room index and award time are fixed, as no test varies them. Player ids are signed on
    // the wire, so -1 can be passed to reach the top of the unsigned range.
    static protocol::Channel2U_GuildWarTileInfo tilePush(std::int32_t tile, std::int32_t guild, std::vector<std::int32_t> players) {
        protocol::Channel2U_GuildWarTileInfo push;
        auto* wire = push.mutable_twartile();
        wire->set_nroomindex(1);
        wire->set_ntileid(tile);
        wire->set_nguilddbid(guild);
        wire->set_nlastawardtime(900);
        for (const auto id : players) {
            wire->add_vuserdbids(id);
        }
        return push;
    }

    std::shared_ptr<vexar::GuildWarModel> model;
    std::vector<std::shared_ptr<vexar::GuildWarTileVO>> tiles;
    std::vector<std::shared_ptr<vexar::GuildWarEventVO>> warEvents;
    std::vector<std::shared_ptr<vexar::GuildWarAttackVO>> attacks;
    std::vector<std::string> lines;
    // The inner list is shared and read-only. An outer size of 2 means two pushes arrived, even
    // when one of them carried no troops.
    std::vector<std::shared_ptr<const std::vector<vexar::WarVexarHPVO>>> hitPoints;
};

TEST_F(GuildWarMapPushesTest, APointUpdateTakesThePlayersViewAndItsSideAndGoesIntoTheRoom) {
    // The turned number comes from a fixed pairing and not from 20 minus the tile: 2 becomes 16,
    // not 18, while 19 does become 1. With the own guild listed first the number stays, as 4 does.
    // The camp follows the guild id and is the same under either side.
    const struct {
        bool second;
        std::int32_t tile;
        std::int32_t guild;
        std::int32_t point;
        std::int32_t camp;
    } cases[] = {
        {true, 2, OWN, 16, 1}, {true, 16, ENEMY, 2, 2}, {true, 19, OWN, 1, 1}, {true, 3, 0, 17, 0},
        {false, 4, ENEMY, 4, 2}, {false, 16, 0, 16, 0},
    };
    for (const auto& c : cases) {
        // The side is set before the push, because the point is turned while the push is handled.
        room().bChangeLocal = c.second;
        tiles.clear();
        receive(4333, tilePush(c.tile, c.guild, {1001, -1}));
        EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "GUILD_WAR_UPDATE_TILE"})) << c.tile;
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_EQ(tiles[0]->tileid, c.point) << c.tile;
        EXPECT_EQ(tiles[0]->camp, c.camp) << c.tile;
        // The wire's -1 must come out as 4294967295, the same 32 bits read as unsigned.
        EXPECT_EQ(tiles[0]->userdbidArr, (std::vector<vexar::PlayerId>{1001, 0xFFFF'FFFFu}));
        // The room keeps the raw guild id beside the derived camp. Point 16 is given to guild 7 by
        // the first case and id 0 by the last, so an update that skipped zero would leave the old
        // owner and fail here.
        EXPECT_EQ(roomTile(c.point)->guilddbid, c.guild) << "the room's point " << c.point;
    }
    // With no turning in force, 20 is looked up as it stands. The wait window still has to go,
    // though no tile update follows.
    room().bChangeLocal = false;
    receive(4333, tilePush(20, OWN, {}));
    EXPECT_EQ(events(), std::vector<std::string>{"REMOVE_WAIT"}) << "a tile outside the map changes nothing";
}

TEST_F(GuildWarMapPushesTest, AWarEventsPointsFollowItsOriginWhicheverPlaceTheGuildHas) {
    // Tile 2 is turned to 16 when the enemy is the origin and stays 2 when the own guild is, under
    // both values of the side flag. Tile 8 is its own counterpart, so it reads 8 in all four
    // cases.
    const struct {
        bool second;
        std::int32_t origin;
        std::vector<std::int32_t> points;
    } cases[] = {
        {true, ENEMY, {16, 8}}, {false, ENEMY, {16, 8}}, {true, OWN, {2, 8}}, {false, OWN, {2, 8}},
    };
    for (const auto& c : cases) {
        room().bChangeLocal = c.second;
        warEvents.clear();
        protocol::Channel2U_WarEvent push;
        push.set_bfalg(1);
        auto* event = push.mutable_tevent();
        event->set_neventid(3);
        event->set_nendtime(5000);
        event->set_noriguild(c.origin);
        event->add_vtiles(2);
        event->add_vtiles(8);
        receive(4504, push);
        ASSERT_EQ(warEvents.size(), 1u);
        EXPECT_EQ(warEvents[0]->vtiles, c.points) << c.origin << " " << c.second;
        EXPECT_EQ(warEvents[0]->id, 3);
        EXPECT_EQ(warEvents[0]->nendtime, 5000);
        EXPECT_EQ(warEvents[0]->noriguild, c.origin);
    }
    // Drops the names recorded by the four pushes above; otherwise the check for no events after
    // the unknown id would fail on them.
    events();
    warEvents.clear();
    protocol::Channel2U_WarEvent unknown;
    unknown.set_bfalg(0);
    unknown.mutable_tevent()->set_neventid(99);
    unknown.mutable_tevent()->set_nendtime(0);
    unknown.mutable_tevent()->set_noriguild(OWN);
    receive(4504, unknown);
    EXPECT_TRUE(events().empty()) << "an event the table lacks is dropped";
    // Field 4 packed: one run of the ids 2 and 3.
    deliver({0x10, 0x00, 0x98, 0x11, 0x08, 0x00, 0x12, 0x0A, 0x08, 0x06, 0x10, 0x00, 0x18, 0x10, 0x22, 0x02, 0x04, 0x06});
    // A size of 1 covers both pushes since the clear: the unknown event added nothing and the
    // packed one was read. The side flag is still false from the last case, so the turned points
    // 16 and 17 come from the origin alone.
    ASSERT_EQ(warEvents.size(), 1u);
    EXPECT_EQ(warEvents.back()->vtiles, (std::vector<std::int32_t>{16, 17})) << "packed, from the enemy";
}

TEST_F(GuildWarMapPushesTest, PersonalLogsAnnounceTheFightsOnTheirPointsAndKillRunsNone) {
    // The type decides whether a line announces a fight, not the shape of its parameters: type 11
    // also begins with a point yet announces none. For the two fights the leading number is turned
    // by the side set in SetUp, 13 to 5 and 16 to 2.
    const struct {
        std::int32_t type;
        std::string params;
        bool fight;
        std::int32_t point;
        bool won;
    } cases[] = {
        {8, "13,Red Baron", true, 5, false},
        {2, "16,Hawkeye,30", true, 2, true},
        {9, "Raven,5", false, 0, false},
        {10, "Raven,20", false, 0, false},
        {11, "16,Nobody", false, 0, false},
    };
    for (const auto& c : cases) {
        attacks.clear();
        protocol::Channel2U_GuildWarUserLog push;
        push.set_ntype(c.type);
        push.set_strparam(c.params);
        receive(4350, push);
        // The assertion has to be fatal, since attacks[0] is read next and the list may be empty.
        ASSERT_EQ(attacks.size(), c.fight ? 1u : 0u) << c.type;
        if (c.fight) {
            EXPECT_EQ(attacks[0]->tileID, c.point) << c.type;
            EXPECT_EQ(attacks[0]->bWin, c.won) << c.type;
        }
    }
    // The cases above produced lines of their own, so they are cleared to make the named line the
    // first.
    lines.clear();
    protocol::Channel2U_GuildWarUserLog named;
    named.set_ntype(5);
    named.set_strparam("16,<b>Spy</b>");
    receive(4350, named);
    ASSERT_EQ(lines.size(), 1u);
    // A name containing markup must reach the log as plain text, so its brackets are escaped.
    // Searching for a part of the line leaves the wording around the name free to change.
    EXPECT_NE(lines[0].find("&lt;b&gt;Spy&lt;/b&gt;"), std::string::npos) << lines[0];
}

TEST_F(GuildWarMapPushesTest, TheTroopsHitPointsGoToTheMapInTheirOrderAnEmptyListToo) {
    protocol::Channel2U_VexarHp push;
    // The negative value checks that hit points are passed on as sent, not raised to zero.
    for (const auto& [pos, hp] : {std::pair{2, 900}, std::pair{5, -40}}) {
        auto* mech = push.add_vvexarhp();
        mech->set_npos(pos);
        mech->set_nhp(hp);
    }
    receive(4355, push);
    receive(4355, protocol::Channel2U_VexarHp());
    ASSERT_EQ(hitPoints.size(), 2u);
    ASSERT_EQ(hitPoints[0]->size(), 2u);
    EXPECT_EQ((*hitPoints[0])[0].pos, 2);
    EXPECT_EQ((*hitPoints[0])[1].hp, -40);
    // An empty push still raises the event, with an empty list, so a listener hears that no troops
    // remain rather than keeping the last list.
    EXPECT_TRUE(hitPoints[1]->empty());
}

TEST_F(GuildWarMapPushesTest, TheGuildsStateRefreshesBothGuildsAndTheSideButKeepsTheShipsMaximum) {
    // The push has no field for the maximum, so the values set here must survive it: the hit
    // points become 30000 while 250000 stays.
    room().myGuildInfo->guildMaxHP = 250000;
    room().enemyGuildInfo->guildMaxHP = 150000;
    protocol::Channel2U_VSGuildInfo push;
    push.set_nroomindex(1);
    // Appends one guild to the push. The order of the calls matters, because the place of the own
    // guild in the list sets the room's side.
    const auto guild = [&push](std::int32_t id, std::int32_t hp, std::int32_t score, const char* name) {
        auto* wire = push.add_vsguilds();
        wire->set_nguilddbid(id);
        wire->set_nguildhp(hp);
        wire->set_nguildscore(score);
        wire->set_strguildname(name);
        wire->set_nguildmembers(12);
        wire->set_nguildlv(3);
        wire->set_nshiplv(1);
    };
    guild(OWN, 30000, 40, "Iron Wolves");
    guild(ENEMY, 20000, 10, "Red Hawks");
    receive(4337, push);
    EXPECT_EQ(events(), std::vector<std::string>{"GUILD_WAR_INFO"});
    // SetUp left the flag true, so false here shows that the push itself recomputed it.
    EXPECT_FALSE(room().bChangeLocal) << "the own guild listed first";
    EXPECT_EQ(room().myGuildInfo->guildScore, 40);
    EXPECT_EQ(room().myGuildInfo->guildHP, 30000);
    EXPECT_EQ(room().myGuildInfo->guildMaxHP, 250000);
    EXPECT_EQ(room().enemyGuildInfo->guildName, "Red Hawks");
    EXPECT_EQ(room().enemyGuildInfo->guildMaxHP, 150000);
}

} // namespace
} // namespace guildwarpushestest
