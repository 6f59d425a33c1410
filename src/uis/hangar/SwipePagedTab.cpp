#include "uis/hangar/SwipePagedTab.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

// Where the arrow marks stand in the tab.
constexpr double PREV_X = 14;
constexpr double NEXT_X = 946;
constexpr double ARROW_Y = 300;
// The area an invisible picture covers, so that a swipe between the cards reaches the gesture.
constexpr double TOUCH_Y = 90;
constexpr double TOUCH_WIDTH = 960;
constexpr double TOUCH_HEIGHT = 500;

} // namespace

void SwipePagedTab::buildPager(const std::shared_ptr<platform::Sprite>& frame) {
    frame->setTouchable(false);
    addQuiackChild(frame);
    m_txtPage = SwfHelper::getInstance().getTextFieldByName(frame, "txtpage");
    MySwf& common = s_commSwf();
    m_imgTouch = common.createImage("img_blank");
    m_imgTouch->setPosition(0, TOUCH_Y);
    m_imgTouch->setWidth(TOUCH_WIDTH);
    m_imgTouch->setHeight(TOUCH_HEIGHT);
    addQuiackChild(m_imgTouch);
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

void SwipePagedTab::listenToSwipes() {
    if (!m_swipe) {
        m_swipe = std::make_unique<SwipeGesture>(protect(), [this](std::int32_t direction) { onSwipe(direction); });
    }
}

void SwipePagedTab::countPages(std::int64_t cards) {
    m_pageCount = static_cast<std::int32_t>(std::max<std::int64_t>(1, (cards + PAGE_SIZE - 1) / PAGE_SIZE));
    m_currPage = std::min(m_currPage, m_pageCount - 1);
    if (m_txtPage) {
        m_txtPage->setText(std::to_string(m_currPage + 1) + "/" + std::to_string(m_pageCount));
    }
}

void SwipePagedTab::appendPage(const std::shared_ptr<platform::DisplayObject>& page, std::int32_t mode) {
    m_slider->appendItem(page, mode);
    m_imgPrev->setVisible(m_currPage != 0);
    m_imgNext->setVisible(m_currPage != m_pageCount - 1);
}

std::shared_ptr<platform::DisplayObject> SwipePagedTab::currentItem() const {
    return m_slider ? m_slider->currentItem() : nullptr;
}

void SwipePagedTab::onSwipe(std::int32_t direction) {
    if (direction == SwipeGesture::SWIPE_LEFT && m_currPage < m_pageCount - 1) {
        ++m_currPage;
        showPage(HorSwipePane::APPEND_NEXT);
    } else if (direction == SwipeGesture::SWIPE_RIGHT && m_currPage > 0) {
        --m_currPage;
        showPage(HorSwipePane::APPEND_PREV);
    }
}

void SwipePagedTab::disposePager() {
    m_swipe.reset();
    if (m_slider) {
        m_slider->dispose();
        m_slider.reset();
    }
}

} // namespace vexar
