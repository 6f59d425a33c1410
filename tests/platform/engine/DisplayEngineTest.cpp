/*
 * Drives the engine by hand: a manual clock is moved on and the application runs one frame, so
 * timing is exact. start() only takes a function that makes the root, and a frame later calls it
 * and puts the result on the stage. The same frame then raises the frame event and after that
 * advances the juggler. The other tests cover the view port, the passing on of context events and
 * which engine counts as the current one.
 */
#include "platform/engine/DisplayEngine.h"

#include "platform/anim/Juggler.h"
#include "platform/app/Application.h"
#include "platform/events/EventDispatcher.h"
#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/time/Clock.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::DisplayEngine;

class DisplayEngineTest : public testing::Test {
protected:
    // The engine works on the fixture's application, so it has to be gone before the fixture is.
    // Each test holds it in a local pointer, which sees to that.
    std::unique_ptr<DisplayEngine> make(DisplayEngine::Settings settings = {}) {
        return std::make_unique<DisplayEngine>(
            application, std::make_shared<platform::SizeOnlyTextureFactory>(), settings);
    }

    void runFrame(std::int64_t ms = 16) {
        // The clock moves first, so that the frame sees these milliseconds as the time since the
        // last one.
        clock.advance(ms);
        application.runFrame();
    }

    // Declared before the application, which is built from it: members are made in this order and
    // destroyed in reverse.
    platform::ManualClock clock;
    platform::Application application{clock};
};

// A root that notes when it is disposed.
struct Root : platform::Sprite {
    // The flag is kept by reference so that a test can read it after the node is gone. It has to
    // outlive the node.
    explicit Root(bool& disposed) : m_disposed(disposed) {}
    void dispose() override {
        m_disposed = true;
        Sprite::dispose();
    }
    bool& m_disposed;
};

TEST_F(DisplayEngineTest, TheRootIsMadeOnTheNextFrameAndPutOnTheStage) {
    auto engine = make();
    bool disposed = false;
    int made = 0;
    engine->start([&] {
        ++made;
        return std::make_shared<Root>(disposed);
    });
    // start() has returned, but the function has not been called yet.
    EXPECT_EQ(engine->root(), nullptr);

    runFrame();
    ASSERT_NE(engine->root(), nullptr);
    EXPECT_EQ(engine->root()->parent(), &engine->stage());

    testsupport::LogCapture log;
    engine->start([] { return std::make_shared<platform::Sprite>(); });
    runFrame();
    // The frame after the refused start neither calls the first function again nor replaces the
    // root.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "second start is ignored"));

    engine.reset();
    EXPECT_TRUE(disposed);
}

// The launcher starts the client from a timer of a frame; its root, and with it the loading of
// the client's groups, does not wait for the frame after. The root still comes after start()
// has returned, and before the frame's event reaches it.
TEST_F(DisplayEngineTest, StartedFromAFramesTimerTheRootIsMadeInThatFrameBeforeItsEvent) {
    auto engine = make();
    std::vector<std::string> order;
    // A delay of 0 makes the timer due in the very frame run below, so start() is called from
    // inside that frame.
    application.setTimeout(0, [&] {
        engine->start([&] {
            order.push_back("root made");
            return std::make_shared<platform::Sprite>();
        });
        order.push_back("start returned");
    });
    const auto frames = engine->enterFrame().add(
        [&](double) { order.push_back(engine->root() ? "frame with the root" : "frame without a root"); });
    runFrame();
    ASSERT_NE(engine->root(), nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"start returned", "root made", "frame with the root"}));
}

TEST_F(DisplayEngineTest, AnEngineGoneBeforeItsFirstFrameMakesNoRoot) {
    int made = 0;
    {
        // The engine dies at the end of this block with its start still pending. The application
        // lives on and runs a frame, which must not call the function any more.
        auto engine = make();
        engine->start([&] {
            ++made;
            return std::make_shared<platform::Sprite>();
        });
    }
    runFrame();
    EXPECT_EQ(made, 0);
}

TEST_F(DisplayEngineTest, EachFrameRaisesTheFrameEventBeforeTheTweensAdvance) {
    auto engine = make();
    std::vector<std::string> order;
    const auto frames = engine->enterFrame().add([&](double seconds) {
        // The event carries seconds. Adding 0.5 before the cast rounds to the nearest millisecond,
        // so 0.016 gives 16 even if the product falls just short of it.
        order.push_back("frame " + std::to_string(static_cast<int>(seconds * 1000 + 0.5)));
    });
    // The delay of 10 ms is over within the first frame of 16 ms, so both fall into one frame and
    // their order can be compared.
    engine->juggler().delayCall([&] { order.push_back("delayed call"); }, 0.01);
    runFrame(16);
    runFrame(20);

    EXPECT_EQ(order, (std::vector<std::string>{"frame 16", "delayed call", "frame 20"}));
}

TEST_F(DisplayEngineTest, TheViewPortFitsTheStageIntoTheScreenCentred) {
    // The scale is the smaller of the two ratios and the rest is split evenly. On 1024 x 768 the
    // width decides: 640 x 1024 / 960 = 2048 / 3, which leaves 128 / 3 above and below. On 2560 x
    // 1440 the height decides with 2.25: 1136 x 2.25 = 2556, which leaves 2 on each side. A screen
    // without a size gives an empty rectangle.
    const struct {
        double stageWidth;
        platform::ScreenSize screen;
        platform::Rect expected;
    } cases[] = {
        {960, {960, 640}, {0, 0, 960, 640}},
        {960, {1920, 1280}, {0, 0, 1920, 1280}},
        {960, {1024, 768}, {0, 128.0 / 3, 1024, 2048.0 / 3}},
        {1136, {1136, 640}, {0, 0, 1136, 640}},
        {1136, {2560, 1440}, {2, 0, 2556, 1440}},
        {960, {2000, 640}, {520, 0, 960, 640}},
        {960, {0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        auto engine = make({.stageWidth = c.stageWidth, .stageHeight = 640, .screen = c.screen});
        const auto port = engine->viewPort();
        EXPECT_NEAR(port.x, c.expected.x, 1e-9);
        EXPECT_NEAR(port.y, c.expected.y, 1e-9);
        EXPECT_NEAR(port.width, c.expected.width, 1e-9);
        EXPECT_NEAR(port.height, c.expected.height, 1e-9);
    }
}

TEST_F(DisplayEngineTest, ContextLossAndRestoreAreRaisedOnlyWhenHandled) {
    for (const bool handled : {true, false}) {
        SCOPED_TRACE(handled ? "handled" : "not handled");
        auto engine = make({.handleLostContext = handled});
        auto events = std::make_shared<platform::EventDispatcher>();
        std::vector<std::string> heard;
        for (const char* type : {DisplayEngine::LOST_CONTEXT, DisplayEngine::TEXTURES_RESTORED}) {
            events->addEventListener(type,
                                     [&heard](const platform::Event& event) { heard.push_back(event.type); });
        }
        // No dispatcher is set yet, so this loss is heard by nobody and is not made up for later.
        engine->loseContext();
        engine->setContextEvents(events);
        engine->loseContext();
        engine->restoreContext();
        // The engine must not keep the dispatcher alive. If it did, the next loss would add a
        // second LOST_CONTEXT to the list.
        events.reset();
        engine->loseContext();

        const std::vector<std::string> expected =
            handled ? std::vector<std::string>{"LOST_CONTEXT", "texturesRestored"}
                    : std::vector<std::string>{};
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(DisplayEngineTest, TheFirstEngineAliveIsTheCurrentOne) {
    EXPECT_EQ(DisplayEngine::current(), nullptr);
    auto first = make();
    auto second = make();
    EXPECT_EQ(DisplayEngine::current(), first.get());
    first.reset();
    // The second engine is still alive but does not move up when the first one goes.
    EXPECT_EQ(DisplayEngine::current(), nullptr);
}

} // namespace
