/*
 * Builds the loading screen's display tree once and then copies the model's state onto it. The
 * constructor looks up the named clips, subscribes to the model's change signal and calls update()
 * itself for the first picture; each later change runs the same full update(), so nothing tracks
 * which value changed. Parts the library lacks are logged, stay null or out of the map, and are
 * passed over.
 */
#include "app/LoadingScreenView.h"

#include "launcher/LoadingScreen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <array>

namespace vexar {
namespace {

constexpr const char* BACKGROUND = "bg";
constexpr const char* TITLE = "title";
constexpr const char* PROGRESS = "prog";
constexpr std::array<const char*, 3> STATE_CLIPS = {"info", "info_de", "info_es"};

// Going to the frame a clip already stands on lays its placements again; progress is reported
// many times a frame while files arrive, so a clip is moved only when its frame differs.
void showFrame(platform::MovieClip* clip, std::int32_t frame) {
    // Besides a missing clip this stops one without frames, since std::clamp needs an upper bound
    // no lower than its lower one.
    if (clip == nullptr || clip->totalFrames() <= 0) {
        return;
    }
    // The model counts from 1, the clip from 0: with 100 frames, 1 goes to 0, 100 to 99, and 250
    // is held at 99.
    const int target = std::clamp(frame, 1, clip->totalFrames()) - 1;
    if (clip->currentFrame() != target || clip->isPlaying()) {
        clip->gotoAndStop(target);
    }
}

} // namespace

LoadingScreenView::LoadingScreenView(std::shared_ptr<LoadingScreen> model,
                                     std::span<const std::uint8_t> atlasFile,
                                     std::shared_ptr<platform::TextureFactory> pictures)
    : m_model(std::move(model)), m_assets(std::make_shared<platform::TQAssetManager>(std::move(pictures))) {
    m_assets->addTextureAtlas(ATLAS, atlasFile);
    m_library = std::make_unique<platform::LayoutLibrary>(m_model->asset(), m_assets, m_juggler);
    m_root = m_library->createSprite(ROOT_SYMBOL);
    m_background = clip(BACKGROUND);
    m_title = m_background
                  ? std::dynamic_pointer_cast<platform::TextField>(m_background->getChildByName(TITLE))
                  : nullptr;
    if (!m_title) {
        platform::logWarning(std::string("loading screen: not found: ") + TITLE + " in " + BACKGROUND);
    }
    // A clip that is not found gets no entry, so update() finds nothing for it and shows no state.
    for (const char* name : STATE_CLIPS) {
        if (auto found = clip(name)) {
            found->setVisible(false);
            m_stateClips.emplace(name, std::move(found));
        }
    }
    m_progress = clip(PROGRESS);
    // The handler captures this. Its connection is the last member declared, so it is the first
    // destroyed, before the clips update() uses.
    m_changes = m_model->changed().add([this] { update(); });
    update();
}

// The body runs before members are destroyed, so the tree is disposed while its library, assets
// and juggler still exist.
LoadingScreenView::~LoadingScreenView() {
    m_root->dispose();
}

const platform::DisplayObject& LoadingScreenView::root() const {
    return *m_root;
}

// A child of the right name that is no MovieClip counts as not found too.
std::shared_ptr<platform::MovieClip> LoadingScreenView::clip(const std::string& name) const {
    auto found = std::dynamic_pointer_cast<platform::MovieClip>(m_root->getChildByName(name));
    if (!found) {
        platform::logWarning("loading screen: not found: " + name + " in " + ROOT_SYMBOL);
    }
    return found;
}

void LoadingScreenView::update() {
    showFrame(m_background.get(), m_model->bgFrame());
    if (m_title) {
        m_title->setText(m_model->title());
    }
    if (const auto state = m_stateClips.find(m_model->stateClip()); state != m_stateClips.end()) {
        state->second->setVisible(true);
        showFrame(state->second.get(), m_model->stateFrame());
    }
    showFrame(m_progress.get(), m_model->progressFrame());
    const auto& placement = m_model->placement();
    m_root->setPosition(placement.x, placement.y);
    m_root->setScaleX(placement.scaleX);
    m_root->setScaleY(placement.scaleY);
    m_root->setVisible(m_model->shown());
}

} // namespace vexar
