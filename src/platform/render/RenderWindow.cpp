#include "platform/render/RenderWindow.h"

#include "platform/display/Stage.h"
#include "platform/log/Log.h"

namespace platform {

RenderWindow::RenderWindow(const std::string& title, int designWidth, int designHeight,
                           std::shared_ptr<SdlTextureFactory> pictures, std::shared_ptr<FontLibrary> fonts) {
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
    m_renderer = std::make_unique<DisplayRenderer>(m_target, std::move(pictures), std::move(fonts));
}

RenderWindow::~RenderWindow() {
    m_renderer.reset();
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
    if (m_renderer) {
        m_renderer->renderFrame(root, background);
        SDL_RenderPresent(m_target);
    }
}

bool RenderWindow::handleEvents(Stage& stage) {
    if (!m_renderer) {
        return false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            m_closed = true;
        } else {
            handleMouse(event, stage);
        }
    }
    return !m_closed;
}

// The renderer has already turned the mouse's window coordinates into design coordinates.
void RenderWindow::handleMouse(const SDL_Event& event, Stage& stage) {
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
        m_mouseDown = true;
        stage.handleTouch(0, TouchPhase::Began,
                          {static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
    } else if (event.type == SDL_MOUSEMOTION && m_mouseDown) {
        stage.handleTouch(0, TouchPhase::Moved,
                          {static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)});
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
        m_mouseDown = false;
        stage.handleTouch(0, TouchPhase::Ended,
                          {static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
    }
}

} // namespace platform
