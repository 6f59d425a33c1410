/*
 * Shows the player's technology level and passes on taps on the upgrade button. setData either
 * draws at once through drawLevel or, when the level belongs to another stage than the picture on
 * view, first runs shrinkStage, whose completion calls drawLevel. m_stageTween is set for as long
 * as that shrink lasts and holds off further redraws. The two effect clips are made once, stay
 * hidden until needed and are moved to where they play.
 */
#include "uis/formation/TabTech.h"

#include "common/ClickVO.h"
#include "configs/TechConfig.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TechVO.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/formation/FormationWnd.h"
#include "uis/formation/TechStageView.h"

#include <array>
#include <string>

namespace vexar {
namespace {

constexpr double kStageX = 60;
constexpr double kStageY = 90;
constexpr std::int32_t kUpgradeX = 640;
constexpr std::int32_t kUpgradeY = 540;

// The band word each bonus's text starts with.
const std::string& bandWord(std::size_t bonus) {
    // The bands repeat every three bonuses: index 4 gives 4 % 3 = 1, the middle word. Pointers are
    // kept, so the current value of each string is read at the call.
    static const std::array<const std::string*, 3> words = {&GlobalString::FRONT, &GlobalString::MIDDLE,
                                                            &GlobalString::BACK};
    return *words[bonus % 3];
}

} // namespace

TabTech::TabTech() {
    _swf = createSwf(FormationWnd::FORMATION_LAYOUT);
    m_layout = _swf->createSprite(getResName("spr_tech"));
    // Only the layout ignores touches; the upgrade button is a child of the pane and still takes
    // them.
    m_layout->setTouchable(false);
    addQuiackChild(m_layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    m_txtNext = helper.getTextFieldByName(m_layout, "txtnext", false);
    m_txtSilver = helper.getTextFieldByName(m_layout, "txtsilver");
    m_txtStar = helper.getTextFieldByName(m_layout, "txtstar");
    m_txtCurrStar = helper.getTextFieldByName(m_layout, "txtcurrstar");
    for (std::size_t bonus = 0; bonus < m_txtInfo.size(); ++bonus) {
        m_txtInfo[bonus] = helper.getTextFieldByName(m_layout, "txtinfo" + std::to_string(bonus + 1));
    }
    m_stage = std::make_unique<TechStageView>(*_swf, *this, kStageX, kStageY);
    m_light = helper.createMovieclip(*_swf, "mc_light", 0, 0, this);
    m_upgrade = helper.createMovieclip(*_swf, "mc_upgrade", 0, 0, this);
    for (const auto& clip : {m_light, m_upgrade}) {
        clip->setBlendMode(platform::BlendMode::Add);
        clip->setVisible(false);
    }
    m_btnUpgrade = helper.createPinkBtn(s_commSwf(), GlobalString::BTNNAME_UPGRADE, "btnupgrade", kUpgradeX,
                                        kUpgradeY, clickListener(), this);
}

TabTech::~TabTech() = default;

void TabTech::setData(const std::shared_ptr<TechVO>& next, const std::shared_ptr<PlayerVO>& player) {
    // A call during a shrink is dropped. The drawing at its end uses the row and the player object
    // given when it began.
    if (!player || m_stageTween) {
        return;
    }
    const std::int32_t level = player->techVO ? player->techVO->id : 0;
    // Stage 0 means that no picture is up, so the first showing draws directly without a shrink.
    if (m_stage->stage() != 0 && m_stage->stage() != TechConfig::stageOf(level).stage) {
        shrinkStage(next, player);
        return;
    }
    drawLevel(next, *player);
}

void TabTech::shrinkStage(const std::shared_ptr<TechVO>& next, const std::shared_ptr<PlayerVO>& player) {
    const auto& picture = m_stage->picture();
    const auto centre = m_stage->center();
    playAt(m_upgrade, *centre);
    // The picture is a child of this pane, so the target has to be in the pane's coordinates.
    // Scaling draws the picture towards its own origin; moving that origin to the centre point at
    // the same time makes it close in on its middle.
    const platform::Point point = globalToLocal(centre->localToGlobal({0, 0}));
    m_stageTween = juggler().tween(picture, STAGE_CHANGE_SECONDS, platform::Transition::EaseInExpo);
    m_stageTween->scaleTo(0).moveTo(point.x, point.y);
    // The tween is forgotten first, so changingStage is false again by the time the new level is
    // drawn. Clearing the stage removes the shrunken picture, and drawLevel builds a new one at
    // full size.
    m_stageTween->setOnComplete([this, next, player] {
        m_stageTween.reset();
        m_stage->clear();
        drawLevel(next, *player);
    });
}

void TabTech::drawLevel(const std::shared_ptr<TechVO>& next, const PlayerVO& player) {
    const std::int32_t level = player.techVO ? player.techVO->id : 0;
    // The stage comes before playLight, which asks it for the last lit hole.
    m_stage->show(level);
    if (m_txtSilver) {
        m_txtSilver->setText(next ? std::to_string(next->silver) : "0");
    }
    if (m_txtStar) {
        m_txtStar->setText(next ? "x" + std::to_string(next->star) : "0");
    }
    if (m_txtNext) {
        m_txtNext->setText(next ? next->info : "");
    }
    // Without a technology the bonus fields stay as they are and no level is remembered, so the
    // first level learned later counts as a first showing.
    if (player.techVO) {
        showBonuses(*player.techVO);
    }
    if (m_txtCurrStar) {
        m_txtCurrStar->setText(std::to_string(player.star));
    }
    if (player.techVO) {
        playLight(level);
    }
}

void TabTech::showBonuses(const TechVO& reached) {
    for (std::size_t bonus = 0; bonus < m_txtInfo.size(); ++bonus) {
        // Works on a copy, so the band word is cut from the shown text only and the record keeps
        // it.
        std::string text = reached.vecInfo[bonus];
        if (text.empty() || !m_txtInfo[bonus]) {
            continue;
        }
        const std::string& word = bandWord(bonus);
        if (const auto at = text.find(word); !word.empty() && at != std::string::npos) {
            text.erase(at, word.size());
        }
        m_txtInfo[bonus]->setText(text);
    }
}

void TabTech::playLight(std::int32_t level) {
    // The first level is only remembered: opening the pane should not look like an upgrade. If 12
    // is shown first, a redraw at 12 does nothing, and 13 plays the light.
    if (!m_shownLevel) {
        m_shownLevel = level;
        return;
    }
    if (*m_shownLevel == level) {
        return;
    }
    m_shownLevel = level;
    if (const auto hole = m_stage->lastLitHole()) {
        playAt(m_light, *hole);
    }
}

void TabTech::playAt(const std::shared_ptr<platform::MovieClip>& clip, const platform::DisplayObject& over) {
    const platform::Point point = globalToLocal(over.localToGlobal({0, 0}));
    clip->setPosition(point.x, point.y);
    clip->setVisible(true);
    // A newly built stage picture joins the pane after the clips and would cover them, so the clip
    // is added again to bring it to the top.
    addQuiackChild(clip);
    clip->gotoAndPlay(0);
}

void TabTech::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnupgrade") {
        dispatchClick(click, CLICK_UPGRADE);
    }
}

void TabTech::dispose() {
    if (m_stageTween) {
        // The completion callback uses this pane, so the tween must not run on past its disposal.
        m_stageTween->kill();
        m_stageTween.reset();
    }
    m_stage->clear();
    BaseWnd::dispose();
}

} // namespace vexar
