// The tower end to end: the desktop edition logged in to the sandbox, the tower state asked for
// and the tower opened as the activity window's panel opens it, drawn off screen; the auto-climb
// started, stopped and its award collected by the auto button; the current floor challenged and
// its fight played to the end.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "services/EnumProto.h"
#include "support/Colours.h"
#include "tqfw/util/ObjectPool.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;
using vexar::EnumProto;

class TowerEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        for (const std::string name : {EnumEventType::SHOW_FIGHT.name(), EnumProto::U2CHANEL_NMID_ShowFightOver.name(),
                                       EnumEventType::UPDATE_FLOORDATA.name(), EnumEventType::SHOW_VIEWGIFT.name(),
                                       EnumEventType::UPDATE_FIGHTRESULT.name()}) {
            container.dispatcher().addEventListener(name,
                                                    [this](const platform::Event& event) { heard.push_back(event.type); });
        }
    }
    std::size_t countOf(const std::string& name) const {
        return static_cast<std::size_t>(std::ranges::count(heard, name));
    }
    std::string textOf(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        return field ? field->text() : std::string("<none>");
    }
    std::string autoCaption() const {
        const auto button = shown("btnAuto");
        const auto caption =
            button ? std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(button, "txtname")) : nullptr;
        return caption ? caption->text() : std::string("<none>");
    }
    void openTower() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("floorbattlegroup", platform::DeferredEvent(EnumEventType::SHOW_FLOORBATTLE));
        client->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
    }

    std::vector<std::string> heard;
};

TEST_F(TowerEndToEndTest, TheTowerShowsItsFloorAndClimbsAutomaticallyAndByFight) {
    logIn();
    const auto battles = client->find<vexar::BattleModel>();
    client->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_ReqFloorData);
    ASSERT_TRUE(runUntil([&] { return battles->climbFloorData != nullptr; }));
    openTower();
    ASSERT_TRUE(runUntil([this] { return shown("btnChallenge") != nullptr; }));
    runFor(1000);
    EXPECT_EQ(textOf("txtName"), "Floor 5");
    EXPECT_EQ(textOf("txtInfo"), "Destroy all enemies in 5 Round(s)");
    EXPECT_EQ(textOf("txtResetCount"), "1");
    EXPECT_EQ(textOf("txtCurrentAward"), "Floor 5 Awards");
    EXPECT_EQ(textOf("txtLastAward"), "");
    EXPECT_EQ(textOf("txtNextAward"), "Floor 10 Awards");
    EXPECT_TRUE(shown("imgTry1") && shown("imgTry2")) << "two tries left";
    EXPECT_EQ(autoCaption(), "Wipe");
    const auto picture = screenshot("tower.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 8u);
    EXPECT_GT(testsupport::countNear(*picture, 165, 285, 170, 54, 0xC0392B, 30), 3000) << "the challenge button";
    EXPECT_GT(testsupport::countNear(*picture, 160, 537, 80, 36, 0xE74C3C, 30), 400) << "the two try marks";

    tap(shown("btnAuto"));
    ASSERT_TRUE(runUntil([&] { return battles->climbFloorData->nmode == 0; }));
    runFor(200);
    EXPECT_EQ(autoCaption(), "Stop");
    EXPECT_EQ(shown("btnChallenge"), nullptr) << "no challenge while the server climbs";

    tap(shown("btnAuto"));
    ASSERT_TRUE(runUntil([&] { return battles->climbFloorData->nmode == 2; }));
    runFor(200);
    EXPECT_EQ(autoCaption(), "Receive Reward");

    tap(shown("btnAuto"));
    ASSERT_TRUE(runUntil([this] { return countOf(EnumEventType::SHOW_VIEWGIFT.name()) == 1; }));
    EXPECT_TRUE(battles->climbFloorData->baward);

    openTower();
    ASSERT_TRUE(runUntil([this] { return shown("btnChallenge") != nullptr; }));
    const std::int32_t floor = battles->climbFloorData->nculfloor;
    tap(shown("btnChallenge"));
    ASSERT_TRUE(runUntil([this] { return countOf(EnumProto::U2CHANEL_NMID_ShowFightOver.name()) == 1; }))
        << testing::PrintToString(heard);
    EXPECT_EQ(countOf(EnumEventType::SHOW_FIGHT.name()), 1u);
    EXPECT_GE(countOf(EnumEventType::UPDATE_FIGHTRESULT.name()), 1u) << "the floor's award";
    EXPECT_EQ(battles->climbFloorData->nculfloor, floor + 1) << "a won floor moves one up";
}

} // namespace
