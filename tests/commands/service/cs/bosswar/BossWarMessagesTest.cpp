// The world boss's messages in the whole client over the sample tables: the exact frames of the
// requests and of a hit, the boss info, entering, attacking, inspiring and buying off the wait,
// the hits, the war's start and end with the kill award, the ranking and the end-of-war award.
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "enums/EnumGiftType.h"
#include "global/GlobalVar.h"
#include "models/BossWarModel.h"
#include "models/FightModel.h"
#include "models/PingModel.h"
#include "models/vo/BossWarVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/RankInfoVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "protocol/bosswar.pb.h"
#include "services/ids/BossWarIds.h"
#include "support/ContentFiles.h"
#include "support/ZlibXmlBuilder.h"
#include "support/client/GameServerMessages.h"
#include "uis/common/ViewGiftParam.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace bosstest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using Bytes = std::vector<std::uint8_t>;

// 2026-07-15 20:10 UTC.
constexpr double kNow = 1784073600 + 20 * 3600 + 600;

// The names handed to the base fixture through heard(); the event lists expected below are made of
// them. The last is a message id rather than a named event: 4399 is 0x112F, the id in the ranking
// request's frame, so that request shows up among the events.
const std::vector<std::string> kHeard = {
    EnumEventType::SHOW_WAIT.name(),          EnumEventType::REMOVE_WAIT.name(),
    EnumEventType::ERROR_CODE.name(),         EnumEventType::LOADGROUP.name(),
    EnumEventType::CHALLENGE.name(),          EnumEventType::UPDATE_EFFECT.name(),
    EnumEventType::BUY_CD.name(),             EnumEventType::BE_ATTACK.name(),
    EnumEventType::WAR_START.name(),          EnumEventType::WAR_END.name(),
    EnumEventType::SHOW_VIEWGIFT.name(),      EnumEventType::UPDATE_WORD_BOSS_INFO.name(),
    EnumEventType::UPDATE_AWARD_STATE.name(), EnumEventType::UPDATE_BATTLE_INFO.name(),
    EnumEventType::UPDATE_BEGIN_TIME.name(),  "4399"};

// The current boss has 1,500,000 of 2,000,000 health left, and the next boss's ids and health all
// differ from its own, so a value read from the wrong field shows at once. The message gives the
// next boss no level, and its current begin time is 0.
protocol::Channel2U_BossInfo bossInfo() {
    protocol::Channel2U_BossInfo info;
    info.set_norganid(103);
    info.set_npilotid(1205);
    info.set_nlevel(40);
    info.set_ninithp(2000000);
    info.set_nculhp(1500000);
    info.set_ntitle(1);
    info.set_nnextorganid(102);
    info.set_nnextpilotid(1201);
    info.set_nnextbosshp(2500000);
    info.set_strkillername("Valkyrie");
    info.set_nawardsilver(50000);
    info.set_nawardprestige(300);
    info.set_nawardyueli(2000);
    info.set_nnextbossbegintime(77);
    info.set_nculbossbegintime(0);
    return info;
}

// The row carries no rank number: the ranking test expects the second row added to come out as
// rank 2, so the order of these calls matters.
void addRank(google::protobuf::RepeatedPtrField<protocol::msgHurtBossRank>& ranks, const char* name,
             std::int32_t level, std::int32_t hurt) {
    auto* row = ranks.Add();
    row->set_strname(name);
    row->set_nlevel(level);
    row->set_nhurt(hurt);
}

// Runs each test against a started client whose clock is set to kNow. Beside the event names kept
// by the base fixture, it collects what some events carry: load chains, gift windows, error codes
// and damage numbers. A test feeds in a message, then compares the record, these lists and the
// events.
class BossWarMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override { return kHeard; }

    void SetUp() override {
        // The hook has to be set before the base SetUp below, which starts the client, so that the
        // listeners are in place from the beginning.
        client.beforeStartUp = [this](platform::Container& container) {
            auto& events = container.dispatcher();
            // A load request can hold another as the event to raise once it is loaded. The loop
            // follows these links and writes one string for the whole chain, such as
            // "fightgroup>LOADGROUP bossgroup>SHOW_BOSS ", each step ending in a space. The last
            // step is the one whose following event is no load request.
            events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
                const auto* request = event.as(EnumEventType::LOADGROUP);
                std::string chain;
                for (auto link = request ? *request : nullptr; link;) {
                    chain += link->groupName + ">" + link->evtAfterLoading.type() + " ";
                    const auto* next = link->evtAfterLoading.as(EnumEventType::LOADGROUP);
                    link = next ? *next : nullptr;
                }
                loads.push_back(chain);
            });
            events.addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
                gifts.push_back(*event.as(EnumEventType::SHOW_VIEWGIFT));
            });
            events.addEventListener(EnumEventType::ERROR_CODE.name(), [this](const platform::Event& event) {
                errors.push_back(*event.as(EnumEventType::ERROR_CODE));
            });
            // Own hits and other players' hits land in the same list, in order of arrival. The key
            // is captured by value because the loop variable is gone by the time an event comes.
            for (const auto* key : {&EnumEventType::CHALLENGE, &EnumEventType::BE_ATTACK}) {
                events.addEventListener(key->name(), [this, key](const platform::Event& event) {
                    damages.push_back(*event.as(*key));
                });
            }
        };
        // A fatal failure inside a called function only leaves that function, so without this
        // wrapper the set-up would go on with a client that never started.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        model = client.container()->find<vexar::BossWarModel>();
        ASSERT_NE(model, nullptr);
        // Fixes the server's time, on which the computed begin times and the recorded attack times
        // below depend.
        client.container()->find<vexar::PingModel>()->serverTime(kNow);
        // Reading the events also empties them, so this call drops what the start-up raised. The
        // load chains are a list of their own and are cleared separately.
        events();
        loads.clear();
    }

    // Goes through the model on each call instead of keeping a pointer, so a test sees the current
    // record even if the model has put another in its place.
    vexar::BossWarVO& record() { return *model->bossWarVO; }

    std::shared_ptr<vexar::BossWarModel> model;
    // One entry per load request heard, however many groups its chain names.
    std::vector<std::string> loads;
    std::vector<vexar::ViewGiftParam> gifts;
    std::vector<std::int32_t> errors;
    // The numbers carried by CHALLENGE and BE_ATTACK, that is, the damage of one hit each and not
    // a running total.
    std::vector<std::int32_t> damages;
};

// A frame is a two-byte length, a two-byte message id and the protobuf body, low byte first in
// both numbers. The length counts the id but not itself: 0x02 0x00 0x74 0x11 is length 2, id
// 0x1174 = 4468, with no body. The inspire bodies hold field 1 as a zigzag number, so kind 2
// travels as 4 and kind 1 as 2.
TEST_F(BossWarMessagesTest, TheRequestsLeaveAsTheirExactFrames) {
    const struct {
        const char* name;
        std::function<void()> raise;
        Bytes bytes;
        // Whether the request puts up the wait window. Ranking and leaving do not, so the player
        // is not held up by them.
        bool waits;
    } cases[] = {
        {"boss info", [this] { raise(EnumProto::U2CHANEL_NMID_WorldBossInfo); }, {0x02, 0x00, 0x74, 0x11}, true},
        {"enter", [this] { raise(EnumProto::U2CHANEL_NMID_EnterWorldBoss); }, {0x02, 0x00, 0x25, 0x11}, true},
        {"attack", [this] { raise(EnumProto::U2CHANEL_NMID_AttackWorldBoss); }, {0x02, 0x00, 0x27, 0x11}, true},
        {"gold inspire", [this] { raise(EnumProto::U2CHANEL_NMID_InspireBossWar, 2); },
         {0x04, 0x00, 0x2B, 0x11, 0x08, 0x04}, true},
        {"wisdom inspire", [this] { raise(EnumProto::U2CHANEL_NMID_InspireBossWar, 1); },
         {0x04, 0x00, 0x2B, 0x11, 0x08, 0x02}, true},
        {"relive", [this] { raise(EnumProto::U2CHANEL_NMID_BuyCD); }, {0x02, 0x00, 0x2D, 0x11}, true},
        {"award", [this] { raise(EnumProto::U2CHANEL_NMID_AwardBossWar); }, {0x02, 0x00, 0x34, 0x11}, true},
        {"ranking", [this] { raise(EnumProto::U2CHANEL_NMID_AttackWorldBoss_Rank); }, {0x02, 0x00, 0x2F, 0x11}, false},
        {"leave", [this] { raise(EnumProto::U2CHANEL_NMID_LeaveBossBattle); }, {0x02, 0x00, 0x33, 0x11}, false},
    };
    for (const auto& c : cases) {
        c.raise();
        EXPECT_EQ(sentBytes(), c.bytes) << c.name;
        // Kept in a variable because a second call to events() would find the list already
        // emptied.
        const auto raised = events();
        EXPECT_EQ(!raised.empty() && raised.front() == "SHOW_WAIT", c.waits) << c.name;
    }
}

// The frame's length 15 covers the id 0x1137 = 4407 and 13 bytes of body. Field 1 is "Ann"; field
// 2 is the varint 2469134, which zigzag halves to 1234567, the damage; field 3 is 10000, halved to
// 5000, the health left. The full health is not in the message, so it stays 0 on the boss made
// here.
TEST_F(BossWarMessagesTest, AHitBeforeAnyBossInfoMakesAnEmptyBossAndFloatsItsDamage) {
    deliver({0x0F, 0x00, 0x37, 0x11, 0x0A, 0x03, 0x41, 0x6E, 0x6E, 0x10, 0x8E, 0xDA, 0x96, 0x01, 0x18, 0x90, 0x4E});
    ASSERT_TRUE(record().boss);
    EXPECT_EQ(record().boss->currHP, 5000);
    EXPECT_EQ(record().boss->maxHP, 0);
    EXPECT_EQ(record().assailant, "Ann");
    EXPECT_EQ(record().assailantHurt, 1234567);
    EXPECT_EQ(events(), std::vector<std::string>{"BE_ATTACK"}) << "no wait window is touched";
    EXPECT_EQ(damages, std::vector<std::int32_t>{1234567});
}

// Organ and pilot ids become names through the sample tables, as 103 gives "Thunder" and 102
// "Falcon". The next boss's level stays 0 as the message has none. The begin time and the war's
// length of 30 are not taken from the message, whose own current begin time is 0.
TEST_F(BossWarMessagesTest, TheBossInfoBuildsBothBossesAndTheRunningWarsBeginTime) {
    receive(4388, bossInfo());
    ASSERT_TRUE(record().boss && record().boss->vexar && record().boss->pilot);
    EXPECT_EQ(record().boss->vexar->name, "Thunder");
    EXPECT_EQ(record().boss->vexar->level, 40);
    EXPECT_EQ(record().boss->pilot->name, "Lina");
    EXPECT_EQ(record().boss->currHP, 1500000);
    EXPECT_EQ(record().boss->maxHP, 2000000);
    ASSERT_TRUE(record().nextboss && record().nextboss->vexar);
    EXPECT_EQ(record().nextboss->vexar->name, "Falcon");
    EXPECT_EQ(record().nextboss->vexar->level, 0);
    EXPECT_EQ(record().nextboss->maxHP, 2500000);
    EXPECT_EQ(record().killerName, "Valkyrie");
    EXPECT_EQ(record().awardprestige, 300);
    EXPECT_EQ(record().awardsilver, 50000);
    EXPECT_EQ(record().awardyuli, 2000);
    EXPECT_EQ(record().bossTitle, 1);
    EXPECT_EQ(record().nnextbossbegintime, 77);
    EXPECT_EQ(record().wartime, 30);
    // The English edition: 20:00 of UTC-5 is 01:00 UTC of the next day, a war not yet over.
    EXPECT_EQ(record().begintime, 1784073600 + 25 * 3600);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_BEGIN_TIME", "UPDATE_WORD_BOSS_INFO"}));
}

TEST_F(BossWarMessagesTest, AnEntryTakesThePlayersPartAndLoadsTheFightThenTheBossResources) {
    // Refreshed a moment ago: the fight window's opening keeps the server's begin time.
    model->onUpdate();
    // Set beforehand so that the check at the end proves the entry clears it; the message below
    // carries the flag as 1.
    record().baward = true;
    protocol::Channel2U_EnterBossWar entered;
    entered.set_nret(0);
    entered.set_nhurt(400);
    entered.set_neffect(20);
    entered.set_nlastattacktime(static_cast<std::int32_t>(kNow) - 10);
    entered.set_nbuycdcount(2);
    // Ten minutes before kNow, and so different from the computed 01:00 UTC of the next day. If
    // the begin time were computed anew on entry, this value would be lost.
    entered.set_nbegintime(static_cast<std::int32_t>(kNow) - 600);
    entered.set_baward(1);
    entered.set_nnextbossbegintime(99);
    receive(4390, entered);
    EXPECT_EQ(record().hurt, 400);
    EXPECT_EQ(record().effect, 20);
    EXPECT_EQ(record().lastattacktime, kNow - 10);
    EXPECT_EQ(record().buycdcount, 2);
    EXPECT_EQ(record().begintime, kNow - 600);
    EXPECT_EQ(record().nnextbossbegintime, 99);
    EXPECT_FALSE(record().baward) << "whatever the message's own flag holds";
    ASSERT_FALSE(loads.empty());
    // The fight group comes first, and only when it is loaded is the boss group asked for, which
    // then raises SHOW_BOSS.
    EXPECT_EQ(loads.front(), "fightgroup>LOADGROUP bossgroup>SHOW_BOSS ");
}

// Any damage in a refused answer is ignored: 999 is sent and the record stays at 0. The chain has
// a single step here, since no fight opens.
TEST_F(BossWarMessagesTest, ARefusedEntryShowsItsErrorAndOpensTheRankingInstead) {
    protocol::Channel2U_EnterBossWar refused;
    refused.set_nret(35);
    refused.set_nhurt(999);
    receive(4390, refused);
    EXPECT_EQ(record().hurt, 0);
    EXPECT_EQ(errors, std::vector<std::int32_t>{35});
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.front(), "bossgroup>SHOW_BOSSRANK ");
    EXPECT_EQ(record().begintime, 1784073600 + 25 * 3600) << "the begin time is recomputed";
}

// Two codes decide the outcome: ncode says whether the attack was accepted, nret whether it was
// won, with 0 for a win. A lost attack still adds its damage, 100 + 250 = 350.
TEST_F(BossWarMessagesTest, AnAcceptedAttackCountsEvenWhenLostAndARefusedOneChangesNothing) {
    record().hurt = 100;
    protocol::Channel2U_AttackBossWar lost;
    lost.set_ncode(0);
    lost.set_nret(1);
    lost.set_nhurt(250);
    receive(4392, lost);
    EXPECT_EQ(record().hurt, 350);
    EXPECT_FALSE(record().bWin);
    EXPECT_EQ(record().lastattacktime, kNow) << "the client's clock, not the server's";
    EXPECT_EQ(damages, std::vector<std::int32_t>{250});
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "CHALLENGE"}));

    protocol::Channel2U_AttackBossWar refused;
    refused.set_ncode(7);
    // Would mean a win if it were looked at, so the unchanged bWin below shows that the refusal is
    // checked first.
    refused.set_nret(0);
    refused.set_nhurt(999);
    receive(4392, refused);
    EXPECT_EQ(record().hurt, 350);
    EXPECT_FALSE(record().bWin);
    EXPECT_EQ(record().lastattacktime, kNow);
    EXPECT_EQ(errors, std::vector<std::int32_t>{7});
    EXPECT_EQ(damages.size(), 1u);

    // The largest 32-bit value plus the 250 still in the message gives -2147483399. The expected
    // value is written as -2147483647 - 1 + 249 because 2147483648 does not fit an int literal.
    record().hurt = 2147483647;
    lost.set_nret(0);
    receive(4392, lost);
    EXPECT_EQ(record().hurt, -2147483647 - 1 + 249) << "wraps as the game's integers do";
    EXPECT_TRUE(record().bWin);
}

// Each half sends an accepted answer and then a refused one with other numbers, so a value kept
// from the refusal would show. Buying off the wait sets the last attack time to 0, which is why it
// is set to kNow again before the refusal.
TEST_F(BossWarMessagesTest, InspiringAndBuyingOffTheWaitKeepTheirAnswersOnlyWhenDone) {
    protocol::Channel2U_InspireBossWar inspired;
    inspired.set_nret(0);
    inspired.set_neffect(10);
    receive(4396, inspired);
    EXPECT_EQ(record().effect, 10);
    inspired.set_nret(3);
    inspired.set_neffect(20);
    receive(4396, inspired);
    EXPECT_EQ(record().effect, 10);

    record().lastattacktime = kNow;
    protocol::Channel2U_BuyCD bought;
    bought.set_nret(0);
    bought.set_nbuycdcount(3);
    receive(4398, bought);
    EXPECT_EQ(record().lastattacktime, 0);
    EXPECT_EQ(record().buycdcount, 3);
    record().lastattacktime = kNow;
    bought.set_nret(4);
    bought.set_nbuycdcount(9);
    receive(4398, bought);
    EXPECT_EQ(record().lastattacktime, kNow);
    EXPECT_EQ(record().buycdcount, 3);
    // The events are not read until here, so the list covers all four answers in order. The wait
    // window closes on a refusal too, before the error is raised.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_EFFECT", "REMOVE_WAIT", "ERROR_CODE",
                                                  "REMOVE_WAIT", "BUY_CD", "REMOVE_WAIT", "ERROR_CODE"}));
}

// Both frames are a bare id, 0x113C = 4412. The clock stands still between them, so the second
// falls in the same minute and brings neither a new begin time nor another ranking request, 4399.
TEST_F(BossWarMessagesTest, TheWarStartOpensTheWarAndAsksForTheRankingOncePerMinute) {
    deliver({0x02, 0x00, 0x3C, 0x11});
    EXPECT_TRUE(record().bopen);
    EXPECT_EQ(events(), (std::vector<std::string>{"WAR_START", "UPDATE_BEGIN_TIME", "4399"}));
    deliver({0x02, 0x00, 0x3C, 0x11});
    EXPECT_EQ(events(), std::vector<std::string>{"WAR_START"});
}

// Shares are damage over the full health sent along: 500,000 / 2,000,000 = 0.25, and 3,000,000 /
// 2,000,000 = 1.5, as a share is not capped at 1. The answer closes no wait window, because its
// request opens none.
TEST_F(BossWarMessagesTest, TheRankingRefreshesTheWarAndDividesByTheBossesFullHealth) {
    protocol::Channel2U_BossBattleInfo ranking;
    ranking.set_ncount(10);
    ranking.set_nmyhurt(500000);
    ranking.set_bawarded(1);
    ranking.set_bopen(1);
    ranking.set_nbossinithp(2000000);
    addRank(*ranking.mutable_vranks(), "Valkyrie", 55, 3000000);
    addRank(*ranking.mutable_vranks(), "Ann", 30, 500000);
    ranking.set_nkillerdbid(2003);
    ranking.set_strkillername("Valkyrie");
    ranking.set_nnextorganid(102);
    ranking.set_nnextpilotid(1201);
    ranking.set_nnextbosshp(2500000);
    receive(4393, ranking);
    ASSERT_TRUE(record().boss) << "an empty boss holds the full health";
    EXPECT_EQ(record().boss->maxHP, 2000000);
    EXPECT_TRUE(record().bopen);
    EXPECT_TRUE(record().baward);
    EXPECT_EQ(record().count, 10);
    EXPECT_EQ(record().hurt, 500000);
    EXPECT_EQ(record().killerDBID, 2003);
    ASSERT_TRUE(record().nextboss && record().nextboss->vexar);
    EXPECT_EQ(record().nextboss->vexar->name, "Falcon");
    ASSERT_TRUE(record().vecRank);
    ASSERT_EQ(record().vecRank->size(), 2u);
    const auto& second = *(*record().vecRank)[1];
    EXPECT_EQ(second.rank, 2);
    EXPECT_EQ(second.name, "Ann");
    EXPECT_EQ(second.level, 30);
    EXPECT_EQ(second.rankValue, 500000);
    EXPECT_DOUBLE_EQ(second.hpShare(), 0.25);
    EXPECT_DOUBLE_EQ((*record().vecRank)[0]->hpShare(), 1.5);
    EXPECT_EQ(events(), std::vector<std::string>{"UPDATE_BATTLE_INFO"});

    // The message is reused, so "Bo" becomes the third row behind the two already there. With no
    // full health to divide by, any damage counts as 1.0 and none as 0.0.
    ranking.set_nbossinithp(0);
    addRank(*ranking.mutable_vranks(), "Bo", 2, 0);
    receive(4393, ranking);
    EXPECT_DOUBLE_EQ((*record().vecRank)[1]->hpShare(), 1.0) << "no health: the whole boss";
    EXPECT_DOUBLE_EQ((*record().vecRank)[2]->hpShare(), 0.0) << "0 of 0 is no share";
}

// A copy of the sample table with one more row: the first row naming that id, under another.
std::vector<std::uint8_t> withRow(const std::string& table, const std::string& id, const std::string& newId) {
    std::ifstream file(testsupport::contentPath("tables/" + table + ".xml"));
    std::stringstream text;
    text << file.rdbuf();
    std::string xml = text.str();
    // The quotes are part of the search so that 101 does not match inside a longer id such as
    // 1010. The id has to be present in the table, and its row has to be a single tag: the row is
    // cut from the nearest '<' before the match to the first '>' after it.
    const auto at = xml.find("=\"" + id + "\"");
    const auto start = xml.rfind('<', at);
    const auto end = xml.find('>', at) + 1;
    std::string row = xml.substr(start, end - start);
    // The 3 extra characters are the equals sign and the two quotes, so for 101 six characters are
    // replaced.
    row.replace(row.find("=\"" + id + "\""), id.size() + 3, "=\"" + newId + "\"");
    // Goes in behind the original row, which stays as it is.
    xml.insert(end, "\n" + row);
    return testsupport::ZlibXmlBuilder::compress(xml);
}

// Adds rows for the ids 1000, 3000, 5000 and 5001, so that drops right at the edges of the id
// ranges can be found in the tables.
class BossKillAwardTest : public BossWarMessagesTest {
protected:
    void SetUp() override {
        const struct {
            const char* table;
            const char* id;
            const char* newId;
        } rows[] = {{"vexarconf", "101", "1000"},
                    {"weaponconf", "2001", "3000"},
                    {"itemconf", "3001", "5000"},
                    {"crispconf", "6101", "5001"}};
        // The changed tables must be written and the loader pointed at them before the base SetUp
        // below, which starts the client and its loading.
        for (const auto& row : rows) {
            client.fixtureFiles.write(std::string(row.table) + ".bin", withRow(row.table, row.id, row.newId));
            const std::string sample = "generated:/config/" + std::string(row.table) + ".bin";
            const auto at = client.loaderConfig.find(sample);
            // Without the path in the config, the replace below would throw; the assertion stops
            // the set-up instead and names the table.
            ASSERT_NE(at, std::string::npos) << row.table;
            client.loaderConfig.replace(at, sample.size(), "fixture:/" + std::string(row.table) + ".bin");
        }
        BossWarMessagesTest::SetUp();
    }
};

// The kind of a drop follows from its id: 1000 is still a vexar and 1001 a pilot, 3000 is
// equipment, 5000 an item and 5001 a crisp. 999 and 4999 give no gift. Of the amounts, prestige
// and silver come first and the zero yueli is left out, making seven gifts.
TEST_F(BossKillAwardTest, DropsAreSortedByTheirIdsBoundsAndUnknownOnesLeftOut) {
    protocol::Channel2U_BossDownAward award;
    award.set_naddprestige(100);
    award.set_naddyueli(0);
    award.set_naddsilver(2000);
    for (const std::int32_t id : {1000, 1001, 3000, 5000, 5001, 999, 4999}) {
        auto* drop = award.add_vfallitems();
        drop->set_nitemid(id);
        drop->set_nnum(id == 1000 ? 2 : 1);
        drop->set_nlevel(0);
    }
    receive(4469, award);
    EXPECT_TRUE(events().empty()) << "nothing is shown before the war's end";
    ASSERT_TRUE(model->killAward);
    std::vector<std::int32_t> kinds;
    for (const auto& gift : model->killAward->vecGift) {
        kinds.push_back(gift->type);
    }
    using vexar::EnumGiftType;
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{EnumGiftType::PRESTIGE, EnumGiftType::SILVER, EnumGiftType::VEXAR,
                                                EnumGiftType::PILOT, EnumGiftType::EQUIP, EnumGiftType::ITEM,
                                                EnumGiftType::CRISP}));
    // Index 2 is the drop 1000, behind prestige and silver; it is the only one sent with a count
    // of 2.
    EXPECT_EQ(model->killAward->vecGift[2]->count, 2);
}

// The same award arrives twice, first over an arena result, which must stay at 0, then over a boss
// result, which takes the amounts.
TEST_F(BossWarMessagesTest, TheKillAwardWritesIntoABossFightsResultOnly) {
    const auto fights = client.container()->find<vexar::FightModel>();
    protocol::Channel2U_BossDownAward award;
    award.set_naddprestige(120);
    award.set_naddyueli(30);
    award.set_naddsilver(4000);
    fights->fightResult = std::make_shared<vexar::FightResultVO>(vexar::EnumFightType::ARENA);
    receive(4469, award);
    EXPECT_EQ(fights->fightResult->prestige, 0);
    EXPECT_EQ(fights->fightResult->silver, 0);
    fights->fightResult = std::make_shared<vexar::FightResultVO>(vexar::EnumFightType::BOSS);
    receive(4469, award);
    EXPECT_EQ(fights->fightResult->prestige, 120);
    EXPECT_EQ(fights->fightResult->silver, 4000);
}

// The boss info comes first because the shares need the full health of the boss that ended:
// 1,000,000 / 2,000,000 = 0.5. Dividing by the next boss's 4,000,000 would give 0.25.
TEST_F(BossWarMessagesTest, TheWarEndClosesTheWarShowsTheWaitingKillAwardOnceAndKeepsTheOldBossesShares) {
    receive(4388, bossInfo());
    record().bopen = true;
    record().baward = true;
    protocol::Channel2U_BossDownAward empty;
    empty.set_naddprestige(0);
    empty.set_naddyueli(0);
    empty.set_naddsilver(0);
    // The only drop is an id the tables do not know, so the award ends up with no gifts at all but
    // still waits for the war's end.
    auto* missing = empty.add_vfallitems();
    missing->set_nitemid(4999);
    missing->set_nnum(1);
    missing->set_nlevel(0);
    receive(4469, empty);
    events();

    protocol::Channel2U_BossWarEnd end;
    end.set_ncount(11);
    end.set_nkillerdbid(2003);
    end.set_strkillername("Valkyrie");
    addRank(*end.mutable_vranks(), "Valkyrie", 55, 1000000);
    end.set_nnextorganid(101);
    end.set_nnextpilotid(1001);
    end.set_nnextbosshp(4000000);
    end.set_nawardkillersilver(1);
    end.set_nawardkillerprestige(2);
    end.set_nawardkilleryueli(3);
    receive(4406, end);
    EXPECT_FALSE(record().bopen);
    EXPECT_FALSE(record().baward);
    EXPECT_EQ(record().count, 11);
    EXPECT_EQ(record().killerDBID, 2003);
    EXPECT_EQ(record().awardprestige, 2);
    EXPECT_EQ(record().nextboss->maxHP, 4000000);
    ASSERT_TRUE(record().vecRank);
    EXPECT_DOUBLE_EQ((*record().vecRank)[0]->hpShare(), 0.5) << "of the boss that ended";
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_BEGIN_TIME", "WAR_END", "SHOW_VIEWGIFT",
                                                  "UPDATE_WORD_BOSS_INFO"}));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_TRUE(gifts[0].gift->vecGift.empty()) << "an empty kill award still shows";
    EXPECT_EQ(gifts[0].title, "Killing Award");
    EXPECT_FALSE(model->killAward);

    // The kill award was dropped once shown, so the repeated end opens no second window. The
    // ranking becomes an empty list and not a null one.
    end.clear_vranks();
    receive(4406, end);
    EXPECT_EQ(gifts.size(), 1u) << "shown once";
    ASSERT_TRUE(record().vecRank);
    EXPECT_TRUE(record().vecRank->empty()) << "an empty ranking is a known one";
}

// The yueli is added to what the player has, 100 + 1200 = 1300. The silver of 0 gets no entry in
// the window, which leaves two gifts, prestige before yueli.
TEST_F(BossWarMessagesTest, TheEndOfWarAwardAddsTheWisdomAndShowsOnlyWhatItGives) {
    player->yueli = 100;
    protocol::Channel2U_AwardBossWar award;
    award.set_nret(0);
    award.set_nhoner(50);
    award.set_nsilver(0);
    award.set_nyueli(1200);
    receive(4405, award);
    EXPECT_TRUE(record().baward);
    EXPECT_EQ(player->yueli, 1300);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].title, "Awards");
    ASSERT_EQ(gifts[0].gift->vecGift.size(), 2u);
    EXPECT_EQ(gifts[0].gift->vecGift[0]->type, vexar::EnumGiftType::PRESTIGE);
    EXPECT_EQ(gifts[0].gift->vecGift[1]->type, vexar::EnumGiftType::YUELI);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SHOW_VIEWGIFT", "UPDATE_AWARD_STATE"}));

    // Cleared again so that the next answer has to set the flag itself; the same is done before
    // the refused one.
    record().baward = false;
    award.set_nhoner(0);
    award.set_nyueli(0);
    receive(4405, award);
    EXPECT_TRUE(record().baward) << "a zero award is taken all the same";
    EXPECT_EQ(gifts.size(), 1u) << "without a viewer";
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_AWARD_STATE"}));

    record().baward = false;
    award.set_nret(12);
    // A refused award must not pay out: had the 500 been added, the player would hold 1800 and not
    // 1300.
    award.set_nyueli(500);
    receive(4405, award);
    EXPECT_FALSE(record().baward);
    EXPECT_EQ(player->yueli, 1300);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
}

} // namespace
} // namespace bosstest
