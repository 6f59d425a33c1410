// The campaign model: chapters into families, the family and chapter records derived from the
// stage table and the player's stages, the stage lookups, the energy price ladder and the
// auto-climb countdown.
#include "configs/BattleConfig.h"
#include "configs/TableTest.h"
#include "configs/VexarExpConfig.h"
#include "common/MessageVO.h"
#include "enums/EnumBattleState.h"
#include "global/GlobalConfig.h"
#include "models/BattleModel.h"
#include "models/EnglishTexts.h"
#include "models/PingModel.h"
#include "models/PingModelBeans.h"
#include "models/SelfModel.h"
#include "models/vo/BattleChapterVO.h"
#include "models/vo/BattleFamilyVO.h"
#include "models/vo/BattleVO.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/num/Number.h"
#include "services/ids/FloorBattleIds.h"
#include "tqfw/util/TimerManager.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <variant>
#include <string>
#include <vector>

namespace modeltest {
namespace {

using vexar::BattleModel;
using vexar::BattleVO;

class BattleModelTest : public configtest::TableTest {
protected:
    // The stage table of the rows; the tables it looks up stay empty.
    void stages(const std::string& rows) {
        table("battleconf", "<battles>" + rows + "</battles>");
        addStageReaders();
        config = add<vexar::BattleConfig>();
        pingModel = PingModelBeans::addTo(container());
        add<vexar::VexarExpConfig>();
        add<vexar::SelfModel>();
        container().addBean(platform::BeanAddition::of(model));
    }

    // The player has reached the stage, with its state and stars.
    std::shared_ptr<BattleVO> reach(std::uint32_t id, std::int32_t state, std::int32_t comment) {
        auto stage = std::make_shared<BattleVO>(*config->getBattle(id));
        stage->state = state;
        stage->comment = comment;
        model->dictBattleInfo[stage->type].push_back(stage);
        return stage;
    }

    std::shared_ptr<vexar::BattleChapterVO> chapter(std::size_t family, std::size_t index) {
        return model->getBattleFamily(true)[family]->vecChapter.at(index);
    }

    vexar::TimerManager timers;
    std::shared_ptr<BattleModel> model = std::make_shared<BattleModel>(timers);
    std::shared_ptr<vexar::BattleConfig> config;
    std::shared_ptr<vexar::PingModel> pingModel;
};

// Chapter 3: normal stages 301 (level 5) and 302 (level 4), elite 303 (level 9).
const char* const kChapterThree = R"(
    <battle id="301" type="1" chapterId="3" level="5" chapterName="第三章"/>
    <battle id="302" type="1" chapterId="3" level="4" chapterName="另一个"/>
    <battle id="303" type="2" chapterId="3" level="9"/>)";

TEST(BattleModelChapters, ChaptersFallIntoTheFourFamilies) {
    struct Case {
        std::int32_t chapter;
        std::optional<std::pair<std::size_t, std::size_t>> place;
    };
    const Case cases[] = {{1, {{0, 0}}},  {7, {{0, 6}}},  {8, {{1, 0}}},  {13, {{1, 5}}}, {14, {{2, 0}}},
                          {18, {{2, 4}}}, {19, {{3, 0}}}, {25, {{3, 6}}}, {0, {}},        {26, {}},
                          {-3, {}}};
    for (const Case& c : cases) {
        const auto place = BattleModel::chapterPlace(c.chapter);
        ASSERT_EQ(place.has_value(), c.place.has_value()) << "chapter " << c.chapter;
        if (place) {
            EXPECT_EQ(place->family, c.place->first) << "chapter " << c.chapter;
            EXPECT_EQ(place->index, c.place->second) << "chapter " << c.chapter;
        }
    }
}

TEST_F(BattleModelTest, FamiliesHoldTheirChaptersInOrderWithTheSeriesLabels) {
    loadEnglishTexts();
    stages("");
    const auto& families = model->getBattleFamily();

    const std::vector<std::size_t> sizes = {7, 6, 5, 7};
    const std::vector<std::int32_t> firsts = {1, 8, 14, 19};
    const std::vector<std::int32_t> lasts = {7, 13, 18, 25};
    const std::vector<std::string> labels = {"Halden Campaign", "Halden Depths", "Ostrel Front", "Corvan Coast"};
    for (std::size_t index = 0; index < families.size(); ++index) {
        const auto& family = *families[index];
        EXPECT_EQ(family.id, static_cast<std::int32_t>(index));
        EXPECT_EQ(family.name, labels[index]);
        EXPECT_EQ(family.state, 1) << "a family without stages";
        EXPECT_EQ(family.totalStar, 0);
        ASSERT_EQ(family.vecChapter.size(), sizes[index]);
        EXPECT_EQ(family.vecChapter.front()->id, firsts[index]);
        EXPECT_EQ(family.vecChapter.back()->id, lasts[index]);
        EXPECT_EQ(family.vecChapter.front()->state, 3);
        EXPECT_EQ(family.vecChapter.front()->sanxing, 3);
    }
}

TEST_F(BattleModelTest, StoreReviewLabelsTheFamiliesByPart) {
    setReview(true);
    stages("");
    const auto& families = model->getBattleFamily();
    EXPECT_EQ(families[0]->name, "第一部");
    EXPECT_EQ(families[3]->name, "第四部");
}

struct ChapterCase {
    const char* what;
    // Stars of 301, 302 and 303; nullopt: not reached.
    std::optional<std::int32_t> stars301, stars302, stars303;
    std::int32_t state;
    std::int32_t sanxing;
};

TEST_F(BattleModelTest, AChapterCountsTheKindsWhoseStagesAllHaveStars) {
    stages(kChapterThree);
    const ChapterCase cases[] = {
        {"nothing reached", {}, {}, {}, 0, 0},
        {"a normal stage not reached", 3, {}, 3, 0, 0},
        {"a normal stage without a star", 3, 0, 3, 0, 0},
        {"normal stages starred, the elite one not reached", 3, 3, {}, 1, 1},
        {"one normal stage of one star", 1, 3, 3, 3, 0},
        {"normal stages starred, one of two stars, the elite one not open", 3, 2, {}, 1, 0},
        {"normal stages starred, the elite one without a star", 3, 3, 0, 1, 1},
        {"every stage starred, one of two stars", 3, 3, 2, 3, 1},
        {"every stage at three stars", 3, 3, 3, 3, 3},
    };
    for (const ChapterCase& c : cases) {
        for (auto& [type, list] : model->dictBattleInfo) {
            list.clear();
        }
        const std::pair<std::uint32_t, std::optional<std::int32_t>> reached[] = {
            {301, c.stars301}, {302, c.stars302}, {303, c.stars303}};
        for (const auto& [id, stars] : reached) {
            if (stars) {
                reach(id, vexar::EnumBattleState::battlestate_pass, *stars);
            }
        }
        const auto record = chapter(0, 2);
        EXPECT_EQ(record->state, c.state) << c.what;
        EXPECT_EQ(record->sanxing, c.sanxing) << c.what;
        EXPECT_LE(record->sanxing, record->state) << c.what;
    }
}

TEST_F(BattleModelTest, AChapterTakesItsTitleTheLowestLevelsAndAPassedStage) {
    stages(kChapterThree);
    auto record = chapter(0, 2);
    EXPECT_EQ(record->chapterName, "第三章") << "the first stage's title";
    EXPECT_EQ(record->needLevel_1, 4);
    EXPECT_EQ(record->needLevel_2, 9);
    EXPECT_EQ(record->needLevel_3, 0) << "no legend stage";
    EXPECT_FALSE(record->bPassOne);

    reach(303, vexar::EnumBattleState::battlestate_active, 0);
    EXPECT_FALSE(chapter(0, 2)->bPassOne) << "open but not passed";
    reach(302, vexar::EnumBattleState::battlestate_working, 0);
    EXPECT_TRUE(chapter(0, 2)->bPassOne) << "any state above 1 counts as passed";
}

TEST_F(BattleModelTest, AFamilyIsCompleteWhenEveryNormalStageIsPassedAndCountsItsStars) {
    stages(std::string(kChapterThree) + R"(<battle id="1301" type="1" chapterId="13"/>
        <battle id="1401" type="1" chapterId="14"/>)");
    reach(301, vexar::EnumBattleState::battlestate_pass, 3);
    reach(302, vexar::EnumBattleState::battlestate_active, 3);
    reach(303, vexar::EnumBattleState::battlestate_pass, 2);
    auto families = model->getBattleFamily(true);
    EXPECT_EQ(families[0]->state, 0) << "302 is open but not passed";
    EXPECT_EQ(families[0]->totalStar, 3) << "every kind";
    EXPECT_EQ(families[0]->currStar, 2) << "only three stars";
    EXPECT_EQ(families[1]->totalStar, 1) << "chapter 13 in family 1";
    EXPECT_EQ(families[2]->totalStar, 1) << "chapter 14 in family 2";

    model->getBattleInfoByID(302)->state = vexar::EnumBattleState::battlestate_pass;
    EXPECT_EQ(model->getBattleFamily(true)[0]->state, 1) << "the unpassed elite stage does not count";
}

TEST_F(BattleModelTest, TheFamiliesAreCachedUntilRebuiltOrCleared) {
    stages(kChapterThree);
    const auto first = model->getBattleFamily()[0];
    reach(301, vexar::EnumBattleState::battlestate_pass, 3);
    EXPECT_EQ(model->getBattleFamily()[0], first);
    EXPECT_EQ(first->currStar, 0) << "the cached records stay as they were";

    model->clearFamilyData();
    const auto rebuilt = model->getBattleFamily()[0];
    EXPECT_NE(rebuilt, first);
    EXPECT_EQ(rebuilt->currStar, 1);
    EXPECT_NE(model->getBattleFamily(true)[0], rebuilt);
}

TEST_F(BattleModelTest, StagesOutsideTheFamiliesOrKindsCountNowhere) {
    stages(R"(<battle id="1" type="1" chapterId="26"/><battle id="2" type="4" chapterId="2"/>
        <battle id="3" type="1" chapterId="0"/>)");
    for (const auto& family : model->getBattleFamily()) {
        EXPECT_EQ(family->totalStar, 0);
        EXPECT_EQ(family->state, 1);
    }
}

TEST_F(BattleModelTest, AnOpenedStageJoinsTheListOfItsKind) {
    stages(kChapterThree);
    auto elite = std::make_shared<BattleVO>(*config->getBattle(303));
    model->activeBattle(elite);
    EXPECT_FALSE(model->bActive);
    EXPECT_EQ(model->newBattle, nullptr);
    EXPECT_TRUE(model->isCharpterOpened(2, 3));
    EXPECT_FALSE(model->isCharpterOpened(1, 3));
    EXPECT_FALSE(model->isCharpterOpened(2, 5));

    auto normal = std::make_shared<BattleVO>(*config->getBattle(301));
    model->activeBattle(normal);
    EXPECT_TRUE(model->bActive);
    EXPECT_EQ(model->newBattle, normal);
    EXPECT_EQ(model->getBattleInfoByID(301), normal);
    EXPECT_EQ(model->getBattleInfoByID(303), elite);
    EXPECT_EQ(model->getBattleInfoByID(302), nullptr);

    auto unknown = std::make_shared<BattleVO>();
    unknown->type = 7;
    model->activeBattle(unknown);
    EXPECT_EQ(model->dictBattleInfo.size(), 3u);
}

TEST(BattleModelEnergy, ThePriceLadder) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 50},   {3, 50},   {4, 100}, {6, 100}, {7, 200},
                                                           {10, 200}, {11, 400}, {20, 400}, {21, 600}, {40, 600},
                                                           {41, 800}, {500, 800}};
    for (const auto& [purchase, price] : cases) {
        EXPECT_EQ(BattleModel::energyPrice(purchase), price) << "purchase " << purchase;
    }
}

TEST(BattleModelEnergy, TheConfirmationNamesTheNextPurchaseAndItsPrice) {
    loadEnglishTexts();
    const std::pair<std::int32_t, std::string> cases[] = {
        {0, "Purchase vitality for 1 time(s) will spend 50 Diamond. Sure to purchase?"},
        {3, "Purchase vitality for 4 time(s) will spend 100 Diamond. Sure to purchase?"},
        {40, "Purchase vitality for 41 time(s) will spend 800 Diamond. Sure to purchase?"},
    };
    for (const auto& [bought, text] : cases) {
        vexar::PlayerVO player;
        player.nbuyenergycount = bought;
        const auto confirmation = BattleModel::buyEnergyConfirmation(player);
        EXPECT_EQ(confirmation->message, text);
        EXPECT_TRUE(confirmation->bConfirm);
        const auto* ok = std::get_if<platform::DeferredEvent>(&confirmation->okEvtType);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->type(), "4261");
        EXPECT_TRUE(std::holds_alternative<std::monostate>(confirmation->cancelEvtType));
    }
}

class AutoClimbTest : public BattleModelTest {
protected:
    AutoClimbTest() {
        stages("");
        timers.setTimerUnit(500);
        requests += container().dispatcher().addEventListener(
            vexar::EnumProto::U2CHANEL_NMID_ReqFloorData.name(),
            [this](const platform::Event&) { requestedAt.push_back(secondsLeft()); });
    }
    // The model goes while the timers it counts on still stand.
    ~AutoClimbTest() override {
        model.reset();
        reset();
    }

    std::int32_t secondsLeft() const {
        return platform::num::toInt32(std::trunc(1000 + 90 - pingModel->serverTime()));
    }

    // One second of the countdown: the server clock and two timer units.
    void second() {
        pingModel->serverTime(pingModel->serverTime() + 1);
        timers.runTimer();
        timers.runTimer();
    }

    void climb(std::int32_t mode, double now) {
        auto tower = std::make_shared<vexar::ClimbFloorDataVO>();
        tower->nmode = mode;
        tower->nautobegintime = 1000;
        tower->nmaxfloor = 12;
        tower->nculfloor = 10;
        model->climbFloorData = tower;
        pingModel->serverTime(now);
        model->checkAutoClimbFloor();
    }

    std::vector<std::int32_t> requestedAt;
    platform::ConnectionBag requests;
};

TEST_F(AutoClimbTest, CountsDownAndAsksForTheTowerAtEveryFloor) {
    climb(0, 1005.5);
    EXPECT_TRUE(requestedAt.empty()) << "84 seconds left";
    EXPECT_GE(timers.check(BattleModel::AUTO_CLIMB_TIMER), 0);
    for (int step = 0; step < 84; ++step) {
        second();
    }
    EXPECT_EQ(requestedAt, (std::vector<std::int32_t>{60, 30, 0}));
    second();
    EXPECT_EQ(requestedAt.size(), 3u) << "the countdown ran its 84 steps";
    timers.runTimer();
    EXPECT_EQ(timers.check(BattleModel::AUTO_CLIMB_TIMER), -1);
}

TEST_F(AutoClimbTest, AClimbThatHasEndedAsksAtOnceAndCountsNothing) {
    climb(0, 1090);
    EXPECT_EQ(requestedAt.size(), 1u);
    EXPECT_EQ(timers.check(BattleModel::AUTO_CLIMB_TIMER), -1);
}

TEST_F(AutoClimbTest, ASecondCheckKeepsTheRunningCountdownAndAnotherModeStopsIt) {
    climb(0, 1005.5);
    second();
    model->checkAutoClimbFloor();
    EXPECT_GE(timers.check(BattleModel::AUTO_CLIMB_TIMER), 0);
    model->climbFloorData->nmode = 1;
    model->checkAutoClimbFloor();
    EXPECT_EQ(timers.check(BattleModel::AUTO_CLIMB_TIMER), -1);
    second();
    EXPECT_TRUE(requestedAt.empty());
}

TEST_F(AutoClimbTest, AnswersThatStillReportTheClimbAskOncePerMarkAndEvery30SecondsPastTheEnd) {
    climb(0, 1000.5);
    std::vector<double> askedAt;
    std::size_t answered = 0;
    for (int step = 0; step < 200; ++step) {
        second();
        // Each request is answered within the second, still in mode 0.
        if (requestedAt.size() > answered) {
            answered = requestedAt.size();
            askedAt.push_back(pingModel->serverTime());
            model->checkAutoClimbFloor();
            EXPECT_EQ(requestedAt.size(), answered) << "an answer on a mark asks no second time";
        }
    }
    // Seconds left are cut toward zero, so the last second of the climb lasts two.
    EXPECT_EQ(requestedAt, (std::vector<std::int32_t>{60, 30, 0, -30, -60, -90}));
    EXPECT_EQ(askedAt, (std::vector<double>{1029.5, 1059.5, 1089.5, 1120.5, 1150.5, 1180.5}));
    model->climbFloorData->nmode = 2;
    model->checkAutoClimbFloor();
    EXPECT_EQ(timers.check(BattleModel::AUTO_CLIMB_TIMER), -1) << "another mode ends the asking";
}

TEST_F(AutoClimbTest, AnAnswerJustAfterTheEndDoesNotAskAgainWithinTheSecond) {
    climb(0, 1090);
    ASSERT_EQ(requestedAt.size(), 1u);
    pingModel->serverTime(1090.4);
    model->checkAutoClimbFloor();
    EXPECT_EQ(requestedAt.size(), 1u);
    for (int step = 0; step < 29; ++step) {
        second();
    }
    EXPECT_EQ(requestedAt.size(), 1u) << "nothing until the next mark";
    second();
    EXPECT_EQ(requestedAt, (std::vector<std::int32_t>{0, -30}));
}

} // namespace
} // namespace modeltest
