// The mines' messages in the whole client over the sample mine table (kinds 101 to 106 of grade
// 1, 201 of grade 2): the exact frames of the requests, the list answer and the pushes of holders,
// kinds and counters, buying attacks, robbing and abandoning with their refusals, the event log,
// and quitting the game.
#include "common/MessageVO.h"
#include "configs/CostConfig.h"
#include "enums/EnumCostType.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "models/FightModel.h"
#include "models/MineModel.h"
#include "models/PingModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/MineBattleInfo.h"
#include "models/vo/CostVO.h"
#include "models/vo/MineVO.h"
#include "models/vo/MsgEventVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/ListCollection.h"
#include "protocol/mine.pb.h"
#include "services/ids/MineIds.h"
#include "support/ChildPath.h"
#include "support/LogCapture.h"
#include "support/client/GameServerMessages.h"
#include "uis/mine/MineInfoParam.h"
#include "uis/mine/MineWnd.h"
#include "uis/mine/TabMainMine.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace minetest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t SELF = 1001;
constexpr double NOW = 1'700'000'000;

// Holder 0 stands for the NPC side and gets level 0; any other holder gets level 40, which differs
// from the player's 45, so a test can see whose level a mine shows. held is how many seconds ago
// the mine was taken, while each of ends is an absolute time.
void fillOwner(protocol::msgMineOwner& owner, std::int32_t dbID, std::int32_t kind, std::int32_t holder,
               const std::string& name = "", std::int32_t held = 0, std::vector<std::int32_t> ends = {}) {
    owner.set_nminedbid(dbID);
    owner.set_nmineid(kind);
    owner.set_nowerdbid(holder);
    owner.set_nownertime(held);
    owner.set_nlevel(holder == 0 ? 0 : 40);
    owner.set_strguildname("");
    owner.set_strname(name);
    for (const auto end : ends) {
        owner.add_vdoubleendtime(end);
    }
}

// params is a comma-separated text whose first value is the mine's kind, as in "102,0,300,0"; a 0
// there means no mine. ret 1 is read back as a win. The defaults suit tests that care just about
// type, id and time.
protocol::msgEvent eventOf(std::int32_t type, std::int32_t id, std::uint32_t time, const std::string& params,
                           const std::string& name = "Rival", std::int32_t target = 2002, std::int32_t ret = 0) {
    protocol::msgEvent event;
    event.set_neventtype(type);
    event.set_neventid(id);
    event.set_strname(name);
    event.set_ntargetdbid(target);
    event.set_strparam(params);
    event.set_ntime(time);
    event.set_nret(ret);
    return event;
}

class MineMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_WAIT.name(),      EnumEventType::REMOVE_WAIT.name(),
                EnumEventType::ERROR_CODE.name(),     EnumEventType::SHOW_ALERT.name(),
                EnumEventType::LOADGROUP.name(),      EnumEventType::UPDATE_MINEINFO.name(),
                EnumEventType::UPDATE_SELFINFO.name()};
    }

    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                alerts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
            });
        };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        model = client.container()->find<vexar::MineModel>();
        ASSERT_NE(model, nullptr);
        ASSERT_NE(player, nullptr);
        // Whether a mine is the player's own is decided by this id, so it is set before any list
        // arrives.
        player->dbID = SELF;
        player->level = 45;
        // Starts the server clock at a known time, so that end times such as NOW + 600 and NOW - 1
        // fall surely after and before it.
        client.container()->find<vexar::PingModel>()->initServerTime(NOW);
    }

    double now() { return client.container()->find<vexar::PingModel>()->serverTime(); }

    // The grade-1 list of the given holders: mine i + 1 of the kind 101 + i % 6.
    void listMines(std::initializer_list<std::int32_t> holders) {
        protocol::Channel2U_MineOwnerInfo list;
        list.set_nminequality(1);
        std::int32_t i = 0;
        for (const auto holder : holders) {
            // Ids start at 1 but places in the list at 0: the third holder has mine id 3, kind 103
            // and index 2. The kinds start over after 106.
            fillOwner(*list.add_vmineowners(), i + 1, 101 + i % 6, holder, holder == 0 ? "" : "Holder");
            ++i;
        }
        receive(4276, list);
    }
    // Fills the counters of grade 1 alone. Bought attacks start at 0; what varies is the number of
    // attacks left and whether the player holds a mine of the grade.
    void counters(std::int32_t remain, bool owned) {
        protocol::Channel2U_UserMineInfo info;
        info.set_ninspirecount(0);
        info.set_ninspireendtime(0);
        info.set_ninspireeffect(0);
        auto* grade = info.add_vusercount();
        grade->set_nminequality(1);
        grade->set_nattackcount(2);
        grade->set_nremainattackcount(remain);
        grade->set_nbuycount(0);
        grade->set_ntotalwin(1);
        grade->set_bown(owned ? 1 : 0);
        receive(4282, info);
    }
    // Null until a counters message has come. It is a raw pointer into the model, so the tests ask
    // for it again after each message instead of keeping it.
    vexar::OneMineBattleInfo* grade1() { return model->userMineInfo ? model->userMineInfo->counters(1) : nullptr; }
    // The lookup gives null for an unlisted id, so the id has to be in the current grade-1 list.
    vexar::MineInfoParam detailOf(std::uint32_t dbID) { return {model->getMineByDBID(dbID), 1, player, now()}; }
    void ownerChange(std::int32_t dbID, std::int32_t kind, std::int32_t holder, std::int32_t old) {
        protocol::Channel2U_MineOwnerChg change;
        fillOwner(*change.mutable_tmineowner(), dbID, kind, holder, holder == 0 ? "" : "Taker", 0);
        change.set_noldowner(old);
        receive(4277, change);
    }
    std::vector<std::int32_t> eventIds() const {
        std::vector<std::int32_t> ids;
        for (std::int32_t i = 0; model->lstMineEvent && i < model->lstMineEvent->length(); ++i) {
            ids.push_back((*model->lstMineEvent->itemAs<std::shared_ptr<vexar::MsgEventVO>>(i))->id);
        }
        return ids;
    }

    std::shared_ptr<vexar::MineModel> model;
    std::vector<std::string> alerts;
};

TEST_F(MineMessagesTest, TheRequestsLeaveAsTheirExactFrames) {
    raise(EnumProto::U2CHANEL_NMID_Mine_Req, 1);
    // 04 00 is the length, B3 10 the id 0x10B3 (4275), 08 the tag of field 1 and 02 the zigzag
    // form of grade 1.
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xB3, 0x10, 0x08, 0x02}));
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_WAIT"});
    raise(EnumProto::U2CHANEL_NMID_BuyAttackMine, 1);
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xBD, 0x10, 0x08, 0x02}));

    auto mine = std::make_shared<vexar::MineVO>();
    mine->dbID = 7;
    raise(EnumProto::U2CHANEL_NMID_AttackMine, vexar::MineInfoParam{mine, 1, player, 0});
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xB6, 0x10, 0x08, 0x0E})) << "no counters yet: the server decides";
    // The largest unsigned id, stored as a signed 32-bit number, is -1, and zigzag coding turns -1
    // into 1, hence the single byte 01.
    mine->dbID = 4294967295u;
    raise(EnumProto::U2CHANEL_NMID_AttackMine, vexar::MineInfoParam{mine, 1, player, 0});
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xB6, 0x10, 0x08, 0x01})) << "the id wraps back to −1";
    mine->dbID = 7;
    raise(EnumProto::U2CHANEL_NMID_AwardMine, vexar::MineInfoParam{mine, 1, player, 0});
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xBB, 0x10, 0x08, 0x0E}));
}

TEST_F(MineMessagesTest, AnNpcMineArrivesFromItsExactFrameAndTheMapOpensWithoutAskingAgain) {
    // 22 bytes follow the length: the id 0x10B4 (4276), grade 1, and one mine of 16 bytes. In it
    // 0E is id 7, CA 01 is 74 + 128 = 202 for kind 101, 00 the holder, and A0 38 is 32 + 56 × 128
    // = 7200 for 3600 seconds held. Level 0 and two empty texts end it.
    deliver({0x16, 0x00, 0xB4, 0x10, 0x08, 0x02, 0x12, 0x10, 0x08, 0x0E, 0x10, 0xCA, 0x01, 0x18, 0x00,
             0x20, 0xA0, 0x38, 0x28, 0x00, 0x32, 0x00, 0x42, 0x00});
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "LOADGROUP"}));
    const auto mine = model->getMineByDBID(7);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->id, 101);
    // The message has an empty name; "NPC" is filled in for holder 0.
    EXPECT_EQ(mine->ownerName, "NPC");
    EXPECT_FALSE(mine->bSelf);
    EXPECT_EQ(mine->heldSeconds(now()), 3600) << "taken an hour before its arrival";
    EXPECT_EQ(mine->amount(now(), 45), 0) << "nothing to take from the NPC side";

    raise(EnumProto::U2CHANEL_NMID_Mine_Req, 1);
    EXPECT_TRUE(sentBytes().empty()) << "the held list serves";
    EXPECT_EQ(events(), std::vector<std::string>{"LOADGROUP"}) << "no wait window";
}

TEST_F(MineMessagesTest, AListWithoutMinesOrOfAnUnknownGradeLeavesTheNextOpeningToAsk) {
    protocol::Channel2U_MineOwnerInfo empty;
    empty.set_nminequality(1);
    receive(4276, empty);
    raise(EnumProto::U2CHANEL_NMID_Mine_Req, 1);
    EXPECT_EQ(sentBytes().size(), 6u) << "asked again";

    testsupport::LogCapture log;
    protocol::Channel2U_MineOwnerInfo odd;
    odd.set_nminequality(3);
    fillOwner(*odd.add_vmineowners(), 9, 101, 0);
    receive(4276, odd);
    EXPECT_EQ(model->getMineByDBID(9), nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "grade 3"));
}

TEST_F(MineMessagesTest, AListIsKeptForTheFirstAndTheLastGradeAndDroppedJustOutside) {
    const struct {
        std::int32_t grade;
        bool kept;
    } cases[] = {{0, false}, {1, true}, {vexar::MineModel::GRADE_COUNT, true}, {vexar::MineModel::GRADE_COUNT + 1, false}};
    // Every case gets a mine id of its own, 21 to 24, so a mine kept by an earlier case can't
    // answer for a later one.
    std::int32_t dbID = 20;
    for (const auto& c : cases) {
        protocol::Channel2U_MineOwnerInfo list;
        list.set_nminequality(c.grade);
        fillOwner(*list.add_vmineowners(), ++dbID, 101, 0);
        receive(4276, list);
        EXPECT_EQ(model->getMineByDBID(static_cast<std::uint32_t>(dbID)) != nullptr, c.kept) << "grade " << c.grade;
        EXPECT_EQ(model->mines(c.grade) != nullptr, c.kept) << "grade " << c.grade;
    }
}

// The held mark is handled in two steps: a new holder equal to the player sets it, then an old
// holder equal to the player clears it. That order decides the case where both are the player, and
// the clearing needs no mine in the list.
TEST_F(MineMessagesTest, OwnerChangesSetTheHolderAndThePlayersHeldMark) {
    listMines({0, 2002, 0});
    counters(3, false);
    events();
    ownerChange(1, 101, SELF, 0);
    EXPECT_TRUE(model->getMineByDBID(1)->bSelf);
    EXPECT_TRUE(grade1()->bOwned) << "the player took it";
    EXPECT_EQ(events(), std::vector<std::string>{"UPDATE_MINEINFO"});

    ownerChange(1, 101, 2002, SELF);
    EXPECT_FALSE(model->getMineByDBID(1)->bSelf);
    EXPECT_FALSE(grade1()->bOwned) << "taken from the player";
    EXPECT_EQ(model->getMineByDBID(1)->ownerName, "Taker");

    ownerChange(2, 102, 0, 2002);
    EXPECT_FALSE(model->getMineByDBID(2)->bSelf) << "to the NPC side";

    ownerChange(1, 101, SELF, SELF);
    EXPECT_FALSE(grade1()->bOwned) << "the previous holder's clearing runs last";

    ownerChange(1, 101, SELF, 0);
    ownerChange(99, 101, 2002, SELF);
    EXPECT_FALSE(grade1()->bOwned) << "an unlisted mine still clears the mark";
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_MINEINFO", "UPDATE_MINEINFO", "UPDATE_MINEINFO",
                                                  "UPDATE_MINEINFO"}))
        << "nothing raised for the unlisted mine";
}

TEST_F(MineMessagesTest, AStrikeBackFindsTheAttackersMineButNeverOneOfTheNpcSide) {
    // By place, 0 is the NPC side's, 1 and 3 belong to 2002, and 2 to 2005. Index results count
    // from 0, unlike the mine ids.
    listMines({0, 2002, 2005, 2002});
    EXPECT_EQ(model->getMineIndexByOwnerID(1, 2002), 1) << "the first of the attacker's";
    EXPECT_EQ(model->getMineIndexByOwnerID(1, 2005), 2);
    // Place 0 does have holder 0, so a plain comparison of ids would return 0.
    EXPECT_EQ(model->getMineIndexByOwnerID(1, 0), -1) << "no attacker behind the NPC side's mines";
    EXPECT_EQ(model->getMineIndexByOwnerID(1, 2009), -1);
    EXPECT_EQ(model->getMineIndexByOwnerID(2, 2002), -1) << "no list of grade 2";
    EXPECT_EQ(model->getMineIndexByOwnerID(3, 2002), -1);
    EXPECT_EQ(model->getMyMineIndex(1, 2005), 2);
    EXPECT_EQ(model->mineAt(1, 4), nullptr);
    EXPECT_EQ(model->mineAt(1, -1), nullptr);
}

TEST_F(MineMessagesTest, AnAttributeChangeOfAnotherKindReturnsTheMineToTheNpcSide) {
    // Mine 1 is of kind 101 and mine 2 of kind 102, which decides below what counts as the same
    // kind.
    listMines({2002, 2002});
    protocol::Channel2U_MineAttrChg same;
    same.set_nminedbid(1);
    same.set_nmineid(101);
    // Ten minutes ahead, so the doubling is on; the second message uses an end one second in the
    // past.
    same.add_vdoubleendtime(static_cast<std::int32_t>(NOW) + 600);
    events();
    receive(4463, same);
    auto mine = model->getMineByDBID(1);
    EXPECT_EQ(mine->ownerDBID, 2002u) << "the same kind keeps its holder";
    EXPECT_TRUE(mine->bDouble);
    EXPECT_EQ(events(), std::vector<std::string>{"UPDATE_MINEINFO"});

    protocol::Channel2U_MineAttrChg other;
    other.set_nminedbid(2);
    other.set_nmineid(105);
    other.add_vdoubleendtime(static_cast<std::int32_t>(NOW) - 1);
    receive(4463, other);
    mine = model->getMineByDBID(2);
    EXPECT_EQ(mine->id, 105);
    EXPECT_EQ(mine->picIndex(), 4) << "a large silver mine now";
    EXPECT_EQ(mine->ownerDBID, 0u);
    // A change of kind leaves the name empty, while an NPC mine that arrives in a list is named
    // "NPC".
    EXPECT_EQ(mine->ownerName, "");
    EXPECT_EQ(mine->level, 40) << "the holder's level stays";
    EXPECT_FALSE(mine->bDouble) << "an end time in the past";
}

TEST_F(MineMessagesTest, AHeldMineThatChangesKindTakesThePlayersHeldMarkWithIt) {
    // Mine 2, of kind 102, is the player's; mine 3 belongs to the NPC side and is the target of
    // the attack at the end.
    listMines({2002, SELF, 0});
    counters(3, true);
    protocol::Channel2U_MineAttrChg change;
    change.set_nminedbid(1);
    change.set_nmineid(105);
    receive(4463, change);
    EXPECT_TRUE(grade1()->bOwned) << "another player's mine changed";
    change.set_nminedbid(2);
    change.set_nmineid(102);
    receive(4463, change);
    EXPECT_TRUE(grade1()->bOwned) << "the same kind stays the player's";

    // From kind 102 to 104: the player is no longer the holder, and the mark must go as well, or
    // the attack below would be refused with the alert for a mine already held.
    change.set_nmineid(104);
    receive(4463, change);
    EXPECT_FALSE(model->getMineByDBID(2)->bSelf);
    EXPECT_FALSE(grade1()->bOwned) << "the player's mine went back to the NPC side";
    EXPECT_EQ(model->getMyMineIndex(1, SELF), -1);
    alerts.clear();
    sentBytes();
    raise(EnumProto::U2CHANEL_NMID_AttackMine, detailOf(3));
    EXPECT_TRUE(alerts.empty()) << "no longer refused as holding a mine";
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xB6, 0x10, 0x08, 0x06}));
}

TEST_F(MineMessagesTest, PurchaseShowsItsRowsDiamondPriceAndTappedTwiceBeforeItsAnswerBuysOnce) {
    listMines({0, 2002});
    counters(0, false);
    player->gold = 100000;
    raise(EnumProto::U2CHANEL_NMID_Mine_Req, 1);
    // The window may take some frames to appear; the test waits until it is on the stage and its
    // mine tab has been made, before it searches the window for the button.
    ASSERT_TRUE(client.runUntil([] {
        const auto map = vexar::cachedWindow<vexar::MineWnd>();
        return map && map->stage() && testsupport::firstOfType<vexar::TabMainMine>(map);
    }));
    const auto map = vexar::cachedWindow<vexar::MineWnd>();
    const auto buy = testsupport::firstBelow(map, "btnbuy");
    ASSERT_TRUE(buy);
    const auto costs = client.container()->find<vexar::CostConfig>();
    const auto row = costs->getCostByID("BUY_MINE");
    ASSERT_TRUE(row);
    ASSERT_EQ(row->type, vexar::EnumCostType::GOLD) << "the sample prices attacks in diamonds";
    // The text is looked for under spr_gold first, because the number must be the one beside the
    // diamond and not just any txtnum of the window.
    const auto price = std::dynamic_pointer_cast<platform::TextField>(
        testsupport::firstBelow(testsupport::firstBelow(map, "spr_gold"), "txtnum"));
    ASSERT_TRUE(price);
    EXPECT_EQ(price->text(), std::to_string(row->count)) << "the price beside the diamond";
    sentBytes();
    client.tap(*buy);
    client.tap(*buy);
    // sentBytes() holds everything written since it was last read, so a second purchase would show
    // as twelve bytes instead of six.
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xBD, 0x10, 0x08, 0x02})) << "one purchase";
    protocol::Channel2U_BuyAttactCount answer;
    answer.set_nret(0);
    answer.set_nminequality(1);
    answer.set_nattackcount(5);
    receive(4286, answer);
    client.tap(*buy);
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xBD, 0x10, 0x08, 0x02})) << "the answer lets the next one go";
}

TEST_F(MineMessagesTest, MyMineTurnsToThePageOfTheOwnMineAtEitherEndOfTheList) {
    // The page is the place divided by nine, rounded down: 8 is the last of page 0, 9 the first of
    // page 1, and 17 the last of the list.
    const struct {
        std::size_t own;
        std::int32_t page;
    } cases[] = {{0, 0}, {8, 0}, {9, 1}, {17, 1}};
    for (const auto& c : cases) {
        // Eighteen mines, two pages of nine, the player's at that place.
        protocol::Channel2U_MineOwnerInfo list;
        list.set_nminequality(1);
        for (std::size_t i = 0; i < 18; ++i) {
            const std::int32_t holder = i == c.own ? static_cast<std::int32_t>(SELF) : 0;
            fillOwner(*list.add_vmineowners(), static_cast<std::int32_t>(i) + 1, 101, holder, holder == 0 ? "" : "Me");
        }
        receive(4276, list);
        raise(EnumProto::U2CHANEL_NMID_Mine_Req, 1);
        ASSERT_TRUE(client.runUntil([] {
            const auto map = vexar::cachedWindow<vexar::MineWnd>();
            return map && map->stage() && testsupport::firstOfType<vexar::TabMainMine>(map);
        }));
        const auto tab = testsupport::firstOfType<vexar::TabMainMine>(vexar::cachedWindow<vexar::MineWnd>());
        // Turns to the other page first; without it the button could do nothing and the page would
        // still be right.
        tab->currPage(c.page == 0 ? 1 : 0);
        const auto button = testsupport::firstBelow(tab, "btnselfmine");
        ASSERT_TRUE(button);
        alerts.clear();
        client.tap(*button);
        EXPECT_EQ(tab->currentPage(), c.page) << "the own mine at " << c.own;
        EXPECT_TRUE(alerts.empty()) << "the own mine at " << c.own;
    }
}

TEST_F(MineMessagesTest, APurchaseSetsTheServersCountAndARefusalChangesNothing) {
    counters(0, false);
    protocol::Channel2U_BuyAttactCount answer;
    answer.set_nret(0);
    answer.set_nminequality(1);
    answer.set_nattackcount(5);
    events();
    receive(4286, answer);
    EXPECT_EQ(grade1()->remainAttackCount, 5);
    // The answer doesn't carry the bought count; the client raises it by one when the purchase
    // succeeds.
    EXPECT_EQ(grade1()->buyCount, 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_MINEINFO"}));

    answer.set_nret(12);
    // 9 differs from the 5 held, so a refusal that still stored its count would be noticed.
    answer.set_nattackcount(9);
    receive(4286, answer);
    EXPECT_EQ(grade1()->remainAttackCount, 5);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"}));
}

TEST_F(MineMessagesTest, ARobIsRefusedWithoutAttacksFirstThenForAMineHeld) {
    listMines({0, 2002});
    struct Case {
        std::int32_t remain;
        bool owned;
        const char* alert;
    };
    // In the first case both reasons apply and the alert is the one about used-up attacks, which
    // fixes the order of the checks. A negative count of -2 is treated like 0.
    for (const Case& c : {Case{0, true, "Today's times have used up"}, Case{-2, false, "Today's times have used up"},
                          Case{3, true, "You have overtaken a Mine, you need to abandon current Mine to overtake a new Mine"}}) {
        counters(c.remain, c.owned);
        alerts.clear();
        events();
        raise(EnumProto::U2CHANEL_NMID_AttackMine, detailOf(2));
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert}) << c.remain;
        // The refusal is made in the client: nothing is sent, so no answer would come to close a
        // wait window.
        EXPECT_TRUE(sentBytes().empty());
        EXPECT_EQ(events(), std::vector<std::string>{"SHOW_ALERT"}) << "no wait window";
    }
    counters(1, false);
    raise(EnumProto::U2CHANEL_NMID_AttackMine, detailOf(2));
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xB6, 0x10, 0x08, 0x04}));
}

TEST_F(MineMessagesTest, ARobAnswerFillsTheFightResultAndUsesOneAttackWonOrLost) {
    listMines({0, 2002});
    counters(3, false);
    auto fight = client.container()->find<vexar::FightModel>();
    // The awards of the answer are written into this object, so it has to exist before the answer
    // arrives.
    fight->fightResult = std::make_shared<vexar::FightResultVO>(vexar::EnumFightType::MINE);
    const std::int32_t silverBefore = player->silver;

    protocol::Channel2U_AttackMineOwner answer;
    answer.set_nret(0);
    answer.set_nsuccess(1);
    answer.set_nminedbid(2);
    answer.set_nawardexp(30);
    answer.set_nawardsilver(500);
    answer.set_nawardhonor(7);
    receive(4279, answer);
    EXPECT_EQ(fight->fightResult->exp, 30);
    EXPECT_EQ(fight->fightResult->silver, 500);
    EXPECT_EQ(fight->fightResult->honour, 7);
    EXPECT_EQ(player->silver, silverBefore) << "credited when the playback ends";
    EXPECT_EQ(model->getMineByDBID(2)->level, 45) << "the player's level";
    EXPECT_EQ(grade1()->remainAttackCount, 2);
    EXPECT_EQ(model->currRobMine, 2u);

    // A loss on mine 1, whose level is 0 as an NPC mine: the attack is used all the same, 2 to 1,
    // and the mine is still noted as the last robbed.
    answer.set_nsuccess(0);
    answer.set_nminedbid(1);
    receive(4279, answer);
    EXPECT_EQ(model->getMineByDBID(1)->level, 0) << "a lost fight leaves the level";
    EXPECT_EQ(grade1()->remainAttackCount, 1);
    EXPECT_EQ(model->currRobMine, 1u);

    // With no result object the awards have nowhere to go and a warning is logged, yet the attack
    // is still counted, from 1 to 0.
    fight->fightResult.reset();
    testsupport::LogCapture log;
    receive(4279, answer);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "awards are dropped"));
    EXPECT_EQ(grade1()->remainAttackCount, 0);

    answer.set_nret(5);
    receive(4279, answer);
    EXPECT_EQ(grade1()->remainAttackCount, 0) << "a refusal changes nothing";
}

TEST_F(MineMessagesTest, AnAbandonCreditsTheFirstAmountAboveNothingAndShowsIt) {
    struct Case {
        std::int32_t yueli;
        std::int32_t silver;
        std::int32_t gold;
        std::vector<std::string> alerts;
        std::int32_t PlayerVO_delta[3];
    };
    // Amounts are tried in the order knowledge, silver, diamonds, and the first above 0 is the one
    // credited. The answer of 0, 900 and 3 thus gives 900 silver, while the 3 diamonds are left
    // out.
    for (const Case& c : {Case{40, 900, 0, {"Knowledge+40"}, {40, 0, 0}}, Case{0, 900, 3, {"Silver+900"}, {0, 900, 0}},
                          Case{0, 0, 3, {"Diamond+3"}, {0, 0, 3}}, Case{0, 0, 0, {}, {0, 0, 0}}}) {
        // The player carries the credits over from case to case, so each case measures from its
        // own start.
        const std::int32_t before[3] = {player->yueli, player->silver, player->gold};
        protocol::Channel2U_AwardMine answer;
        answer.set_nret(0);
        answer.set_nawardyueli(c.yueli);
        answer.set_nawardsilver(c.silver);
        answer.set_nawardgold(c.gold);
        alerts.clear();
        events();
        receive(4284, answer);
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(player->yueli - before[0], c.PlayerVO_delta[0]);
        EXPECT_EQ(player->silver - before[1], c.PlayerVO_delta[1]);
        EXPECT_EQ(player->gold - before[2], c.PlayerVO_delta[2]);
        EXPECT_EQ(events().back(), "UPDATE_SELFINFO") << "also when nothing was credited";
    }
}

TEST_F(MineMessagesTest, TheEventLogKeepsMineEventsNewestFirstAndTakesSingleOnesAtTheFront) {
    protocol::Channel2U_AddEvent early;
    *early.mutable_vevents() = eventOf(4, 8, 50, "102,0,300,0");
    receive(4266, early);
    EXPECT_EQ(eventIds(), std::vector<std::int32_t>{8}) << "an event before the whole list starts the log";

    protocol::Channel2U_AllEvent all;
    // Marked as unfinished, yet the log is expected to be replaced and sorted right after this one
    // message.
    all.set_bfinish(0);
    *all.add_vevents() = eventOf(3, 6, 300, "102,0,80,0,5000", "A$2<b>", 2002, 1);
    *all.add_vevents() = eventOf(1, 1, 200, "102");
    *all.add_vevents() = eventOf(4, 9, 100, "0");
    *all.add_vevents() = eventOf(3, 5, 250, "101,12,0,0");
    // Holding the old log keeps its address in use, so the comparison below can't be fooled by a
    // new object at the same place.
    const auto former = model->lstMineEvent;
    receive(4252, all);
    EXPECT_NE(model->lstMineEvent, former) << "a new log object";
    // By the times 300, 250 and 100 the order is 6, 5, 9. Event 1 is of type 1 and left out, and
    // event 8 went with the former log.
    EXPECT_EQ(eventIds(), (std::vector<std::int32_t>{6, 5, 9})) << "kinds 3 and 4, newest first";
    const auto lost = *model->lstMineEvent->itemAs<std::shared_ptr<vexar::MsgEventVO>>(0);
    EXPECT_EQ(lost->name, "A$2<b>") << "as written";
    EXPECT_TRUE(lost->bWin);
    EXPECT_EQ(lost->params.size(), 5u);
    // The first value of the text, 102, has been resolved to a mine; the check is fatal because
    // the mine's id is read next.
    ASSERT_NE(lost->mine, nullptr);
    EXPECT_EQ(lost->mine->id, 102);
    const auto award = *model->lstMineEvent->itemAs<std::shared_ptr<vexar::MsgEventVO>>(2);
    EXPECT_EQ(award->params, std::vector<std::string>{"0"}) << "a text without commas is one value";
    EXPECT_EQ(award->mine, nullptr) << "row 0 is no mine";

    protocol::Channel2U_AddEvent old;
    *old.mutable_vevents() = eventOf(4, 7, 10, "103,0,0,40");
    // Its time of 10 is older than every other in the log, so sorting by time would put it last.
    receive(4266, old);
    EXPECT_EQ(eventIds().front(), 7) << "a single event goes to the front whatever its time";
}

TEST_F(MineMessagesTest, QuittingForgetsTheMinesTheCountersTheEventsAndTheMineLastRobbed) {
    listMines({0, 2002});
    counters(3, false);
    protocol::Channel2U_AllEvent all;
    all.set_bfinish(1);
    *all.add_vevents() = eventOf(4, 7, 10, "103,0,0,40");
    receive(4252, all);
    model->currRobMine = 2;
    // Kept to show that the log is emptied in place: a holder of this pointer then sees the
    // emptied log rather than the old events.
    const auto log = model->lstMineEvent;

    client.container()->dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
    client.runFrame();
    EXPECT_EQ(model->getMineByDBID(1), nullptr);
    EXPECT_EQ(model->userMineInfo, nullptr);
    EXPECT_EQ(model->currRobMine, 0u);
    EXPECT_EQ(model->lstMineEvent, log) << "the same log object";
    EXPECT_EQ(log->length(), 0);
}

} // namespace
} // namespace minetest
