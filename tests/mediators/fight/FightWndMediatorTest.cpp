// The head-up display's rules in the whole client: a skip is free when the fight allows it, else
// it needs the VIP level of "SKIP_LIMIT" (3 in the sample costs); the speed switches between 1
// and 2 in the European editions at any level, elsewhere from the level of "ACC_LIMIT" (15).
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "support/client/ClientHarness.h"
#include "uis/fight/FightWnd.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>

namespace fighttest {
namespace {

using vexar::EnumEventType;
using vexar::GlobalVar;

class FightWndMediatorTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        client.language = GetParam();
        client.hear({EnumEventType::SKIP_FIGHT.name(), EnumEventType::SHOW_ALERT.name(),
                     EnumEventType::DOUBLE_SPEED.name()});
        ASSERT_TRUE(client.startUp());
        fight = client.container()->find<vexar::FightModel>();
        fight->vecFight.resize(3, std::make_shared<vexar::FightInfoVO>());
        player = client.container()->find<vexar::SelfModel>()->playerVO;
        hud = std::make_shared<vexar::FightWnd>();
        client.viewManager()->removeAll(vexar::TQViewManager::UI_LAYER);
        client.viewManager()->addView(hud);
        client.runFrame();
        mark = client.journal().size();
    }
    void TearDown() override { GlobalVar::g_speedFactor = 1; }

    std::vector<std::string> events() {
        const auto& journal = client.journal();
        std::vector<std::string> since(journal.begin() + static_cast<std::ptrdiff_t>(mark), journal.end());
        mark = journal.size();
        return since;
    }

    testsupport::ClientHarness client;
    std::shared_ptr<vexar::FightModel> fight;
    std::shared_ptr<vexar::PlayerVO> player;
    std::shared_ptr<vexar::FightWnd> hud;
    std::size_t mark = 0;
};

TEST_P(FightWndMediatorTest, ASkipNeedsTheVipLevelUnlessTheFightAllowsIt) {
    hud->showSkip(false);
    player->vipLevel = 2;
    hud->onClick(*hud->skipButton());
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_ALERT"}));
    EXPECT_EQ(fight->currFight, 0);

    // A skip ends the replay, whose show-over finds no game server here: its alert follows.
    player->vipLevel = 3;
    hud->onClick(*hud->skipButton());
    EXPECT_EQ(events().front(), "SKIP_FIGHT");
    EXPECT_EQ(fight->currFight, 3) << "the replay ends at once";
    EXPECT_TRUE(hud->bSkip);

    player->vipLevel = 0;
    hud->showSkip(true);
    hud->onClick(*hud->skipButton());
    EXPECT_EQ(events().front(), "SKIP_FIGHT") << "a free skip";
}

TEST_P(FightWndMediatorTest, TheSpeedSwitchesWhereTheEditionAndLevelAllow) {
    const bool european = GetParam() == "en";
    player->level = 14;
    hud->onClick(*hud->speedButton());
    if (!european) {
        EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_ALERT"}));
        EXPECT_EQ(GlobalVar::g_speedFactor, 1);
        player->level = 15;
        hud->onClick(*hud->speedButton());
    }
    EXPECT_EQ(events(), (std::vector<std::string>{"DOUBLE_SPEED"}));
    EXPECT_EQ(GlobalVar::g_speedFactor, 2);
    hud->onClick(*hud->speedButton());
    EXPECT_EQ(GlobalVar::g_speedFactor, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, FightWndMediatorTest, testing::Values("en", "cn_s"));

} // namespace
} // namespace fighttest
