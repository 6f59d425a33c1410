/*
 * Draws one campaign family at a time and turns button touches into a step to a neighbour or a
 * click for the listeners. setData keeps the whole list and showFamily draws from it, so the
 * previous and next buttons need no new data from outside. The chapter boxes are left to the grid,
 * which is also asked in clickHandler what a touched chapter leads to. The player should be set
 * before the data, because the level is read at each draw.
 */
#include "uis/transcript/TranscriptChapterWnd.h"

#include "common/ClickVO.h"
#include "global/ContentLocation.h"
#include "models/vo/BattleFamilyVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/transcript/ChapterGrid.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

// The highest family index, which bounds setData and the next button. It has to stay one below the
// length of BACKGROUNDS, since loadBackground indexes that array without a check of its own.
constexpr std::int32_t LAST_FAMILY = 3;
// The background is drawn 2.22 times its size from 88 px left of the origin, over the wide stage.
constexpr double BACKGROUND_SCALE = 2.22;
constexpr double BACKGROUND_X = -88;

void setButtonCaption(const std::shared_ptr<platform::Button>& button, const std::string& caption) {
    if (button) {
        SwfHelper::getInstance().setCaption(*button, caption);
    }
}

} // namespace

TranscriptChapterWnd::TranscriptChapterWnd(std::shared_ptr<platform::MovieClip> arrow)
    : TranscriptFrameWnd("spr_transcript_chapter"), m_arrow(std::move(arrow)) {
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto& layout = layoutSprite();
    m_title = helper.getTextFieldByName(layout, "txtChapterName");
    m_prev = helper.configBtnHandler(layout, "btnPrev", clickListener());
    m_next = helper.configBtnHandler(layout, "btnNext", clickListener());
    m_background = std::make_shared<IconProxy>();
    m_background->setScale(BACKGROUND_SCALE);
    m_background->setX(BACKGROUND_X);
    m_background->setTouchable(false);
    // The background goes in at index 1 and the grid then at 2, so the boxes lie over the picture
    // and both lie over the layout's first child. The std::min keeps the index valid for a layout
    // with fewer children.
    layout->addQuiackChildAt(m_background, std::min(1, layout->numChildren()));
    // The member is passed here because the constructor's parameter has already been moved from
    // and is null.
    m_grid = std::make_shared<ChapterGrid>(*_swf, m_arrow, clickListener());
    layout->addQuiackChildAt(m_grid, std::min(2, layout->numChildren()));
}

// Nothing is redrawn here: a new level shows at the next showFamily.
void TranscriptChapterWnd::setPlayervo(std::shared_ptr<PlayerVO> player) {
    m_player = std::move(player);
}

void TranscriptChapterWnd::setData(const BattleModel::FamilyList& families, std::int32_t familyIndex) {
    if (familyIndex < 0 || familyIndex > LAST_FAMILY) {
        platform::logWarning("TranscriptChapterWnd: no family " + std::to_string(familyIndex));
        return;
    }
    m_families = families;
    showFamily(familyIndex);
}

void TranscriptChapterWnd::showFamily(std::int32_t familyIndex) {
    const auto f = static_cast<std::size_t>(familyIndex);
    // A family missing from the list leaves the window, and m_familyID with it, on the family
    // shown before. The index itself must already be in range.
    if (!m_families[f]) {
        return;
    }
    m_familyID = familyIndex;
    const BattleFamilyVO& family = *m_families[f];
    const BattleFamilyVO* previous = f > 0 ? m_families[f - 1].get() : nullptr;
    const BattleFamilyVO* next = familyIndex < LAST_FAMILY ? m_families[f + 1].get() : nullptr;
    if (m_prev) {
        m_prev->setVisible(previous != nullptr);
    }
    if (m_next) {
        // The way on is open once this family's state is not 0. With family 1 in state 0 the
        // button is hidden even though family 2 is in the list; family 3 has no next one at all.
        m_next->setVisible(next != nullptr && family.state != 0);
    }
    if (previous != nullptr) {
        setButtonCaption(m_prev, previous->name);
    }
    if (next != nullptr) {
        setButtonCaption(m_next, next->name);
    }
    if (m_title) {
        m_title->setText(family.name);
    }
    // Without a player the chapters are compared with level 0.
    m_grid->setData(family, previous, m_player ? m_player->level : 0);
    loadBackground(familyIndex);
}

void TranscriptChapterWnd::loadBackground(std::int32_t familyIndex) {
    const auto f = static_cast<std::size_t>(familyIndex);
    m_background->setUrl(contentLocation(std::string("res/bg/") + BACKGROUNDS[f]), "chapterbg" + std::to_string(familyIndex));
}

void TranscriptChapterWnd::takeArrowOff() {
    if (m_arrow) {
        m_arrow->removeFromParent();
    }
}

void TranscriptChapterWnd::dispose() {
    takeArrowOff();
    TranscriptFrameWnd::dispose();
}

void TranscriptChapterWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (name == "btnPrev") {
        // showFamily does not check its index, so the bounds are tested here and for the next
        // button below.
        if (m_familyID > 0) {
            showFamily(m_familyID - 1);
        }
    } else if (name == "btnNext") {
        if (m_familyID < LAST_FAMILY) {
            showFamily(m_familyID + 1);
        }
    } else if (name == "btnreturn") {
        takeArrowOff();
        dispatchClick(click, CLICK_RETURN);
    } else if (const auto chosen = m_grid->choice(name)) {
        // The grid is asked last, after the window's own button names. A name it has no choice
        // for, such as that of a chapter that cannot be entered, raises nothing.
        dispatchClick(click, GO_CHAPTER, *chosen);
    }
}

} // namespace vexar
