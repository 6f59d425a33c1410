/*
 * Runs the intro clip as a chain of callbacks that outlives execute: the files load, onLoaded
 * builds the clip and its player, and one of two play methods waits for the last frame or a skip.
 * Every way out goes through stop, which m_ended lets do its work once; end adds the entry into
 * the city, while quitting leaves that out. The command holds itself alive until the frame after
 * stop, because its listeners capture a bare this.
 */
#include "commands/guide/PlayCGCMD.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/ContentLocation.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "global/WindowEnvironment.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/events/EventDispatcher.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/loader/FileLoader.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "platform/video/ClipDocument.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/LoadedTextures.h"
#include "uis/common/MySwf.h"

namespace vexar {
namespace {

constexpr const char* PICTURES_PATH = "res/cg/cgui.xatf";
constexpr const char* SKIP_PATH = "res/cg/btn_blue.png";
constexpr double CLIP_FRAME_RATE = 12;

bool chinese(const std::string& language) {
    return language == "cn_s" || language == "cn_t";
}

} // namespace

PlayCGCMD::~PlayCGCMD() = default;

void PlayCGCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_platformModel);
    injector.inject(m_loaders);
    injector.inject(m_windows);
    m_hold = injector.commandHold();
}

std::string PlayCGCMD::clipPath(const std::string& language) {
    if (language == "cn_s") {
        return "res/cg/cg.bytes";
    }
    return language == "cn_t" ? "res/cg/cg_t.bytes" : "res/cg/cg_en.bytes";
}

void PlayCGCMD::execute() {
    m_engine = platform::DisplayEngine::current();
    if (!m_engine) {
        platform::logError("PlayCGCMD: no display engine to play the intro clip on; the city opens");
        end();
        return;
    }
    // Held before any listener is added, as the callbacks need this object after execute has
    // returned.
    m_hold.hold(shared_from_this());
    // Quitting to the login screen while the clip plays takes it away without entering the city.
    m_listening += m_dispatcher->addEventListener(EnumEventType::QUIT_GAME.name(),
                                                  [this](const platform::Event&) {
        // If the clip has already ended, end has dealt with the platform entry and nothing is left
        // to do.
        if (stop()) {
            showPlatformEntry(true);
        }
    });
    showPlatformEntry(false);
    m_engine->setGpuLayerVisible(false);
    m_engine->stage().setVisible(false);
    load();
}

void PlayCGCMD::load() {
    m_group = m_loaders->createGroup(GROUP, {.maxConnections = 1, .skipFailed = false});
    // The loader names double as keys: onLoaded fetches the clip's bytes by CLIP_LOADER, and
    // playWestern the button's picture by SKIP_LOADER.
    m_group->append(m_loaders->createLoader(platform::LoaderKind::Binary, CLIP_LOADER,
                                            contentLocation(clipPath(GlobalConfig::g_language))));
    m_group->append(m_loaders->createLoader(platform::LoaderKind::Atlas, PICTURES_LOADER, contentLocation(PICTURES_PATH)));
    m_group->append(m_loaders->createLoader(platform::LoaderKind::Texture, SKIP_LOADER, contentLocation(SKIP_PATH)));
    m_listening += m_group->onComplete().add([this] { onLoaded(); });
    // The game cannot go on behind a clip that never comes, so a failure ends it at once.
    m_listening += m_group->onFail().add([this](const platform::LoadFailure&) {
        platform::logError("PlayCGCMD: the intro clip did not load; the city opens");
        end();
    });
    m_group->load();
}

void PlayCGCMD::onLoaded() {
    // Must come before playWestern, which looks for the skip picture under its loader name.
    for (const auto& child : m_group->children()) {
        if (const auto file = std::dynamic_pointer_cast<platform::FileLoader>(child)) {
            LoadedTextures::fileUnderLoaderName(m_windows->assets, *file);
        }
    }
    // Missing content and a document that cannot be read both leave this empty, which ends the
    // clip.
    const auto* bytes = m_loaders->content(CLIP_LOADER);
    const auto document = bytes ? platform::ClipDocument::read(*bytes) : std::nullopt;
    if (!document) {
        end();
        return;
    }
    m_library = BaseWnd::createSwf(CLIP_LOADER, CLIP_FRAME_RATE);
    const auto clip = m_library->createMovieClip(document->clip);
    // Drawn on the native layer because execute has hidden the GPU layer and the stage.
    m_player = std::make_unique<platform::ClipPlayer>(m_engine->nativeLayer(), m_engine->enterFrame());
    m_player->show(clip, document->width, document->height, screenBox());
    if (chinese(GlobalConfig::g_language)) {
        playChinese(clip);
    } else {
        playWestern(clip);
    }
}

// The whole timeline holds every Western language, each from its label to its end label.
void PlayCGCMD::playWestern(const std::shared_ptr<platform::MovieClip>& clip) {
    const std::string language = GlobalConfig::g_language;
    // For "en" the clip runs from the label "en" to "enend". The end label is captured by value,
    // as this method returns before it is reached.
    m_listening += m_player->onFrame().add([this, endLabel = language + "end"](const platform::ClipPlayer::FrameReport& frame) {
        if (frame.currentLabel == endLabel) {
            end();
        }
    });
    clip->gotoAndPlay(language);
    if (const auto picture = m_windows->assets->getTexture(SKIP_LOADER)) {
        const platform::Stage& stage = m_engine->nativeLayer();
        // On a stage of 1136 by 640 the button's centre lies at 1022, 588.
        m_player->showSkipButton(std::make_shared<platform::Image>(*picture),
                                 {stage.stageWidth() - SKIP_RIGHT, stage.stageHeight() - SKIP_BOTTOM});
    }
    m_listening += m_player->onSkip().add([this] { end(); });
}

// A Chinese clip's story is its first child, which plays once to its last frame.
void PlayCGCMD::playChinese(const std::shared_ptr<platform::MovieClip>& clip) {
    // A clip without children and a first child that is not a movie clip both give null here.
    const auto story = clip->parts().empty() ? nullptr : std::dynamic_pointer_cast<platform::MovieClip>(clip->parts()[0]);
    if (!story) {
        platform::logError("PlayCGCMD: the intro clip has no story clip; the city opens");
        end();
        return;
    }
    m_player->watch(story);
    m_listening += m_player->onFrame().add([this](const platform::ClipPlayer::FrameReport& frame) {
        // Frames count from 0, so a story of 120 frames ends on frame 119.
        if (frame.currentFrame == frame.totalFrames - 1) {
            end();
        }
    });
    story->gotoAndPlay(0);
}

// The same steps whether the clip ran out, was skipped or never loaded; they run once.
void PlayCGCMD::end() {
    if (!stop()) {
        return;
    }
    // Set before SHOW_CITY is raised, because the city entry starts this clip for a new player and
    // would otherwise find the step unchanged.
    m_selfModel->playerVO->freshtask = 1;
    m_dispatcher->dispatch(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>());
    showPlatformEntry(true);
}

bool PlayCGCMD::stop() {
    if (m_ended) {
        return false;
    }
    // Set first, so a call that comes back in while things are being taken down does nothing.
    m_ended = true;
    // A skip ends the clip from inside the player's own signal, so the command, and its player
    // with it, lets go of itself only on the next frame.
    BaseWnd::juggler().delayCall([keptAlive = m_hold.release()]() mutable { keptAlive.reset(); }, 0);
    // Cut off before the player and the loaders close, so nothing they signal on the way reaches
    // this command.
    m_listening.disconnectAll();
    if (m_player) {
        m_player->close();
    }
    m_library.reset();
    if (m_group) {
        // A copy of the list is walked, so a child leaving the group as it is disposed cannot
        // disturb the loop.
        for (const auto& child : std::vector(m_group->children())) {
            child->dispose();
        }
        m_group->dispose();
    }
    // Null when execute found no engine, in which case nothing was hidden.
    if (m_engine) {
        m_engine->setGpuLayerVisible(true);
        m_engine->stage().setVisible(true);
    }
    return true;
}

void PlayCGCMD::showPlatformEntry(bool shown) {
    if (GlobalConfig::g_Platform != "pp" && GlobalConfig::g_Platform != "ky") {
        m_platformModel->showPF(shown);
    }
}

// The native stage, which covers the device's whole screen (the window on the desktop).
platform::Rect PlayCGCMD::screenBox() const {
    const platform::Stage& stage = m_engine->nativeLayer();
    return {0, 0, stage.stageWidth(), stage.stageHeight()};
}

} // namespace vexar
