// The GPU display engine as the client sees it: a logical stage of the design size shown in a
// view port fitted into the screen, the root view it makes once it runs, the frame clock
// (Juggler) and the texture store every layout draws from, the fonts registered for text, and
// a native layer drawn above the GPU layer for what must show while the GPU context is lost or the
// GPU layer is hidden. The native layer is a stage of its own in screen pixels, which takes the
// input while the GPU layer is hidden.
// The client makes one at start-up; code written against a global engine finds it through
// current(). The renderer draws stage() into viewPort() and nativeLayer() over it.
//
// Each frame of the application it raises enterFrame() (the root's frame event) and then
// advances the juggler. A loss and a restore of the GPU context, which the renderer reports
// with loseContext() and restoreContext(), are raised as LOST_CONTEXT and TEXTURES_RESTORED on
// the dispatcher given to setContextEvents(), when lost-context handling is on.
#pragma once

#include "platform/anim/Juggler.h"
#include "platform/app/AppRuntime.h"
#include "platform/display/Rect.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/signal/Connection.h"
#include "platform/signal/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace platform {

class Application;
class EventDispatcher;
class TextureFactory;
class TQAssetManager;

class DisplayEngine {
public:
    static constexpr const char* LOST_CONTEXT = "LOST_CONTEXT";
    static constexpr const char* TEXTURES_RESTORED = "texturesRestored";

    struct Settings {
        // The logical stage every position is given in.
        double stageWidth = 960;
        double stageHeight = 640;
        // The pixels the engine draws into.
        ScreenSize screen{960, 640};
        bool handleLostContext = true;
    };

    using RootFactory = std::function<std::shared_ptr<DisplayObjectContainer>()>;

    // The application must outlive the engine.
    DisplayEngine(Application& application, std::shared_ptr<TextureFactory> textures, Settings settings);
    // Disposes the root, so that whatever it holds lets go of it.
    ~DisplayEngine();
    DisplayEngine(const DisplayEngine&) = delete;
    DisplayEngine& operator=(const DisplayEngine&) = delete;

    // The first engine made and not yet destroyed, or nullptr.
    static DisplayEngine* current();

    // Starts rendering: on the next frame the engine handles, once the context is there, the
    // factory makes the root and it is put on the stage, before the frame's event. Started from
    // the timers or polls of a frame, that is the frame in progress. A second start is logged and
    // ignored.
    void start(RootFactory makeRoot);
    // Null until the root is made.
    const std::shared_ptr<DisplayObjectContainer>& root() const { return m_root; }

    const Settings& settings() const { return m_settings; }
    Stage& stage() { return *m_stage; }
    const Stage& stage() const { return *m_stage; }
    // The stage fitted into the screen with its aspect ratio kept and centred, with bars where
    // the ratios differ.
    Rect viewPort() const;

    Juggler& juggler() { return m_juggler; }
    const std::shared_ptr<TQAssetManager>& assets() const { return m_assets; }

    // Drawn above the GPU layer, in screen pixels.
    Stage& nativeLayer() { return *m_nativeLayer; }
    // The GPU layer's own switch, apart from the stage's visibility.
    bool gpuLayerVisible() const { return m_gpuLayerVisible; }
    void setGpuLayerVisible(bool visible) { m_gpuLayerVisible = visible; }

    // Each frame, with its seconds, before the tweens and clips advance.
    Signal<double>& enterFrame() { return m_enterFrame; }

    // Where LOST_CONTEXT and TEXTURES_RESTORED are raised; none by default.
    void setContextEvents(std::weak_ptr<EventDispatcher> events) { m_contextEvents = std::move(events); }
    void loseContext();
    void restoreContext();

    void registerFont(const std::string& name) { m_fonts.insert(name); }
    bool hasFont(const std::string& name) const { return m_fonts.contains(name); }

private:
    void createRoot();
    void frame(double seconds);
    void raiseContextEvent(const char* type);

    Application& m_application;
    Settings m_settings;
    // Before the display tree, so that clips and tweens let go of it before it goes.
    Juggler m_juggler;
    std::shared_ptr<TQAssetManager> m_assets;
    std::shared_ptr<Stage> m_stage;
    std::shared_ptr<Stage> m_nativeLayer;
    RootFactory m_makeRoot;
    std::shared_ptr<DisplayObjectContainer> m_root;
    bool m_started = false;
    bool m_gpuLayerVisible = true;
    std::weak_ptr<EventDispatcher> m_contextEvents;
    std::set<std::string> m_fonts;
    Signal<double> m_enterFrame{"enterFrame"};
    ScopedConnection m_frames;
    bool m_rootPending = false;
};

} // namespace platform
