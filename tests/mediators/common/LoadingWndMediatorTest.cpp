/*
 * Drives the loading window's mediator through a real view manager: progress events resize the
 * clip of the bar, and the completion event takes the window off the stack. The fixture adds the
 * mediator first, so it learns of the window when show puts it on the UI layer. Events that arrive
 * after the window has gone must leave it untouched.
 */
#include "mediators/common/LoadingWndMediator.h"

#include "enums/EnumEventType.h"
#include "support/LogCapture.h"
#include "support/WindowHarness.h"
#include "uis/common/LoadingWnd.h"

#include <gtest/gtest.h>
#include <memory>

namespace vexar {
namespace {

class LoadingWndMediatorTest : public testing::Test {
protected:
    LoadingWndMediatorTest() {
        harness.add(platform::BeanAddition::of(std::make_shared<LoadingWndMediator>()));
    }

    void show() {
        harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
    }
    // Dispatches by name with an untyped value, so a test can also send data of the wrong type.
    void progress(std::any fraction) {
        harness.dispatcher().dispatch(EnumEventType::LOADGROUP_PROGRESS.name(), std::move(fraction));
    }
    // -1 stands for a bar without a clip, which tells "never filled" apart from a width of 0.
    double barWidth() const {
        const auto bar = window->getChildByName("spr_loading")->asContainer()->getChildByName("progress");
        return bar->clipRect() ? bar->clipRect()->width : -1;
    }

    testsupport::WindowHarness harness;
    std::shared_ptr<LoadingWnd> window = std::make_shared<LoadingWnd>();
};

TEST_F(LoadingWndMediatorTest, ProgressFillsTheBarOfTheShownWindow) {
    show();
    progress(0.5);
    // Half of the full width of 396.
    EXPECT_DOUBLE_EQ(barWidth(), 198);

    testsupport::LogCapture log;
    // A string isn't converted, even if it reads as a number: the bar keeps 198 and the error is
    // logged.
    progress(std::string("0.75"));
    EXPECT_DOUBLE_EQ(barWidth(), 198);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "event LOADGROUP_PROGRESS arrived without the data"));
}

TEST_F(LoadingWndMediatorTest, CompletionTakesTheWindowOffAndRestoresTheModalWindowBelow) {
    const auto below = std::make_shared<platform::Sprite>();
    harness.viewManager->addView(below, TQViewManager::UI_LAYER, {.modal = true});
    show();
    harness.dispatcher().dispatch(EnumEventType::LOADGROUP_COMPLETE);

    EXPECT_EQ(window->parent(), nullptr) << "a plain removal, not hidden";
    EXPECT_EQ(harness.viewManager->stackView().back().view, below);
    EXPECT_EQ(below->parent(), harness.viewManager->modalLayer().get());
}

TEST_F(LoadingWndMediatorTest, WithoutAShownWindowProgressAndCompletionAreIgnored) {
    // Shown and completed first, so the mediator has known a window and must have let go of it.
    show();
    harness.dispatcher().dispatch(EnumEventType::LOADGROUP_COMPLETE);
    progress(0.5);
    harness.dispatcher().dispatch(EnumEventType::LOADGROUP_COMPLETE);

    EXPECT_DOUBLE_EQ(barWidth(), -1) << "the bar of a window that is gone is left alone";
    EXPECT_TRUE(harness.viewManager->stackView().empty());
}

} // namespace
} // namespace vexar
