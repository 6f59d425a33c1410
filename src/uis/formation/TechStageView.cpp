/*
 * Shows one stage picture at a time, with a particle fire in each lit hole. show turns a level
 * into a stage and a number of lit holes, rebuilds the picture only when the stage changes, and
 * then lights or puts out the difference. m_fires[i] always belongs to m_holes[i], so the number
 * of fires is also the number of lit holes, and fires are added and removed only at the end.
 */
#include "uis/formation/TechStageView.h"

#include "configs/TechConfig.h"
#include "global/GameSession.h"
#include "global/WindowEnvironment.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "platform/particles/ParticleEmitter.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace vexar {
namespace {

constexpr const char* kFireDescription = "firebin";
constexpr const char* kFireTexture = "fire";

std::string holeName(std::int32_t number) {
    // Numbers are padded to two digits, so 3 gives "hole03"; with the closing zero that takes 7 of
    // the 8 characters.
    char name[8];
    std::snprintf(name, sizeof(name), "hole%02d", number);
    return name;
}

void extinguish(platform::ParticleEmitter& fire) {
    fire.stop();
    fire.kill();
    fire.removeFromParent(true);
}

} // namespace

// The view keeps references to the swf and the holder, so both must outlive it, its destructor
// included.
TechStageView::TechStageView(MySwf& swf, platform::DisplayObjectContainer& holder, double x, double y)
    : m_swf(swf), m_holder(holder), m_x(x), m_y(y) {}

TechStageView::~TechStageView() {
    clear();
}

void TechStageView::show(std::int32_t level) {
    const TechConfig::Stage stage = TechConfig::stageOf(level);
    if (m_stage != stage.stage) {
        clear();
        build(stage.stage);
    }
    // The limit keeps light from indexing past m_holes: 7 lit holes on a picture with 5 light 5.
    light(std::min(stage.litHoles, holeCount()));
}

void TechStageView::clear() {
    for (const auto& fire : m_fires) {
        extinguish(*fire);
    }
    m_fires.clear();
    m_holes.clear();
    if (m_picture) {
        m_picture->removeFromParent(true);
        m_picture.reset();
    }
    // With the stage at 0, TabTech draws the next level without a shrink.
    m_stage = 0;
}

void TechStageView::build(std::int32_t stage) {
    m_stage = stage;
    m_picture = m_swf.createSprite("spr_level" + std::to_string(stage));
    m_picture->setPosition(m_x, m_y);
    m_picture->setTouchable(false);
    m_holder.addQuiackChild(m_picture);
    for (std::int32_t number = 1; number <= MAX_HOLES; ++number) {
        const auto hole = m_picture->getChildByName(holeName(number));
        // Holes must be numbered without gaps: with hole01, hole02 and hole04 only the first two
        // are used.
        if (!hole) {
            break;
        }
        m_holes.push_back(hole);
    }
}

// Changes only the difference, so fires already burning are not restarted: going from 3 to 5 adds
// fires to indexes 3 and 4, going back puts out 4 and then 3.
void TechStageView::light(std::int32_t count) {
    while (litCount() > count) {
        extinguish(*m_fires.back());
        m_fires.pop_back();
    }
    while (litCount() < count) {
        const auto fire = makeFire();
        // The count stays short of the target, so the next show tries again, by when the fire may
        // be loaded.
        if (!fire) {
            return;
        }
        const auto& hole = m_holes[m_fires.size()];
        if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(hole.get())) {
            container->addQuiackChild(fire);
        }
        fire->start();
        BaseWnd::juggler().add(fire);
        m_fires.push_back(fire);
    }
}

std::shared_ptr<platform::ParticleEmitter> TechStageView::makeFire() const {
    const WindowEnvironment& environment = GameSession::windows();
    const auto* content = environment.loaders ? environment.loaders->content(kFireDescription) : nullptr;
    const auto texture = environment.assets ? environment.assets->getTexture(kFireTexture) : std::nullopt;
    if (!content || !texture) {
        platform::logWarning("TechStageView: the fire (\"firebin\", \"fire\") is not loaded; the holes stay dark");
        return nullptr;
    }
    std::string error;
    const auto description = platform::ParticleDescription::parse(*content, error);
    if (!description) {
        platform::logWarning("TechStageView: \"firebin\": " + error);
        return nullptr;
    }
    return std::make_shared<platform::ParticleEmitter>(*description, *texture);
}

std::shared_ptr<platform::DisplayObject> TechStageView::center() const {
    if (!m_picture) {
        return nullptr;
    }
    const auto centre = m_picture->getChildByName("center");
    // A picture without a "center" child stands in for it, so the result is null only when no
    // picture is built.
    return centre ? centre : m_picture;
}

std::shared_ptr<platform::DisplayObject> TechStageView::lastLitHole() const {
    return m_fires.empty() ? nullptr : m_holes[m_fires.size() - 1];
}

} // namespace vexar
