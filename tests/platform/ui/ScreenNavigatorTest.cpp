/*
 * Drives a navigator that sits on a real stage and checks which panel is attached, which is
 * detached and in what order. The fixture registers two panels under the ids "0" and "1" before it
 * starts listening, and both stage signals append to one list, so a test can compare a whole
 * sequence of arrivals and departures. No test runs the frame clock, because a switch has to be
 * complete when the call returns.
 */
#include "platform/ui/ScreenNavigator.h"

#include "UiFixture.h"
#include "platform/display/Quad.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Panel : platform::Sprite {
    explicit Panel(std::string panelName) {
        setName(std::move(panelName));
        // Gives the panel a size of its own, 400 x 300, which the navigator's width is later
        // compared with.
        addQuiackChild(std::make_shared<platform::Quad>(400, 300));
    }
    int disposals = 0;
    // Counts the call and then lets the base class do its work, so a test can tell a panel that
    // was hidden from one that was disposed.
    void dispose() override {
        ++disposals;
        platform::Sprite::dispose();
    }
};

// The tab panels of a window that is on the stage: what the stage announces is what the
// panels' mediators hear.
class ScreenNavigatorTest : public uitest::UiTest {
protected:
    ScreenNavigatorTest() {
        stage->addChild(navigator);
        navigator->addScreen("0", first);
        navigator->addScreen("1", second);
        connections +=
            stage->addedBeneath.add([this](const std::shared_ptr<platform::DisplayObject>& object) {
                heard.push_back("added " + object->name());
            });
        connections +=
            stage->removedFromBeneath.add([this](const std::shared_ptr<platform::DisplayObject>& object) {
                heard.push_back("removed " + object->name());
            });
    }

    std::shared_ptr<platform::ScreenNavigator> navigator = std::make_shared<platform::ScreenNavigator>();
    std::shared_ptr<Panel> first = std::make_shared<Panel>("first");
    std::shared_ptr<Panel> second = std::make_shared<Panel>("second");
    platform::ConnectionBag connections;
    std::vector<std::string> heard;
};

TEST_F(ScreenNavigatorTest, ShowingAScreenAttachesItAndDetachesTheOneBefore) {
    EXPECT_EQ(navigator->showScreen("0"), first);
    EXPECT_EQ(navigator->showScreen("1"), second);

    // The old panel has to leave before the new one arrives, so the two are not on the stage
    // together at any point.
    EXPECT_EQ(heard, (std::vector<std::string>{"added first", "removed first", "added second"}));
    EXPECT_EQ(navigator->activeScreenID(), "1");
    EXPECT_EQ(navigator->numChildren(), 1);
    EXPECT_EQ(first->disposals, 0) << "a panel is only hidden";
    EXPECT_DOUBLE_EQ(navigator->width(), 400) << "the navigator takes its screen's size";
}

TEST_F(ScreenNavigatorTest, ShowingTheScreenShownAlreadyChangesNothing) {
    navigator->showScreen("0");
    navigator->showScreen("0");
    EXPECT_EQ(heard, (std::vector<std::string>{"added first"}));
}

TEST_F(ScreenNavigatorTest, AnUnknownScreenIsLoggedAndTheShownOneStays) {
    testsupport::LogCapture log;
    navigator->showScreen("0");
    // "0" is shown first so that a failed lookup has an active screen it could wrongly clear.
    EXPECT_EQ(navigator->showScreen("-1"), nullptr);
    EXPECT_EQ(navigator->activeScreen(), first);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "no screen \"-1\""));
}

TEST_F(ScreenNavigatorTest, AnIdTakenAlreadyKeepsItsScreen) {
    testsupport::LogCapture log;
    // The second panel must not replace the first, so a later lookup of "0" still returns the
    // panel the fixture registered.
    navigator->addScreen("0", std::make_shared<Panel>("intruder"));
    EXPECT_EQ(navigator->showScreen("0"), first);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "exists already"));
}

TEST_F(ScreenNavigatorTest, RemovingTheScreensDetachesTheShownOne) {
    navigator->showScreen("1");
    navigator->removeScreen("1");
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(navigator->activeScreen(), nullptr);
    EXPECT_FALSE(navigator->hasScreen("1"));

    // Shows the remaining panel after the other was removed, so that removing all screens also
    // meets a shown one.
    navigator->showScreen("0");
    navigator->removeAllScreens();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(navigator->hasScreen("0"));
    EXPECT_EQ(navigator->activeScreenID(), "");
}

} // namespace
