/*
 * Draws by one of two paths, chosen when the window opens. With SDL's software renderer the frame
 * goes into a surface in memory that is uploaded to a streaming texture; otherwise it goes
 * straight to the window, or into a target texture when just the changes are drawn. m_renderer
 * stays null when opening failed, and drawing and event handling test it first. Events that spoil
 * the window set m_pictureLost, and presenting a frame clears it.
 */
#include "platform/render/RenderWindow.h"

#include "platform/display/Stage.h"
#include "platform/log/Log.h"
#include "platform/ui/TextInput.h"

#include <optional>

namespace platform {
namespace {

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE:
        return EditKey::Backspace;
    case SDLK_DELETE:
        return EditKey::Delete;
    case SDLK_LEFT:
        return EditKey::Left;
    case SDLK_RIGHT:
        return EditKey::Right;
    case SDLK_HOME:
        return EditKey::Home;
    case SDLK_END:
        return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return EditKey::Enter;
    default:
        return std::nullopt;
    }
}

// The window shows garbage or nothing after these until it is drawn again.
bool spoilsPicture(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) {
        return false;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return true;
    default:
        return false;
    }
}

} // namespace

// A failed step leaves its pointer null and the steps that need it are skipped, so construction
// still finishes and the destructor frees whatever was made.
RenderWindow::RenderWindow(const std::string& title, int designWidth, int designHeight,
                           std::shared_ptr<SdlTextureFactory> pictures, std::shared_ptr<FontLibrary> fonts)
    : m_designWidth(designWidth), m_designHeight(designHeight), m_damage(designWidth, designHeight) {
    m_video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (m_video) {
        m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    designWidth, designHeight, SDL_WINDOW_RESIZABLE);
    }
    if (m_window != nullptr) {
        m_target = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (m_target == nullptr) {
            m_target = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (m_target == nullptr) {
        logError(std::string("window cannot be opened: ") + SDL_GetError());
        return;
    }
    SDL_RenderSetLogicalSize(m_target, designWidth, designHeight);
    SDL_StartTextInput();
    // makeCanvas takes the pointers by reference and moves from them only on success, so after a
    // false they are still there to move here.
    if (!makeCanvas(pictures, fonts)) {
        m_renderer = std::make_unique<DisplayRenderer>(m_target, std::move(pictures), std::move(fonts));
    }
}

bool RenderWindow::makeCanvas(std::shared_ptr<SdlTextureFactory>& pictures, std::shared_ptr<FontLibrary>& fonts) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_target, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
        return false;
    }
    m_picture.reset(SDL_CreateTexture(m_target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, m_designWidth,
                                      m_designHeight));
    m_canvas = m_picture ? SDL_CreateRGBSurfaceWithFormat(0, m_designWidth, m_designHeight, 32,
                                                          SDL_PIXELFORMAT_ARGB8888)
                         : nullptr;
    if (m_canvas == nullptr) {
        // The streaming texture cannot be a render target; clearing it lets drawChangesIntoPicture
        // make one of its own that can.
        m_picture.reset();
        return false;
    }
    SDL_SetTextureBlendMode(m_picture.get(), SDL_BLENDMODE_NONE);
    m_renderer = std::make_unique<DisplayRenderer>(m_canvas, std::move(pictures), std::move(fonts));
    return true;
}

RenderWindow::~RenderWindow() {
    // The order matters: destroying SDL's renderer also frees its textures, so the texture goes
    // first, and the display renderer goes before the surface or SDL renderer it draws with.
    m_picture.reset();
    m_renderer.reset();
    if (m_canvas != nullptr) {
        SDL_FreeSurface(m_canvas);
    }
    if (m_target != nullptr) {
        SDL_DestroyRenderer(m_target);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
    if (m_video) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void RenderWindow::render(const DisplayObject& root, std::uint32_t background) {
    const DisplayRenderer::Layer layer{&root, Matrix{}};
    render(std::span(&layer, 1), background);
}

void RenderWindow::render(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background) {
    // Without a canvas a whole frame goes to the window and bypasses the kept texture, so the
    // record of what that texture shows no longer holds and the next renderChanges must start
    // afresh.
    m_damage.forget();
    if (!m_renderer) {
        return;
    }
    m_renderer->renderFrame(layers, background);
    if (m_canvas != nullptr) {
        showPicture();
        return;
    }
    SDL_RenderPresent(m_target);
    m_pictureLost = false;
}

void RenderWindow::renderChanges(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background) {
    if (!m_renderer) {
        return;
    }
    if (m_canvas != nullptr) {
        drawChangesIntoCanvas(layers, background);
    } else if (!drawChangesIntoPicture(layers, background)) {
        // render presents the frame itself, so showPicture must not follow: there may be no
        // texture to show.
        render(layers, background);
        return;
    }
    showPicture();
}

void RenderWindow::showPicture() {
    if (m_canvas != nullptr) {
        SDL_UpdateTexture(m_picture.get(), nullptr, m_canvas->pixels, m_canvas->pitch);
    }
    // Clearing to black paints the bars too, and is needed each time because SDL does not promise
    // to keep the back buffer's contents after presenting.
    SDL_SetRenderDrawColor(m_target, 0, 0, 0, 0xFF);
    SDL_RenderClear(m_target);
    SDL_RenderCopy(m_target, m_picture.get(), nullptr, nullptr);
    SDL_RenderPresent(m_target);
    m_pictureLost = false;
}

// The canvas keeps its pixels whatever happens to the window, which is shown from it again whole.
void RenderWindow::drawChangesIntoCanvas(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background) {
    m_renderer->renderChanges(layers, background, m_damage);
}

// False, with the reason logged once, where the renderer cannot draw into a texture.
bool RenderWindow::drawChangesIntoPicture(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background) {
    // m_keepsPicture turns false after one failed creation, so later frames go straight to whole
    // drawing without another attempt or log line.
    if (!m_keepsPicture) {
        return false;
    }
    if (!m_picture) {
        m_picture.reset(SDL_CreateTexture(m_target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m_designWidth,
                                          m_designHeight));
        if (!m_picture) {
            logWarning(std::string("window: no picture to keep between frames, drawing each whole: ") + SDL_GetError());
            m_keepsPicture = false;
            return false;
        }
        SDL_SetTextureBlendMode(m_picture.get(), SDL_BLENDMODE_NONE);
        // A new texture has no defined pixels, so nothing in it can count as unchanged.
        m_damage.forget();
    }
    if (m_pictureLost) {
        m_damage.forget();
    }
    if (SDL_SetRenderTarget(m_target, m_picture.get()) != 0) {
        return false;
    }
    m_renderer->renderChanges(layers, background, m_damage);
    // The window must be the target again before showPicture, which copies this texture and cannot
    // do so while drawing into it.
    SDL_SetRenderTarget(m_target, nullptr);
    return true;
}

bool RenderWindow::handleEvents(Stage& stage) {
    return handleEvents(&stage);
}

bool RenderWindow::handleEvents() {
    return handleEvents(nullptr);
}

bool RenderWindow::handleEvents(Stage* stage) {
    if (!m_renderer) {
        return false;
    }
    SDL_Event event;
    // Drains the whole queue even after a close; m_closed is not reset here, so later calls keep
    // returning false.
    while (SDL_PollEvent(&event) != 0) {
        if (spoilsPicture(event)) {
            m_pictureLost = true;
        }
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            m_closed = true;
        } else if (event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) {
            handleKey(event);
        } else if (stage != nullptr) {
            handleMouse(event, *stage);
        }
    }
    return !m_closed;
}

// The renderer has already turned the mouse's window coordinates into design coordinates.
void RenderWindow::handleMouse(const SDL_Event& event, Stage& stage) {
    // m_mouseDown pairs the touches: a second press is ignored while one is held, and moves or
    // releases without a press give the stage nothing.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
        m_mouseDown = true;
        stage.handleTouch(0, TouchPhase::Began, toStage(event.button.x, event.button.y, stage));
    } else if (event.type == SDL_MOUSEMOTION && m_mouseDown) {
        stage.handleTouch(0, TouchPhase::Moved, toStage(event.motion.x, event.motion.y, stage));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
        m_mouseDown = false;
        stage.handleTouch(0, TouchPhase::Ended, toStage(event.button.x, event.button.y, stage));
    }
}

Point RenderWindow::toStage(int x, int y, const Stage& stage) const {
    // With no area set, or an empty one, design coordinates pass through unchanged. Otherwise the
    // offset into the area is rescaled: with an area at x 100, 400 wide, and a stage 800 wide, x
    // 300 gives (300 - 100) * 800 / 400 = 400. Points outside the area are not clamped, so a
    // result can be negative or beyond the stage.
    if (!m_stageArea || m_stageArea->isEmpty()) {
        return {static_cast<double>(x), static_cast<double>(y)};
    }
    return {(x - m_stageArea->x) * stage.stageWidth() / m_stageArea->width,
            (y - m_stageArea->y) * stage.stageHeight() / m_stageArea->height};
}

void RenderWindow::handleKey(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
        // A held key sends repeats; taking just the first press raises backKey once. Escape
        // returns here either way and does not reach the text input.
        if (event.key.repeat == 0) {
            backKey.dispatch();
        }
        return;
    }
    const auto input = TextInput::focusedInput();
    if (!input) {
        return;
    }
    if (event.type == SDL_TEXTINPUT) {
        input->insertText(event.text.text);
    } else if (const auto key = editKeyOf(event.key.keysym.sym)) {
        // Keys that type characters give no edit key and do nothing here; their text arrives
        // separately as SDL_TEXTINPUT.
        input->pressKey(*key);
    }
}

} // namespace platform
