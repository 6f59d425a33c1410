/*
 * Pages the sign-in days and keeps their marks in step with the player's signupday, the next day
 * to take. fill stores the player and the rows, picks the starting page and starts the paging;
 * buildList then cuts out the days of each page. After a sign-in, update reads the same shared
 * player record again, so that record must be changed before the call. Pages report a pressed day
 * through raiseDay.
 */
#include "uis/activity/ActivityTwo.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/activity/ActivityTwoItemes.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwipePane.h"

#include <algorithm>

namespace vexar {
namespace {

// fill reads signupday from the player without a null check, so this record kind is marked as
// needing one.
constexpr SlotRecordKind SLOT_RECORD{.panel = "ActivityTwo", .record = "sign-in record", .needsPlayer = true};

constexpr double LIST_WIDTH = 860;
constexpr double LIST_HEIGHT = 330;
constexpr double LIST_X = 50;
constexpr double LIST_Y = 200;

} // namespace

ActivityTwo::ActivityTwo()
    : PagedActivityPanel(SLOT_RECORD, DAYS_A_PAGE, LIST_WIDTH, LIST_HEIGHT, LIST_X, LIST_Y) {
    _swf = createSwf("viplayout");
    m_frame = _swf->createSprite(getResName("spr_activity_item2"));
    m_frame->setTouchable(false);
    addChildAt(m_frame, 0);
    const LayoutParts parts(m_frame, "ActivityTwo");
    m_txtDayCount = parts.find<platform::TextField>("txtSiginDayCount");
    m_txtInfo = parts.find<platform::TextField>("txtInfo");
    findArrows(parts);
    // The panel's own arrows stand in for the paging's.
    _imgPrev->removeFromParent();
    _imgNext->removeFromParent();
    _sprTxtPage->removeFromParent();
}

void ActivityTwo::fill(const Data& slot) {
    m_player = slot.playervo;
    m_rows = slot.signdata;
    if (m_txtInfo) {
        m_txtInfo->setVisible(m_player->signupday >= INFO_FROM_DAY);
    }
    _currPage = std::max(0, m_player->signupday / DAYS_A_PAGE);
    if (m_txtDayCount) {
        // signupday is the day still to take, so the days signed are one fewer: at signupday 8 the
        // text is given 7.
        m_txtDayCount->setText(GlobalString::generateString(GlobalString::COUNT_DAY, m_player->signupday - 1));
    }
    setData(m_rows, SwipePane::APPEND_IMMEDIATE);
    showArrows();
}

void ActivityTwo::update() {
    // Until the first fill there is no player record to read.
    if (!m_player) {
        return;
    }
    if (m_txtDayCount) {
        m_txtDayCount->setText(GlobalString::generateString(GlobalString::COUNT_DAY, m_player->signupday - 1));
    }
    // Only the marks change here; the names, counts and pictures of the days stay as setData drew
    // them.
    if (const auto& page = this->page()) {
        page->markTaken(m_player->signupday);
    }
}

std::shared_ptr<platform::DisplayObjectContainer> ActivityTwo::buildList() {
    showArrows();
    const auto first = static_cast<std::size_t>(_currPage) * DAYS_A_PAGE;
    std::vector<std::shared_ptr<SignItemVO>> days;
    // With 12 rows, page 2 starts at index 10 and takes rows 10 and 11; the page blanks its other
    // three cells.
    for (std::size_t index = first; index < m_rows.size() && index < first + DAYS_A_PAGE; ++index) {
        days.push_back(m_rows[index]);
    }
    const auto& page = takePage(*this);
    // Without a player the day is 0, which puts no taken mark on days counted from 1.
    page->setData(days, m_player ? m_player->signupday : 0);
    return page;
}

void ActivityTwo::raiseDay(const std::shared_ptr<SignItemVO>& day) {
    const auto click = std::make_shared<ClickVO>();
    // Every day raises the same target name, without a cell number; the row sent along tells
    // listeners which day was pressed.
    click->targetName = "btnIcon";
    dispatchClick(click, CLICK_DAY, day);
}

} // namespace vexar
