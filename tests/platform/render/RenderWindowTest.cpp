#include "platform/render/RenderWindow.h"

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/SdlTextureFactory.h"

#include <gtest/gtest.h>

namespace {

// The window runs on SDL's off-screen video driver, so the test needs no display.
class Window : public testing::Test {
protected:
    static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); }

    platform::RenderWindow window{"Vexar", 320, 200, std::make_shared<platform::SdlTextureFactory>(),
                                  std::make_shared<platform::FontLibrary>()};
    platform::Stage stage{320, 200};

    void SetUp() override { ASSERT_TRUE(window.isOpen()); }

    static void push(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
};

} // namespace

TEST_F(Window, TurnsTheLeftMouseButtonIntoTouchesOnTheStage) {
    auto button = std::make_shared<platform::Button>(std::make_shared<platform::Quad>(60, 30, 0x3366FF));
    button->setPosition(100, 80);
    stage.addChild(button);
    int triggered = 0;
    button->triggered.add([&triggered](platform::Button&) { ++triggered; });
    window.render(stage);

    push(SDL_MOUSEBUTTONDOWN, 120, 90);
    push(SDL_MOUSEMOTION, 125, 95);
    EXPECT_TRUE(window.handleEvents(stage));
    EXPECT_TRUE(button->isDown());
    EXPECT_EQ(stage.activeTouches().size(), 1u);
    push(SDL_MOUSEBUTTONUP, 125, 95);
    EXPECT_TRUE(window.handleEvents(stage));
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(stage.activeTouches().empty());

    push(SDL_MOUSEBUTTONUP, 10, 10);
    EXPECT_TRUE(window.handleEvents(stage)) << "a release without a press is no touch";
    EXPECT_TRUE(stage.activeTouches().empty());
}

TEST_F(Window, ReportsItselfClosedOnceAskedToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.handleEvents(stage));
    EXPECT_FALSE(window.isOpen());
}
