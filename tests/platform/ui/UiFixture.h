// Shared by the UI kit's tests: a stage, a frame loop on a manual clock that drives the juggler,
// and touches reported to the stage by hand.
#pragma once

#include "platform/anim/Juggler.h"
#include "platform/app/Application.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        frameConnection =
            application.enterFrame().add([this](double seconds) { juggler.advanceTime(seconds); });
        application.runFrame();
    }

    void touch(platform::TouchPhase phase, double x, double y, int id = 1) {
        stage->handleTouch(id, phase, platform::Point{x, y});
    }
    // A touch that begins at one point, moves in steps to the other and ends there.
    void drag(double fromX, double fromY, double toX, double toY, int steps = 4, bool end = true) {
        touch(platform::TouchPhase::Began, fromX, fromY);
        for (int step = 1; step <= steps; ++step) {
            touch(platform::TouchPhase::Moved, fromX + (toX - fromX) * step / steps,
                  fromY + (toY - fromY) * step / steps);
        }
        if (end) {
            touch(platform::TouchPhase::Ended, toX, toY);
        }
    }
    void tap(double x, double y) {
        touch(platform::TouchPhase::Began, x, y);
        touch(platform::TouchPhase::Ended, x, y);
    }
    // Runs frames of 1/60 s until the given time has passed.
    void runFor(std::int64_t ms) {
        for (std::int64_t passed = 0; passed < ms; passed += 16) {
            clock.advance(16);
            application.runFrame();
        }
    }

    platform::ManualClock clock{1000};
    platform::Application application{clock};
    platform::Juggler juggler;
    platform::ScopedConnection frameConnection;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
};

} // namespace uitest
