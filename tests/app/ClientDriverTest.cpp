// The soak's and the monkey's driver against the sandbox: it takes the client into the game, and
// back into it after a forced disconnect and a second login in either order; a tap on a message
// box's OK that leaves the box showing is no step taken but a missed one, which the driver tells.
#include "soak/ClientDriver.h"

#include "SandboxClientTest.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/LoginIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MessageBox.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;
using vexar::soak::ClientDriver;

class ClientDriverTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        if (driver) {
            driver->attach(container);
        }
    }
    void makeDriver(const std::string& account = "pilot7") {
        driver = std::make_unique<ClientDriver>(edition->application(), account, "Secret42");
        if (client != nullptr) {
            driver->attach(*client);
        }
    }
    // Frames with the driver's steps until the client is in the city; false when it is not, or
    // when the driver missed a step.
    bool driveIntoTheCity() {
        inCity = false;
        const auto inTheCityOrMissed = [this] {
            if (const auto step = driver->act(); !step.empty()) {
                steps.push_back(step);
            }
            return inCity || !driver->missedStep().empty();
        };
        return runUntil(inTheCityOrMissed) && inCity;
    }
    // Frames until the driver takes a step or misses one; the step, or an empty text.
    std::string nextStep() {
        std::string step;
        runUntil([&] {
            step = driver->act();
            return !step.empty() || !driver->missedStep().empty();
        });
        return step;
    }
    void raise(const std::string& event) { client->dispatcher().dispatch(event); }
    void forceDisconnect() { raise(vexar::EnumProto::S2U_NMID_FORCEDISCONNECT.name()); }
    void quitToServerSelection() { client->dispatcher().dispatch(EnumEventType::QUIT_GAME, false); }
    std::shared_ptr<vexar::MessageBox> shownBox() const {
        const auto box = client->find<vexar::TQViewManager>()->getView<vexar::MessageBox>();
        return box && box->stage() != nullptr && box->visible() ? box : nullptr;
    }
    void showAlert(const std::string& text) {
        const auto alert = vexar::ObjectPool::borrow<vexar::MessageVO>();
        alert->init(text, false, {}, {}, {}, {}, true);
        client->dispatcher().dispatch(EnumEventType::SHOW_ALERT, alert);
        edition->application().runFrame();
    }

    std::unique_ptr<ClientDriver> driver;
    std::vector<std::string> steps;
};

TEST_F(ClientDriverTest, TakesTheClientIntoTheGameAgainAfterADisconnectAndASecondLoginInEitherOrder) {
    makeDriver();
    ASSERT_TRUE(driveIntoTheCity()) << driver->missedStep();
    EXPECT_EQ(steps.front(), "start");

    struct Order {
        const char* label;
        bool disconnectFirst;
    };
    for (const Order order : {Order{"disconnect, then quit", true}, Order{"quit, then disconnect", false}}) {
        SCOPED_TRACE(order.label);
        runFor(2000);
        if (order.disconnectFirst) {
            forceDisconnect();
            runFor(100);
            quitToServerSelection();
        } else {
            quitToServerSelection();
            runFor(100);
            forceDisconnect();
        }
        steps.clear();
        EXPECT_TRUE(driveIntoTheCity()) << driver->missedStep();
        EXPECT_TRUE(driver->missedStep().empty()) << driver->missedStep();
        EXPECT_FALSE(shownBox()) << "no box is left over in the city";
    }
}

TEST_F(ClientDriverTest, TheMonkeysGuildMemberComesBackAtEveryLogin) {
    makeDriver("miner");
    for (const char* login : {"typed", "remembered"}) {
        ASSERT_TRUE(driveIntoTheCity()) << login << ": " << driver->missedStep();
        const auto& player = client->find<vexar::SelfModel>()->playerVO;
        EXPECT_EQ(player->level, 30) << login;
        runFor(1000);
        quitToServerSelection();
    }
}

// The box of a forced disconnect that came before a second login shows at server selection when
// its wait runs out; a window opened after it (the role list, modal too) covers it, and the box
// sits below, still visible, on the untouchable layer until that window goes. A driver that
// tapped the box's OK there tapped the role list instead, for ever.
TEST_F(ClientDriverTest, ABoxThatTheRoleListCoversWaitsWhileTheDriverLogsInPastIt) {
    makeDriver();
    ASSERT_TRUE(driveIntoTheCity()) << driver->missedStep();
    quitToServerSelection();
    ASSERT_EQ(nextStep(), "start");
    ASSERT_EQ(nextStep(), "login");
    showAlert("Shown before the roles came");
    ASSERT_TRUE(runUntil([this] { return shown("btnitem") != nullptr; })) << "the role list";
    const auto box = shownBox();
    ASSERT_TRUE(box);
    EXPECT_FALSE(vexar::soak::touchReaches(*apptest::visibleBelow(box, "btnok")))
        << "the role list covers it";

    steps.clear();
    EXPECT_TRUE(driveIntoTheCity()) << driver->missedStep();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "first role");
}

TEST_F(ClientDriverTest, ATapThatLeavesTheBoxShowingIsAMissedStepAndACoveredBoxWaits) {
    makeDriver();
    ASSERT_TRUE(driveIntoTheCity()) << driver->missedStep();
    quitToServerSelection();
    ASSERT_TRUE(runUntil([this] { return shown("btnstart") != nullptr; })) << "server selection";

    showAlert("Closed by its OK");
    ASSERT_TRUE(shownBox());
    EXPECT_EQ(nextStep(), "message box OK");
    EXPECT_FALSE(shownBox());
    EXPECT_TRUE(driver->missedStep().empty());

    showAlert("Covered for a while");
    const auto covered = apptest::visibleBelow(shownBox(), "btnok");
    covered->setTouchable(false);
    runFor(2 * ClientDriver::FRAMES_BETWEEN_STEPS * 16);
    for (std::int32_t frame = 0; frame < 2 * ClientDriver::FRAMES_BETWEEN_STEPS; ++frame) {
        runFor(16);
        const std::string step = driver->act();
        ASSERT_TRUE(step != "message box OK" && driver->missedStep().empty())
            << "no tap on a box it cannot reach";
    }
    EXPECT_TRUE(shownBox());
    covered->setTouchable(true);
    EXPECT_EQ(nextStep(), "message box OK");
    EXPECT_FALSE(shownBox());

    showAlert("Deaf to taps");
    ASSERT_TRUE(shownBox());
    std::dynamic_pointer_cast<platform::Button>(apptest::visibleBelow(shownBox(), "btnok"))
        ->setEnabled(false);
    EXPECT_EQ(nextStep(), "") << "no step was taken";
    EXPECT_EQ(driver->missedStep(), "the message box \"Deaf to taps\" stayed after a tap on its OK");
    EXPECT_TRUE(shownBox());
    for (std::int32_t frame = 0; frame < 3 * ClientDriver::FRAMES_BETWEEN_STEPS; ++frame) {
        runFor(16);
        ASSERT_EQ(driver->act(), "") << "nor any step after it";
    }
}

} // namespace
