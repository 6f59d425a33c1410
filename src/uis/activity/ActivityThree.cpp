/*
 * Cuts the gift ladder into pages and passes presses from a page on to the window's listeners.
 * fill stores the record, then starts the paging, which gets its pages from buildList; each page
 * draws itself from its gifts and the claimed ids. A press travels back the other way, from the
 * page through raisePress.
 */
#include "uis/activity/ActivityThree.h"

#include "common/ClickVO.h"
#include "platform/display/Sprite.h"
#include "uis/activity/ActivityThreeItemes.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwipePane.h"

namespace vexar {
namespace {

constexpr SlotRecordKind SLOT_RECORD{.panel = "ActivityThree", .record = "level-gift record"};

constexpr double LIST_WIDTH = 860;
constexpr double LIST_HEIGHT = 360;
constexpr double LIST_X = 50;
constexpr double LIST_Y = 170;

} // namespace

ActivityThree::ActivityThree()
    : PagedActivityPanel(SLOT_RECORD, GIFTS_A_PAGE, LIST_WIDTH, LIST_HEIGHT, LIST_X, LIST_Y) {
    _swf = createSwf("viplayout");
    const auto frame = _swf->createSprite(getResName("spr_activity_item3"));
    frame->setTouchable(false);
    addChildAt(frame, 0);
    const LayoutParts parts(frame, "ActivityThree");
    findArrows(parts);
    // The panel's own arrows stand in for the paging's.
    _imgPrev->removeFromParent();
    _imgNext->removeFromParent();
    _sprTxtPage->removeFromParent();
}

// buildList reads m_gifts and m_claimed, so both are stored before setData starts the paging.
void ActivityThree::fill(const Data& slot) {
    m_player = slot.playervo;
    m_claimed = slot.arrGift;
    m_gifts = slot.data;
    setData(m_gifts, SwipePane::APPEND_IMMEDIATE);
    showArrows();
}

// Only the page on show is redrawn; the others pick up the new ids from m_claimed when buildList
// makes them.
void ActivityThree::update(std::vector<std::int32_t> claimed) {
    m_claimed = std::move(claimed);
    if (const auto& page = this->page()) {
        page->setClaimed(m_claimed);
    }
}

std::shared_ptr<platform::DisplayObjectContainer> ActivityThree::buildList() {
    showArrows();
    const auto first = static_cast<std::size_t>(_currPage) * GIFTS_A_PAGE;
    std::vector<std::shared_ptr<LevelItemVO>> gifts;
    // With 10 gifts, page 2 starts at index 8 and takes gifts 8 and 9. GIFTS_A_PAGE has to match
    // ActivityThreeItemes::CELLS, since a page draws no gift beyond its cells.
    for (std::size_t index = first; index < m_gifts.size() && index < first + GIFTS_A_PAGE; ++index) {
        gifts.push_back(m_gifts[index]);
    }
    const auto& page = takePage(*this);
    page->setData(std::move(gifts), m_claimed);
    return page;
}

void ActivityThree::raisePress(Press press) {
    const auto click = std::make_shared<ClickVO>();
    dispatchClick(click, CLICK_GIFT, std::move(press));
}

} // namespace vexar
