// Strengthening a pilot end to end: the desktop edition logged in to the sandbox, the player
// given three pilots, and the pilot strengthening window opened as the pilot windows open it.
// The player swipes between the pilots, washes one and takes the proposal, has an operation the
// sandbox refuses change nothing, and moves to the talent pane; both are drawn off screen.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "configs/PilotConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/TabBar.h"
#include "support/Colours.h"
#include "uis/common/ShowPilotStrengthenParam.h"
#include "uis/pilotstrong/PilotStrengthenWnd.h"
#include "uis/pilotstrong/TabWash.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;

class PilotStrengthenEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }

    // Three pilots of the sample table, as the roster push would give them.
    void givePilots() {
        const auto table = client->find<vexar::PilotConfig>();
        std::int32_t dbid = 701;
        for (const std::int32_t id : {1001, 1205, 1101}) {
            const auto row = table->getPilotByID(id);
            ASSERT_NE(row, nullptr) << id;
            auto pilot = std::make_shared<vexar::PilotVO>(row.get());
            pilot->dbid = dbid++;
            player()->pilotVec.push_back(pilot);
        }
    }

    void open(std::size_t pilot) {
        auto request = std::make_shared<vexar::LoadGroupVO>();
        request->init("pilotgroup", platform::DeferredEvent::of(EnumEventType::SHOW_PILOTSTRENGTHEN,
                                                                 vexar::ShowPilotStrengthenParam{"0", player()->pilotVec[pilot]}));
        client->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(runUntil([this] { return shown("spr_wash_en") != nullptr && shown("wash1") != nullptr; }));
    }

    std::string text(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        return field ? field->text() : std::string("(hidden)");
    }
    std::string header(std::string_view name) const {
        const auto field =
            std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(shown("spr_pilot_frame"), name));
        return field ? field->text() : std::string("(hidden)");
    }

    void swipe(double fromX, double toX) {
        const auto window = vexar::cachedWindow<vexar::PilotStrengthenWnd>();
        ASSERT_TRUE(window);
        platform::Stage* stage = window->stage();
        ASSERT_NE(stage, nullptr);
        stage->handleTouch(0, platform::TouchPhase::Began, {fromX, 360});
        stage->handleTouch(0, platform::TouchPhase::Moved, {(fromX + toX) / 2, 360});
        stage->handleTouch(0, platform::TouchPhase::Ended, {toX, 360});
        runFor(800);
    }

    std::shared_ptr<vexar::TabWash> washPane() const {
        const auto window = vexar::cachedWindow<vexar::PilotStrengthenWnd>();
        return window ? window->washPane() : nullptr;
    }
};

TEST_F(PilotStrengthenEndToEndTest, APilotIsWashedAndTakesTheProposalWhileARefusedOperationChangesNothing) {
    logIn();
    givePilots();
    open(1);
    const auto& pilots = player()->pilotVec;
    EXPECT_EQ(header("txtname"), pilots[1]->name);
    EXPECT_EQ(header("txtcount"), "2/3");
    EXPECT_EQ(text("txtfight"), std::to_string(pilots[1]->getFight()));
    EXPECT_EQ(text("txtMaxWash"), std::to_string(player()->level * 2));

    swipe(300, 60);
    EXPECT_EQ(header("txtcount"), "3/3");
    swipe(300, 60);
    EXPECT_EQ(header("txtcount"), "3/3") << "no page after the last pilot";
    swipe(60, 300);
    swipe(60, 300);
    EXPECT_EQ(header("txtcount"), "1/3");
    const auto washed = pilots[0];

    tap(shown("wash1"));
    ASSERT_TRUE(runUntil([&] { return washed->nprewashfight > 0; })) << "the sandbox proposes new bonuses";
    runFor(100);
    EXPECT_EQ(washed->nprewashfight, 18);
    EXPECT_EQ(washed->washFight, 0);
    EXPECT_EQ(text("txtwashfight2"), "+18↑");
    EXPECT_TRUE(shown("keep") && shown("replace"));
    EXPECT_EQ(shown("wash1"), nullptr);
    const auto picture = screenshot("pilotstrengthen.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 16u);
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(42, 300), 0x5DADE2, 40)) << "the card's frame";
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(392, 300), 0x3A6EA5, 40)) << "the wash pane's frame";
    EXPECT_GT(testsupport::countNear(*picture, 790, 170, 140, 150, 0x54FF91, 40), 20) << "the rising proposals";

    // The sandbox offers the normal wash only: keeping in the middle mode is refused.
    const auto modes = std::dynamic_pointer_cast<platform::TabBar>(shown("modes"));
    ASSERT_TRUE(modes);
    tap(modes->tabAt(1));
    tap(shown("keep"));
    ASSERT_TRUE(runUntil([&] { return !alerts.empty(); })) << "the refusal's alert";
    EXPECT_EQ(washed->nprewashfight, 18) << "the refused keep changes nothing";
    EXPECT_TRUE(shown("keep") != nullptr);

    tap(modes->tabAt(0));
    tap(shown("replace"));
    ASSERT_TRUE(runUntil([&] { return washed->washFight == 18; }));
    runFor(100);
    EXPECT_EQ(washed->washShot, 15);
    EXPECT_EQ(washed->washAgile, 12);
    EXPECT_EQ(washed->nprewashfight, 0);
    EXPECT_EQ(text("txtwashfight1"), "+18");
    EXPECT_TRUE(shown("wash1") && shown("wash5") && shown("wash10")) << "no proposal pending";
    EXPECT_EQ(header("txtcount"), "1/3") << "the window stays on the washed pilot";

    tap(modes->tabAt(1));
    tap(shown("wash5"));
    runFor(200);
    EXPECT_EQ(alerts.back(), "VIP Level too low") << "the middle wash needs a VIP level the player lacks";
    EXPECT_EQ(washed->nprewashfight, 0) << "nothing was sent";
}

} // namespace
