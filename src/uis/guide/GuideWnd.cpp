/*
 * Keeps at most one tutorial step on screen. next() first takes down what the last step left, then
 * looks the new step up in the table given to initGuide() and builds its dimming, its hint and,
 * when asked, the tap button, so initGuide() has to run first. Panels and outline lines are
 * children of a shifted holder and use its coordinates, while the clip and the button are children
 * of the overlay itself. The clip, the holder and the button are made once and reused; panels and
 * lines are made anew for each step.
 */
#include "uis/guide/GuideWnd.h"

#include "common/ClickVO.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/log/Log.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/uiUtils.h"

#include <cmath>

namespace vexar {
namespace {

constexpr const char* HINT_CLIP = "mc_guide";
// Raised by the hint clip's last frame of each step, which then plays again from its label.
constexpr const char* STEP_LOOP = "steploop";
constexpr std::uint32_t DIM_COLOUR = 0x000000;
constexpr double CHINESE_DIM_ALPHA = 0.5;

bool chineseEdition() {
    return GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t";
}

// Rounds to the nearest pixel, halves away from zero: 10.5 gives 11 and -0.5 gives -1.
std::int32_t whole(double value) {
    return static_cast<std::int32_t>(std::lround(value));
}

} // namespace

std::weak_ptr<MySwf> GuideWnd::s_swf;

// The static pointer is weak, so lock() yields null once no one holds the library; m_library then
// keeps this overlay's copy alive.
GuideWnd::GuideWnd() : m_library(s_swf.lock()) {
    if (!m_library) {
        m_library = createSwf(GUIDE_LAYOUT, GUIDE_FRAME_RATE);
    }
    m_holder = std::make_shared<platform::Sprite>();
    m_holder->setX(HOLDER_X);
    addQuiackChild(m_holder);
    m_clip = m_library->createMovieClip(getResName(HINT_CLIP));
    m_clip->setTouchable(false);
    // While no step shows, the label is empty and the clip is left alone instead of being sent to
    // a frame that does not exist.
    m_loop = m_clip->addEventListener(STEP_LOOP, [this](const platform::Event&) {
        if (!m_stepLabel.empty()) {
            m_clip->gotoAndPlay(m_stepLabel);
        }
    });
    m_btn = SwfHelper::getInstance().createUnvisibleBtn(s_commSwf(), static_cast<std::int32_t>(GlobalVar::g_width),
                                                        static_cast<std::int32_t>(GlobalVar::g_height), 0, 0, "btn",
                                                        clickListener());
}

void GuideWnd::initGuide(std::map<std::int32_t, GuideStepVO> steps) {
    m_steps = std::move(steps);
}

void GuideWnd::next(std::int32_t step) {
    // Runs before the lookup, so a step missing from the table still takes the previous step's
    // panels, hint and button away.
    clearStep();
    const auto found = m_steps.find(step);
    if (found == m_steps.end()) {
        platform::logWarning("GuideWnd: no table entry for step " + std::to_string(step));
        return;
    }
    const GuideStepVO& record = found->second;
    // Kept in the holder's coordinates; holeOnStage() converts it on request.
    m_hole = record.rc;
    dimAround(record.rc);
    // The check on the hole matters: at zero size the top and bottom lines would still be 2 by 1
    // px and show as stray marks.
    if (chineseEdition() && !record.rc.isEmpty()) {
        outlineHole(record.rc);
    }
    playHint(step, record);
    if (record.needbtn) {
        addChild(m_btn);
    }
}

// Panels and lines are removed with the flag true because they are thrown away, the clip and the
// button without it because the next step uses them again. Clearing the label also keeps the loop
// listener from restarting the stopped clip.
void GuideWnd::clearStep() {
    m_btn->removeFromParent();
    for (const auto& panel : m_panels) {
        panel->removeFromParent(true);
    }
    for (const auto& line : m_outline) {
        line->removeFromParent(true);
    }
    m_panels.clear();
    m_outline.clear();
    m_clip->stop();
    m_clip->removeFromParent();
    m_stepLabel.clear();
    m_hole = {};
}

// Converts two corners rather than adding HOLDER_X, so any shift or scale of the parents is
// included. With an unscaled overlay at the stage origin, a hole at x 188 comes out at 100.
platform::Rect GuideWnd::holeOnStage() const {
    if (m_hole.isEmpty()) {
        return {};
    }
    const platform::Point topLeft = m_holder->localToGlobal({m_hole.x, m_hole.y});
    const platform::Point bottomRight = m_holder->localToGlobal({m_hole.right(), m_hole.bottom()});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// Above the hole across the whole band; left of it from its top down; below it from its left
// edge to the right end; right of it at its height. An empty hole leaves one panel over all.
void GuideWnd::dimAround(const platform::Rect& hole) {
    // The four panels meet without overlapping, as an overlap would look darker at half alpha.
    // With height 640 and a hole at (188, 100) of 200 by 50, they are 1136x100 on top, 188x540 on
    // the left, 948x490 below and 748x50 on the right.
    const double height = GlobalVar::g_height;
    const double alpha = chineseEdition() ? CHINESE_DIM_ALPHA : 0;
    addPanel(m_panels, {0, 0, DIM_WIDTH, hole.y}, DIM_COLOUR, alpha);
    addPanel(m_panels, {0, hole.y, hole.x, height - hole.y}, DIM_COLOUR, alpha);
    addPanel(m_panels, {hole.x, hole.bottom(), DIM_WIDTH - hole.x, height - hole.bottom()}, DIM_COLOUR, alpha);
    addPanel(m_panels, {hole.right(), hole.y, DIM_WIDTH - hole.right(), hole.height}, DIM_COLOUR, alpha);
}

// The lines lie just outside the hole. Top and bottom are 2 px longer than the hole to fill the
// corners: a hole of 200 by 50 gets lines of 202x1 and 1x50.
void GuideWnd::outlineHole(const platform::Rect& hole) {
    addPanel(m_outline, {hole.x - 1, hole.y - 1, hole.width + 2, 1}, OUTLINE_COLOUR, 1);
    addPanel(m_outline, {hole.x - 1, hole.bottom(), hole.width + 2, 1}, OUTLINE_COLOUR, 1);
    addPanel(m_outline, {hole.x - 1, hole.y, 1, hole.height}, OUTLINE_COLOUR, 1);
    addPanel(m_outline, {hole.right(), hole.y, 1, hole.height}, OUTLINE_COLOUR, 1);
}

void GuideWnd::addPanel(std::vector<std::shared_ptr<platform::Quad>>& into, const platform::Rect& area,
                        std::uint32_t colour, double alpha) {
    if (area.isEmpty()) {
        return;
    }
    auto panel = uiUtils::createRect(whole(area.width), whole(area.height), colour, alpha, whole(area.x),
                                     whole(area.y));
    m_holder->addChild(panel);
    into.push_back(std::move(panel));
}

// The hint is drawn in the 960-wide design; it follows a hole moved for the wide stage.
void GuideWnd::playHint(std::int32_t step, const GuideStepVO& record) {
    // Both conditions are needed, and the x is written either way because the reused clip may
    // still carry the shift of an earlier step.
    const bool moved = record.needoffset && GameSession::windows().stageWidth == DesignSize::kWideStageWidth;
    m_clip->setX(moved ? DesignSize::kWideShift : 0);
    addChild(m_clip);
    m_stepLabel = "step" + std::to_string(step);
    m_clip->gotoAndPlay(m_stepLabel);
}

void GuideWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btn") {
        dispatchClick(click, CLICK_NEXT);
    }
}

// The tap button is not always a child, so it is released here; the shared library stays.
void GuideWnd::dispose() {
    // The listener captures this, so it is cut before anything else is taken down.
    m_loop.disconnect();
    m_btn->removeFromParent();
    m_btn->dispose();
    BaseWnd::dispose();
}

} // namespace vexar
