// The desktop edition's window: shows display trees of a fixed design size, scaled to fit the
// window with its aspect ratio kept (bars where the ratios differ), and hands the left mouse
// button to the stage as touch 0 in the stage's own coordinates: the design's, or, once the
// area the stage shows in is set, that area's mapped onto the stage. Typed text and the edit
// keys go to the focused text input (TextInput::focusedInput()), and Escape, the desktop's back
// key, raises backKey. Uses a hardware renderer where there is one; elsewhere the picture is
// drawn in software (pixman) into pixels of the design's size, which SDL's software renderer
// shows.
#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rect.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/FrameDamage.h"
#include "platform/signal/Signal.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

class Stage;

class RenderWindow {
public:
    // A window that cannot be opened (no display) is logged; it then draws nothing and reports
    // itself closed.
    RenderWindow(const std::string& title, int designWidth, int designHeight,
                 std::shared_ptr<SdlTextureFactory> pictures, std::shared_ptr<FontLibrary> fonts);
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    bool isOpen() const { return m_renderer != nullptr && !m_closed; }

    // Draws the tree on the background (0xRRGGBB) and shows it.
    void render(const DisplayObject& root, std::uint32_t background = 0x000000);
    // Draws the layers over one another on the background and shows them (see DisplayRenderer).
    void render(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background = 0x000000);
    // The same picture, kept in a texture of the design's size that only the areas changed since
    // the last one are drawn into (FrameDamage), then shown whole. A picture the system spoilt,
    // and the first, is drawn whole; so is the first after a render.
    void renderChanges(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background = 0x000000);

    // Whether the window needs drawing although nothing drawn has changed: before the first
    // picture, and after the system spoilt the last one (uncovered, resized, renderer reset).
    bool pictureLost() const { return m_pictureLost; }

    // Where the stage shows, in design coordinates (a view port the stage is fitted into).
    void setStageArea(const Rect& area) { m_stageArea = area; }

    // Handles the window's pending events, mouse presses, moves and releases becoming touches on
    // the stage; false once the window has been closed.
    bool handleEvents(Stage& stage);
    // The same while there is no stage yet: mouse presses go nowhere.
    bool handleEvents();

    Signal<> backKey{"backKey"};

private:
    bool handleEvents(Stage* stage);
    void handleMouse(const SDL_Event& event, Stage& stage);
    void handleKey(const SDL_Event& event);
    Point toStage(int x, int y, const Stage& stage) const;

    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    bool drawChangesIntoPicture(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background);
    // Where SDL's renderer is its software one: pixels in memory to draw into and a texture that
    // shows them; false when they cannot be made.
    bool makeCanvas(std::shared_ptr<SdlTextureFactory>& pictures, std::shared_ptr<FontLibrary>& fonts);
    void drawChangesIntoCanvas(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background);
    // Shows the kept picture, or the canvas's pixels, whole.
    void showPicture();

    bool m_video = false;
    int m_designWidth = 0;
    int m_designHeight = 0;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_target = nullptr;
    std::unique_ptr<DisplayRenderer> m_renderer;
    std::unique_ptr<SDL_Texture, TextureDeleter> m_picture;
    // The pixels drawn in software, when the renderer is SDL's software one.
    SDL_Surface* m_canvas = nullptr;
    bool m_keepsPicture = true;
    FrameDamage m_damage;
    std::optional<Rect> m_stageArea;
    bool m_closed = false;
    bool m_mouseDown = false;
    bool m_pictureLost = true;
};

} // namespace platform
