#include "uis/pilot/PagedReturnWnd.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr std::int32_t TITLE_X = 360;
constexpr std::int32_t TITLE_Y = 20;
// Where the arrow marks stand.
constexpr double PREV_X = 14;
constexpr double NEXT_X = 946;
constexpr double ARROW_Y = 300;
// The band below the title an invisible picture covers, so that a swipe between the cards
// reaches the gesture.
constexpr double TOUCH_Y = 80;
constexpr double TOUCH_WIDTH = 960;
constexpr double TOUCH_HEIGHT = 560;

} // namespace

void PagedReturnWnd::buildPager(const std::string& title, const std::shared_ptr<platform::Sprite>& frame) {
    MySwf& common = s_commSwf();
    const SwfHelper& swf = SwfHelper::getInstance();
    const auto tab = swf.createSprite(common, "spr_tabbtn_disable", TITLE_X, TITLE_Y, this);
    tab->setTouchable(false);
    if (const auto caption = swf.getTextFieldByName(tab, "txtname")) {
        caption->setText(title);
    }
    frame->setTouchable(false);
    addQuiackChild(frame);
    m_txtPage = swf.getTextFieldByName(frame, "txtpage");
    auto touch = common.createImage("img_blank");
    touch->setPosition(0, TOUCH_Y);
    touch->setWidth(TOUCH_WIDTH);
    touch->setHeight(TOUCH_HEIGHT);
    addQuiackChild(touch);
    m_slider = std::make_shared<HorSwipePane>(platform::Point{0, 0}, PAGE_INTERVAL);
    addQuiackChild(m_slider);
    m_imgPrev = common.createImage("img_prev_min");
    m_imgPrev->setPosition(PREV_X, ARROW_Y);
    m_imgNext = common.createImage("img_prev_min");
    m_imgNext->setScaleX(-1);
    m_imgNext->setPosition(NEXT_X, ARROW_Y);
    for (const auto& arrow : {m_imgPrev, m_imgNext}) {
        arrow->setVisible(false);
        arrow->setTouchable(false);
        addQuiackChild(arrow);
    }
}

void PagedReturnWnd::listenToSwipes() {
    if (!m_swipe) {
        m_swipe = std::make_unique<SwipeGesture>(protect(), [this](std::int32_t direction) { onSwipe(direction); });
    }
}

void PagedReturnWnd::countPages(std::int64_t cards) {
    m_pageCount = static_cast<std::int32_t>(std::max<std::int64_t>(1, (cards + PAGE_SIZE - 1) / PAGE_SIZE));
    m_currPage = std::min(m_currPage, m_pageCount - 1);
    if (m_txtPage) {
        m_txtPage->setText(std::to_string(m_currPage + 1) + "/" + std::to_string(m_pageCount));
    }
}

void PagedReturnWnd::appendPage(const std::shared_ptr<platform::DisplayObject>& page, std::int32_t mode) {
    m_slider->appendItem(page, mode);
    m_imgPrev->setVisible(m_currPage != 0);
    m_imgNext->setVisible(m_currPage != m_pageCount - 1);
}

std::shared_ptr<platform::DisplayObject> PagedReturnWnd::currentItem() const {
    return m_slider ? m_slider->currentItem() : nullptr;
}

void PagedReturnWnd::onSwipe(std::int32_t direction) {
    if (direction == SwipeGesture::SWIPE_LEFT && m_currPage < m_pageCount - 1) {
        ++m_currPage;
        showPage(HorSwipePane::APPEND_NEXT);
    } else if (direction == SwipeGesture::SWIPE_RIGHT && m_currPage > 0) {
        --m_currPage;
        showPage(HorSwipePane::APPEND_PREV);
    }
}

void PagedReturnWnd::disposePager() {
    m_swipe.reset();
    if (m_slider) {
        m_slider->dispose();
        m_slider.reset();
    }
}

} // namespace vexar
