#include "uis/activity/ActivityThree.h"

#include "common/ClickVO.h"
#include "platform/display/Sprite.h"
#include "platform/log/Log.h"
#include "uis/activity/ActivityThreeItemes.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwipePane.h"

namespace vexar {
namespace {

constexpr double LIST_WIDTH = 860;
constexpr double LIST_HEIGHT = 360;
constexpr double LIST_X = 50;
constexpr double LIST_Y = 170;

} // namespace

ActivityThree::ActivityThree() : BaseSwipePanel(GIFTS_A_PAGE, LIST_WIDTH, LIST_HEIGHT, LIST_X, LIST_Y) {
    _swf = createSwf("viplayout");
    const auto frame = _swf->createSprite(getResName("spr_activity_item3"));
    frame->setTouchable(false);
    addChildAt(frame, 0);
    const LayoutParts parts(frame, "ActivityThree");
    m_imgPrev = parts.find<platform::DisplayObject>("imgPrev");
    m_imgNext = parts.find<platform::DisplayObject>("imgNext");
    // The panel's own arrows stand in for the paging's.
    _imgPrev->removeFromParent();
    _imgNext->removeFromParent();
    _sprTxtPage->removeFromParent();
}

void ActivityThree::fillSlot(const std::any& data) {
    const auto* slot = std::any_cast<Data>(&data);
    if (!slot) {
        platform::logError("ActivityThree: the slot's record is no level-gift record");
        return;
    }
    m_player = slot->playervo;
    m_claimed = slot->arrGift;
    m_gifts = slot->data;
    setData(m_gifts, SwipePane::APPEND_IMMEDIATE);
    showArrows();
}

void ActivityThree::update(std::vector<std::int32_t> claimed) {
    m_claimed = std::move(claimed);
    if (m_page) {
        m_page->setClaimed(m_claimed);
    }
}

std::shared_ptr<platform::DisplayObjectContainer> ActivityThree::buildList() {
    showArrows();
    const auto first = static_cast<std::size_t>(_currPage) * GIFTS_A_PAGE;
    std::vector<std::shared_ptr<LevelItemVO>> gifts;
    for (std::size_t index = first; index < m_gifts.size() && index < first + GIFTS_A_PAGE; ++index) {
        gifts.push_back(m_gifts[index]);
    }
    m_page = ActivityThreeItemes::take(m_pool, *this);
    m_page->setData(std::move(gifts), m_claimed);
    return m_page;
}

void ActivityThree::raisePress(Press press) {
    const auto click = std::make_shared<ClickVO>();
    dispatchClick(click, CLICK_GIFT, std::move(press));
}

void ActivityThree::showArrows() {
    if (m_imgPrev) {
        m_imgPrev->setVisible(_currPage != 0);
    }
    if (m_imgNext) {
        m_imgNext->setVisible(_currPage < _maxPage - 1);
    }
}

void ActivityThree::destroyPanel() {
    destroy();
    ActivityThreeItemes::dispose(*m_pool);
    m_page.reset();
}

} // namespace vexar
