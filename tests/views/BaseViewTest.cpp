/*
 * Checks the named signals of BaseView. A name has to be created with initSignal before a listener
 * can be attached to it; dispatchSignals then passes one std::any to the listeners in the order
 * they were added and returns whether there was one to hear it. Disposal drops the listeners but
 * keeps the names. The fixture creates READY_FINISH, and the listeners write into heard, so a test
 * can compare both the calls and their order.
 */
#include "views/BaseView.h"

#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

class BaseViewSignals : public testing::Test {
protected:
    BaseViewSignals() { view->initSignal("READY_FINISH"); }

    std::shared_ptr<BaseView> view = std::make_shared<BaseView>();
    std::vector<std::string> heard;
};

TEST_F(BaseViewSignals, ASignalWithListenersIsRaisedWithItsValue) {
    view->addSignalListener("READY_FINISH", [this](const std::any& value) {
        heard.push_back(std::any_cast<std::string>(value));
    });

    EXPECT_TRUE(view->hasSignal("READY_FINISH"));
    EXPECT_TRUE(view->hasSignalListener("READY_FINISH"));
    // The value must be a std::string: a bare literal would be stored as const char*, and the
    // any_cast in the listener would throw.
    EXPECT_TRUE(view->dispatchSignals("READY_FINISH", std::string("self")));
    EXPECT_EQ(heard, (std::vector<std::string>{"self"}));
}

TEST_F(BaseViewSignals, ASignalThatWasNeverCreatedReachesNobody) {
    // Adding to an unknown name gives back an unconnected connection. The listener is not kept for
    // later, so creating the signal afterwards does not revive it.
    const auto connection =
        view->addSignalListener("SKILL_DONE", [this](const std::any&) { heard.push_back("skill"); });

    EXPECT_FALSE(connection.connected());
    EXPECT_FALSE(view->hasSignal("SKILL_DONE"));
    EXPECT_FALSE(view->dispatchSignals("SKILL_DONE"));
    view->initSignal("SKILL_DONE");
    EXPECT_FALSE(view->dispatchSignals("SKILL_DONE")) << "the early listener was never added";
    EXPECT_TRUE(heard.empty());
}

TEST_F(BaseViewSignals, ASignalWithoutListenersReportsThatNobodyHeard) {
    EXPECT_FALSE(view->hasSignalListener("READY_FINISH"));
    EXPECT_FALSE(view->dispatchSignals("READY_FINISH", 1));
}

TEST_F(BaseViewSignals, AOnceListenerRunsOnTheNextDispatchOnly) {
    // The last argument makes this a listener for one dispatch. The second dispatch still reaches
    // the ordinary listener behind it.
    view->addSignalListener(
        "READY_FINISH", [this](const std::any&) { heard.push_back("once"); }, true);
    view->addSignalListener("READY_FINISH", [this](const std::any&) { heard.push_back("always"); });

    view->dispatchSignals("READY_FINISH");
    view->dispatchSignals("READY_FINISH");

    EXPECT_EQ(heard, (std::vector<std::string>{"once", "always", "always"}));
}

TEST_F(BaseViewSignals, ARemovedListenerIsNotCalledAgain) {
    auto connection =
        view->addSignalListener("READY_FINISH", [this](const std::any&) { heard.push_back("a"); });
    view->removeSignalListener("READY_FINISH", connection);

    EXPECT_FALSE(view->dispatchSignals("READY_FINISH"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(BaseViewSignals, CreatingASignalAgainKeepsItsListeners) {
    view->addSignalListener("READY_FINISH", [this](const std::any&) { heard.push_back("kept"); });
    view->initSignal("READY_FINISH");
    EXPECT_TRUE(view->dispatchSignals("READY_FINISH"));
    EXPECT_EQ(heard, (std::vector<std::string>{"kept"}));
}

TEST_F(BaseViewSignals, ADisposedViewCallsNoListenerAfterwards) {
    auto child = std::make_shared<platform::Quad>(10, 10);
    view->addQuiackChild(child);
    int childEvents = 0;
    // Listens on the child itself, to show that disposing the view also clears the listeners of
    // what it contains.
    child->addEventListener("tick", [&childEvents](const platform::Event&) { ++childEvents; });
    view->initSignal("SKILL_DONE");
    view->addSignalListener("READY_FINISH", [this](const std::any&) { heard.push_back("ready"); });
    view->addSignalListener("SKILL_DONE", [this](const std::any&) { heard.push_back("skill"); });

    view->dispose();

    EXPECT_FALSE(view->dispatchSignals("READY_FINISH"));
    EXPECT_FALSE(view->dispatchSignals("SKILL_DONE"));
    EXPECT_FALSE(view->hasSignalListener("READY_FINISH"));
    EXPECT_TRUE(view->hasSignal("READY_FINISH"));
    child->dispatch("tick");
    EXPECT_EQ(childEvents, 0) << "the container released its children as well";
    EXPECT_TRUE(heard.empty());
}

// The first listener empties the list while it is being walked. The dispatch still returns true,
// as one listener was reached, and the fixture's pointer keeps the view alive throughout.
TEST_F(BaseViewSignals, AListenerThatDisposesTheViewStopsTheOthers) {
    view->addSignalListener("READY_FINISH", [this](const std::any&) {
        heard.push_back("first");
        view->dispose();
    });
    view->addSignalListener("READY_FINISH", [this](const std::any&) { heard.push_back("second"); });

    EXPECT_TRUE(view->dispatchSignals("READY_FINISH"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

} // namespace
} // namespace vexar
