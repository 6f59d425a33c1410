/*
 * Shows the chapters of one family along a path clip and remembers which chapter, and at which
 * kind, each button enters. setData replaces the path, moves it to the frame for the progress
 * made, then fills each chapter's title, badge and touch state and its entry in m_choices. choice
 * later turns a button's name back into that entry. The arrow is a clip shared with the rest of
 * the client, so it is taken out of the path before the path is disposed of.
 */
#include "uis/transcript/ChapterGrid.h"

#include "global/GlobalString.h"
#include "models/vo/BattleChapterVO.h"
#include "models/vo/BattleFamilyVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr double ARROW_Y = 40;
// The path clip shows its m-th step from frame 5 m - 1 on.
constexpr int FRAMES_PER_STEP = 5;

// The walk starts at the parent, so an object does not count as standing within itself, and one
// without a parent gives false.
bool standsWithin(const platform::DisplayObject& object, const platform::DisplayObject& ancestor) {
    for (const platform::DisplayObject* at = object.parent(); at != nullptr; at = at->parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

ChapterGrid::ChapterGrid(MySwf& layout, std::shared_ptr<platform::MovieClip> arrow,
                         std::function<void(platform::Button&)> onTap)
    : m_layout(layout), m_arrow(std::move(arrow)), m_onTap(std::move(onTap)) {}

// With state 1, sanxing 1 and a need of level 30 for the next step, a player of level 35 gets 2
// and one of level 25 gets 1. If sanxing differs from the state, if there is no next need, or from
// state 3 on, the state itself is returned.
std::int32_t ChapterGrid::kindOf(BattleChapterVO& chapter, std::int32_t level) {
    const std::int32_t state = chapter.state;
    if (state < 3 && chapter.sanxing == state) {
        const std::int32_t* next = chapter.needLevel(state + 1);
        if (next != nullptr && *next <= level) {
            return state + 1;
        }
    }
    return state;
}

void ChapterGrid::setData(const BattleFamilyVO& family, const BattleFamilyVO* previous, std::int32_t level) {
    // Above ARROW_KEEP_LEVEL the arrow is removed wherever it stands; releaseArrow takes it out
    // only if it is in this grid's own path.
    if (level > ARROW_KEEP_LEVEL && m_arrow) {
        m_arrow->removeFromParent();
    }
    releaseArrow();
    if (m_path) {
        m_path->removeFromParent(true);
    }
    // Ids outside 0 to 3 use the nearest end, so id 7 shows the fourth path.
    const auto index = static_cast<std::size_t>(std::clamp(family.id, 0, 3));
    m_path = SwfHelper::getInstance().createMovieclip(m_layout, PATH_SYMBOLS[index], 0, 0, this);
    m_path->setTouchable(true);
    m_path->gotoAndStop(0);
    showPathProgress(family);
    // Every entry starts empty, so nothing remains of the previous family and a chapter that
    // cannot be entered has no choice.
    m_choices.assign(family.vecChapter.size(), std::nullopt);
    for (std::size_t i = 0; i < family.vecChapter.size(); ++i) {
        BattleChapterVO& chapter = *family.vecChapter[i];
        // The first chapter opens when there is no previous family or that family's state is 1; a
        // later one opens once the chapter before it has a state above 0.
        const bool reachable = i == 0 ? previous == nullptr || previous->state == 1
                                      : family.vecChapter[i - 1]->state > 0;
        fillChapter(i, chapter, reachable, level);
    }
}

void ChapterGrid::showPathProgress(const BattleFamilyVO& family) {
    const auto& chapters = family.vecChapter;
    const auto last = std::find_if(chapters.rbegin(), chapters.rend(), [](const auto& chapter) { return chapter->state > 0; });
    if (last == chapters.rend()) {
        return;
    }
    // The distance from the reverse iterator to rend is the chapter's position counted from 1. If
    // the third of five chapters is the last one begun, it is 3, giving 3 steps and frame 14. With
    // all five begun the steps stop at 4, frame 19, as five chapters have four links; a single
    // chapter stays at frame 0.
    const auto begun = static_cast<int>(std::distance(last, chapters.rend()));
    const int steps = std::min(static_cast<int>(chapters.size()) - 1, begun);
    if (steps > 0) {
        m_path->gotoAndStop(FRAMES_PER_STEP * steps - 1);
    }
}

void ChapterGrid::fillChapter(std::size_t index, BattleChapterVO& chapter, bool reachable, std::int32_t level) {
    const SwfHelper& helper = SwfHelper::getInstance();
    const std::string k = std::to_string(index + 1);
    const auto box = platform::child<platform::Sprite>(m_path, "box" + k, "ChapterGrid");
    const auto button = platform::child<platform::Button>(m_path, "btnchapter" + k, "ChapterGrid");
    const auto title = helper.getTextFieldByName(m_path, "txtName" + k);
    // Leaving here keeps the chapter's choice empty, and the other chapters are still filled.
    if (!box || !button || !title) {
        platform::logWarning("ChapterGrid: the path has no box, button or title for chapter " + k);
        return;
    }
    button->triggered.add(m_onTap);
    title->setText(chapter.chapterName);
    const char* badge = nullptr;
    bool arrow = false;
    switch (chapter.state) {
    // A chapter out of reach has a blank title and no badge. One in reach shows its name with the
    // arrow if the level suffices, otherwise the level it needs and the lock.
    case 0:
        if (!reachable) {
            title->setText("");
        } else if (chapter.needLevel_1 <= level) {
            badge = "mc_state1";
            arrow = true;
        } else {
            title->setText(GlobalString::generateString(GlobalString::BATTLE_OPEN, chapter.needLevel_1));
            badge = "mc_state_lock";
        }
        break;
    case 1:
        // The badge moves one ahead of the state when the next level is reached and sanxing equals
        // the state: with state 1, sanxing 1, needLevel_2 30 and level 35 it is "mc_state2"
        // without the arrow; at level 25 it is "mc_state1" with it.
        arrow = chapter.needLevel_2 > level || chapter.sanxing != chapter.state;
        badge = arrow ? "mc_state1" : "mc_state2";
        break;
    case 2:
        badge = chapter.needLevel_3 > level || chapter.sanxing != chapter.state ? "mc_state2" : "mc_state3";
        break;
    default:
        badge = "mc_state4";
        break;
    }
    // A chapter already begun can be entered whatever the level; reach and level count only while
    // its state is 0.
    const bool enters = chapter.state > 0 || (reachable && chapter.needLevel_1 <= level);
    button->setTouchable(enters);
    if (enters) {
        m_choices[index] = GoChapterVO{kindOf(chapter, level), chapter.id};
    }
    if (badge != nullptr) {
        helper.createMovieclip(m_layout, badge, 0, 0, box.get());
    }
    if (arrow) {
        placeArrow(*box, level);
    }
}

// One clip for the whole client: it ends in the last box that asks for it.
void ChapterGrid::placeArrow(platform::Sprite& box, std::int32_t level) {
    if (!m_arrow || level < ARROW_LEVEL) {
        return;
    }
    // Position and scale are set at each placing, because the shared clip may arrive with values
    // from another place.
    m_arrow->setPosition(0, ARROW_Y);
    m_arrow->setScaleY(1);
    box.addChild(m_arrow);
    m_arrow->play();
}

std::optional<GoChapterVO> ChapterGrid::choice(std::string_view buttonName) const {
    constexpr std::string_view prefix = "btnchapter";
    if (!buttonName.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string digits(buttonName.substr(prefix.size()));
    // "btnchapter3" gives m_choices[2], while "btnchapter", "btnchapter0" and a number past the
    // last chapter give nothing. The limit of two digits also keeps stoul within range.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        digits.size() > 2) {
        return std::nullopt;
    }
    const std::size_t k = std::stoul(digits);
    return k >= 1 && k <= m_choices.size() ? m_choices[k - 1] : std::nullopt;
}

void ChapterGrid::releaseArrow() {
    if (m_arrow && m_path && standsWithin(*m_arrow, *m_path)) {
        m_arrow->removeFromParent();
    }
}

void ChapterGrid::dispose() {
    // The arrow has to leave while m_path is still set, since releaseArrow needs the path to tell
    // whether the arrow stands in it.
    releaseArrow();
    m_path.reset();
    platform::Sprite::dispose();
}

} // namespace vexar
