/*
 * Drives a RenderWindow with made-up SDL events and checks what reaches the stage, the focused
 * input and the window's own signals, then compares its drawing by changes with a full redraw.
 * Events go into SDL's queue first and take effect only when handleEvents runs, so each test
 * pushes, handles and then checks. The result of handleEvents tells whether the window is still
 * open.
 */
#include "platform/render/RenderWindow.h"

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/ui/TextInput.h"
#include "support/LogCapture.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// The window runs on SDL's dummy video driver, so the test needs no display. Not on the
// off-screen driver: that one loads Mesa's EGL and DRI libraries and SDL unloads them again when
// the window goes, after which LeakSanitizer can no longer see what their globals held and
// reports it all as lost.
class Window : public testing::Test {
protected:
    // gtest runs this before it builds the first fixture, so the driver is chosen before the
    // window member exists.
    static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }

    platform::RenderWindow window{"Vexar", 320, 200, std::make_shared<platform::SdlTextureFactory>(),
                                  std::make_shared<platform::FontLibrary>()};
    platform::Stage stage{320, 200};

    void SetUp() override { ASSERT_TRUE(window.isOpen()); }

    // Only the fields for the given type are filled in, since motion and button events share the
    // same memory in SDL_Event. SDL copies the event into its queue, so the local one may go.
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

    static void pushKey(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&event);
    }

    static void pushText(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is never written, so the text stays terminated
        // even when it is cut short.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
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

    // Both points lie on the button, which covers x 100 to 160 and y 80 to 110. The move continues
    // the touch the press began, so one touch is active, and the button triggers only at the
    // release.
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

// The quit event changes both the result of handleEvents and the state isOpen reports afterwards.
TEST_F(Window, ReportsItselfClosedOnceAskedToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.handleEvents(stage));
    EXPECT_FALSE(window.isOpen());
}

TEST_F(Window, GivesTouchesInTheStagesOwnCoordinatesThroughTheAreaItShowsIn) {
    // The stage of 160 x 100 shown at 1.5 times its size, 40 pixels from the window's left.
    platform::Stage small(160, 100);
    auto button = std::make_shared<platform::Button>(std::make_shared<platform::Quad>(20, 20, 0x3366FF));
    button->setPosition(100, 60);
    small.addChild(button);
    int triggered = 0;
    button->triggered.add([&triggered](platform::Button&) { ++triggered; });
    // The window's x loses 40 and both axes are divided by 1.5: 205 becomes 110 and 98 becomes
    // 65.3, inside the button's 100 to 120 by 60 to 80.
    window.setStageArea(platform::Rect{40, 0, 240, 150});

    push(SDL_MOUSEBUTTONDOWN, 205, 98); // (110, 65.3) on the stage
    push(SDL_MOUSEBUTTONUP, 205, 98);
    EXPECT_TRUE(window.handleEvents(small));
    EXPECT_EQ(triggered, 1);
    // Taken as stage coordinates without conversion, this point would hit the button, so the count
    // staying at 1 shows that the area is applied.
    push(SDL_MOUSEBUTTONDOWN, 110, 65); // (46.7, 43.3): beside the button
    push(SDL_MOUSEBUTTONUP, 110, 65);
    EXPECT_TRUE(window.handleEvents(small));
    EXPECT_EQ(triggered, 1);
}

TEST_F(Window, TypesIntoTheFocusedInputAndHandsItTheEditKeys) {
    auto input = std::make_shared<platform::TextInput>(100, 20);
    stage.addChild(input);
    input->setFocus();
    pushText("Ann");
    // This letter takes two bytes in UTF-8, so the backspace after it must remove a whole
    // character and not one byte. Home then puts the next text in front, which gives ">Ann".
    pushText("é");
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_HOME);
    pushText(">");
    EXPECT_TRUE(window.handleEvents(stage));
    EXPECT_EQ(input->text(), ">Ann");

    int entered = 0;
    input->enter.add([&entered](platform::TextInput&) { ++entered; });
    pushKey(SDLK_RETURN);
    pushKey(SDLK_KP_ENTER);
    EXPECT_TRUE(window.handleEvents());
    EXPECT_EQ(entered, 2) << "keys reach the input also while no stage takes touches";

    input->clearFocus();
    pushText("lost");
    EXPECT_TRUE(window.handleEvents(stage));
    EXPECT_EQ(input->text(), ">Ann") << "without a focused input typing goes nowhere";
}

TEST_F(Window, EscapeIsTheBackKeyOncePerPress) {
    int pressed = 0;
    window.backKey.add([&pressed] { ++pressed; });
    pushKey(SDLK_ESCAPE);
    // Held down, a key sends further key-down events marked as repeats; only the first press may
    // count.
    pushKey(SDLK_ESCAPE, true);
    pushKey(SDLK_ESCAPE, true);
    EXPECT_TRUE(window.handleEvents());
    EXPECT_EQ(pressed, 1);
}

namespace {

// The window's picture as the dummy driver keeps it: the surface the software renderer shows.
SDL_Surface* newestWindowSurface() {
    // SDL numbers its windows upwards, so the first one found from the top is the newest. An id
    // above 1000 would not be found, and null is returned when there is none.
    for (Uint32 id = 1000; id > 0; --id) {
        if (SDL_Window* found = SDL_GetWindowFromID(id)) {
            return SDL_GetWindowSurface(found);
        }
    }
    return nullptr;
}

// Needs four bytes to a pixel, which the caller makes sure of by checking the format first. Rows
// are stepped by pitch, which may be larger than the width times 4, and the mask drops the unused
// top byte.
std::uint32_t pixelOf(const SDL_Surface& surface, int x, int y) {
    std::uint32_t value = 0;
    std::memcpy(&value, static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4, sizeof value);
    return value & 0xFFFFFF;
}

} // namespace

TEST_F(Window, DrawingOnlyTheChangesShowsWhatAFullRedrawShows) {
    auto back = std::make_shared<platform::Quad>(200, 120, 0x446688);
    // Being translucent, the quad would come out stronger if it were drawn again over its old
    // pixels without the background being restored first.
    back->setAlpha(0.7);
    auto mover = std::make_shared<platform::Quad>(30, 30, 0xEE8833);
    stage.addChild(back);
    stage.addChild(mover);
    const platform::DisplayRenderer::Layer layer{&stage, platform::Matrix{}};
    const auto pictures = std::make_shared<platform::SdlTextureFactory>();
    platform::OffscreenCanvas whole{320, 200, pictures, std::make_shared<platform::FontLibrary>()};
    testsupport::LogCapture log;
    // The steps cover a move onto overlapping ground at a fraction of a pixel, a jump that leaves
    // the old place far behind, and a stop off the back quad, right against the window's edge at
    // 320.
    for (const double x : {10.0, 11.5, 150.0, 290.0}) {
        mover->setPosition(x, 40);
        window.renderChanges(std::span(&layer, 1), 0x101010);
        // The canvas paints the whole frame from scratch each time and so serves as the reference;
        // the pixels must match exactly, with no tolerance.
        whole.render(std::span(&layer, 1), 0x101010);
        const SDL_Surface* shown = newestWindowSurface();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->format->format, SDL_PIXELFORMAT_RGB888) << "the dummy driver's surface";
        int different = 0;
        for (int y = 0; y < 200; ++y) {
            for (int column = 0; column < 320; ++column) {
                different += pixelOf(*shown, column, y) != whole.pixel(column, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(different, 0) << "with the quad at " << x;
    }
    EXPECT_FALSE(log.contains(platform::LogLevel::Warning, "no picture")) << "drawn into the kept picture";
}
