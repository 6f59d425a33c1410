// The intro clip a brand-new player sees before the city first opens (PLAY_CG, raised by the city
// entry): the GPU display hides, the clip of the language loads ("cg": res/cg/cg for "cn_s",
// res/cg/cg_t for "cn_t", res/cg/cg_en for the others, with its pictures and the skip button's)
// and plays fitted into the screen on the native layer. The Western clip holds every language
// between the labels "<code>" and "<code>end" and offers a skip button at the bottom right; a
// Chinese clip plays its first child to its last frame. Its end, or a skip, or a clip that cannot
// load, takes everything off, shows the GPU display again, marks the clip as seen (step 1) and
// enters the city again. The platform's own entry hides meanwhile, except on "pp" and "ky".
// Quitting to the login screen meanwhile takes the clip away and enters nothing.
#pragma once

#include "platform/container/CommandHold.h"
#include "platform/container/TypedCommand.h"
#include "platform/signal/Connection.h"
#include "platform/video/ClipPlayer.h"

#include <memory>
#include <string>

namespace platform {
class DisplayEngine;
class EventDispatcher;
class LoaderGroup;
class LoaderQueue;
class MovieClip;
} // namespace platform

namespace vexar {

class MySwf;
class PlatformModel;
class SelfModel;
struct WindowEnvironment;

class PlayCGCMD : public platform::TypedCommand<platform::NoData>, public std::enable_shared_from_this<PlayCGCMD> {
public:
    static constexpr const char* CLIP_LOADER = "cg";
    static constexpr const char* PICTURES_LOADER = "cgui";
    static constexpr const char* SKIP_LOADER = "cg_skin_btn";
    static constexpr const char* GROUP = "cggroup";
    // The skip button's centre, this far from the bottom right corner of the native stage.
    static constexpr double SKIP_RIGHT = 114;
    static constexpr double SKIP_BOTTOM = 52;

    ~PlayCGCMD() override;

    void inject(platform::Injector& injector) override;
    void execute() override;

    // The clip document of a language, below the resource folder.
    static std::string clipPath(const std::string& language);

private:
    void load();
    void onLoaded();
    void playWestern(const std::shared_ptr<platform::MovieClip>& clip);
    void playChinese(const std::shared_ptr<platform::MovieClip>& clip);
    void end();
    // Takes the clip, its files and its listeners away and shows the GPU display again; false
    // when that was done already.
    bool stop();
    void showPlatformEntry(bool shown);
    platform::Rect screenBox() const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
    std::shared_ptr<WindowEnvironment> m_windows;
    platform::DisplayEngine* m_engine = nullptr;
    platform::CommandHold m_hold;
    std::shared_ptr<platform::LoaderGroup> m_group;
    std::shared_ptr<MySwf> m_library;
    std::unique_ptr<platform::ClipPlayer> m_player;
    platform::ConnectionBag m_listening;
    bool m_ended = false;
};

} // namespace vexar
