/*
 * Drives a root view, a juggler and context events from the application's frame signal. start()
 * only stores the factory; the next frame() makes the root, then raises the frame event and
 * advances the juggler. A file-level pointer, set and cleared by the engines themselves, serves
 * current().
 */
#include "platform/engine/DisplayEngine.h"

#include "platform/app/Application.h"
#include "platform/events/EventDispatcher.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

DisplayEngine* g_current = nullptr;

} // namespace

DisplayEngine::DisplayEngine(Application& application, std::shared_ptr<TextureFactory> textures,
                             Settings settings)
    : m_application(application), m_settings(settings),
      m_assets(std::make_shared<TQAssetManager>(std::move(textures))),
      m_stage(std::make_shared<Stage>(settings.stageWidth, settings.stageHeight)),
      m_nativeLayer(std::make_shared<Stage>(settings.screen.width, settings.screen.height)) {
    m_frames = m_application.enterFrame().add([this](double seconds) { frame(seconds); });
    if (g_current == nullptr) {
        g_current = this;
    }
}

DisplayEngine::~DisplayEngine() {
    // An engine made while another held the pointer never took it, so it must not clear it here.
    if (g_current == this) {
        g_current = nullptr;
    }
    if (m_root) {
        m_root->dispose();
    }
}

DisplayEngine* DisplayEngine::current() {
    return g_current;
}

void DisplayEngine::start(RootFactory makeRoot) {
    if (m_started) {
        logError("display engine: started already; the second start is ignored");
        return;
    }
    m_started = true;
    m_makeRoot = std::move(makeRoot);
    m_rootPending = true;
}

void DisplayEngine::createRoot() {
    m_root = m_makeRoot ? m_makeRoot() : nullptr;
    if (!m_root) {
        logError("display engine: the root view could not be made; nothing is shown");
        return;
    }
    m_stage->addChild(m_root);
}

Rect DisplayEngine::viewPort() const {
    const double screenWidth = m_settings.screen.width;
    const double screenHeight = m_settings.screen.height;
    // The smaller ratio lets both sides fit. A 960x640 stage on a 1920x1080 screen gives min(2,
    // 1.6875) = 1.6875, so 1620x1080 with bars of 150 left and right.
    const double scale = std::min(screenWidth / m_settings.stageWidth, screenHeight / m_settings.stageHeight);
    // Written as a negation so that a NaN scale ends here too.
    if (!(scale > 0)) {
        return {};
    }
    const double width = m_settings.stageWidth * scale;
    const double height = m_settings.stageHeight * scale;
    return {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}

void DisplayEngine::frame(double seconds) {
    // The flag is cleared before the factory runs, so a factory that fails is not tried again on
    // later frames.
    if (std::exchange(m_rootPending, false)) {
        createRoot();
    }
    m_enterFrame.dispatch(seconds);
    m_juggler.advanceTime(seconds);
}

void DisplayEngine::loseContext() {
    raiseContextEvent(LOST_CONTEXT);
}

void DisplayEngine::restoreContext() {
    raiseContextEvent(TEXTURES_RESTORED);
}

void DisplayEngine::raiseContextEvent(const char* type) {
    if (!m_settings.handleLostContext) {
        return;
    }
    // The lock keeps the dispatcher alive during the dispatch; if it is already gone, nothing is
    // raised.
    if (const auto events = m_contextEvents.lock()) {
        events->dispatch(type);
    }
}

} // namespace platform
