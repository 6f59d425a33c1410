/*
 * Fills a swipe pane with pages of four talent cards and reports which one was picked. setData
 * keeps the record and hands its books to the base class; buildList makes the page for _currPage,
 * and clickHandler turns a button name back into an index with the same page arithmetic. The two
 * must stay in step, or a tap would pick a different book from the one shown. The record is shared
 * with the caller, and the picked id is written into it.
 */
#include "uis/talent/AllTalentWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/ItemVO.h"
#include "platform/display/Sprite.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/pilotstrong/PilotStrengthenWnd.h"
#include "uis/talent/TalentItem.h"

#include <string>
#include <string_view>

namespace vexar {
namespace {

constexpr double kListWidth = 880;
constexpr double kListHeight = 470;
constexpr double kListX = 40;
constexpr double kListY = 90;
constexpr double kHeaderX = 161;
constexpr double kHeaderY = 11;

// Any mode other than Change reads as Learn.
const std::string& captionOf(TalentListMode mode) {
    return mode == TalentListMode::Change ? GlobalString::BTNNAME_CHANGE : GlobalString::BTNNAME_LEARN;
}

} // namespace

AllTalentWnd::AllTalentWnd()
    : WithReturnSwipWnd(nullptr, static_cast<std::int32_t>(CARD_COUNT), kListWidth, kListHeight, kListX,
                        kListY) {
    // buildList takes its grid from _swf, so it must be loaded before the first page is built.
    _swf = createSwf(PilotStrengthenWnd::PILOT_LAYOUT);
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto header =
        helper.createSprite(s_commSwf(), "spr_tabbtn_disable", static_cast<std::int32_t>(kHeaderX),
                            static_cast<std::int32_t>(kHeaderY), this);
    header->setTouchable(false);
    if (const auto caption = helper.getTextFieldByName(header, "txtname")) {
        caption->setText(GlobalString::BTNNAME_TALENT);
    }
    const auto frame = _swf->createSprite("spr_all_talent");
    frame->setTouchable(false);
    // Index 1 puts the frame just above the bottom child and beneath the rest.
    addQuiackChildAt(frame, 1);
}

void AllTalentWnd::setData(const std::shared_ptr<AllTalentData>& record, std::int32_t mode) {
    // A null record leaves the previous list and its record in place.
    if (!record) {
        return;
    }
    // Set before the base class gets the books, because buildList reads m_record and not the
    // vector passed on.
    m_record = record;
    WithReturnSwipWnd::setData(record->vec, mode);
}

std::shared_ptr<platform::DisplayObjectContainer> AllTalentWnd::buildList() {
    auto page = std::make_shared<platform::Sprite>();
    const auto grid = _swf->createSprite("spr_talent_grid");
    // Only the grid is made untouchable. The cards put their buttons into the page, beside the
    // grid, so these still take taps.
    grid->setTouchable(false);
    page->addQuiackChild(grid);
    const std::string& caption = m_record ? captionOf(m_record->type) : GlobalString::BTNNAME_LEARN;
    for (std::size_t k = 0; k < CARD_COUNT; ++k) {
        // The card is a temporary handle: what it adds belongs to the grid or the page and stays
        // after the handle is gone. Layout names count from 1, hence k + 1.
        talent::TalentItem card(grid, *page, static_cast<int>(k + 1), caption, clickListener());
        // Pages count from 0. With ten books, page 2 covers indexes 8 to 11: the first two cards
        // are filled, the others show their empty picture. A null entry also counts as empty.
        const std::size_t index = static_cast<std::size_t>(_currPage) * CARD_COUNT + k;
        const bool shown = m_record && index < m_record->vec.size() && m_record->vec[index];
        card.setVisible(shown);
        if (shown) {
            card.setData(*m_record->vec[index]);
        }
    }
    return page;
}

void AllTalentWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    WithReturnSwipWnd::clickHandler(click);
    const std::string_view name = click->targetName;
    constexpr std::string_view prefix = "btnchange";
    // Accepts "btnchange" plus exactly one character, which limits CARD_COUNT to 9.
    if (!m_record || name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
        return;
    }
    // "btnchange3" gives place 2, and on page 1 that is index 6. "btnchange0" gives -1 and
    // "btnchange9" gives 8; both are turned away below.
    const int place = name.back() - '1';
    if (place < 0 || static_cast<std::size_t>(place) >= CARD_COUNT) {
        return;
    }
    const std::size_t index =
        static_cast<std::size_t>(_currPage) * CARD_COUNT + static_cast<std::size_t>(place);
    if (index < m_record->vec.size() && m_record->vec[index]) {
        // The id must be in the record before the click is raised, since listeners receive the
        // record itself and not the book.
        m_record->id = m_record->vec[index]->id;
        dispatchClick(click, CLICK_CHANGE, m_record);
    }
}

} // namespace vexar
