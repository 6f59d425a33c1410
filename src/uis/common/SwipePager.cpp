/*
 * Keeps a page index and a page count and turns swipes into sliding pages. A swipe reaches
 * onSwipe, which moves the index and calls the window's showPage; the page made there comes back
 * through appendPage, which hands it to the swipe pane and updates the arrow marks. buildPager has
 * to run before appendPage, which uses the pane and the arrows without checking them, and
 * countPages before it too, since the arrows depend on the index and the count.
 */
#include "uis/common/SwipePager.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

// Where the arrow marks stand.
constexpr double PREV_X = 14;
constexpr double NEXT_X = 946;
constexpr double ARROW_Y = 300;
constexpr double TOUCH_WIDTH = 960;

} // namespace

template <typename Base>
void SwipePager<Base>::buildPager(const std::shared_ptr<platform::Sprite>& frame, TouchBand band,
                                  const std::string& pageTextName) {
    frame->setTouchable(false);
    this->addQuiackChild(frame);
    m_txtPage = SwfHelper::getInstance().getTextFieldByName(frame, pageTextName);
    MySwf& common = Base::s_commSwf();
    auto touch = common.createImage("img_blank");
    touch->setPosition(0, band.y);
    touch->setWidth(TOUCH_WIDTH);
    touch->setHeight(band.height);
    this->addQuiackChild(touch);
    m_slider = std::make_shared<HorSwipePane>(platform::Point{0, 0}, PAGE_INTERVAL);
    this->addQuiackChild(m_slider);
    m_imgPrev = common.createImage("img_prev_min");
    m_imgPrev->setPosition(PREV_X, ARROW_Y);
    m_imgNext = common.createImage("img_prev_min");
    // The next mark is the previous mark's picture mirrored, so it extends to the left of NEXT_X.
    // At 946 it keeps the same 14 from the right end of the 960 width as the other keeps from the
    // left.
    m_imgNext->setScaleX(-1);
    m_imgNext->setPosition(NEXT_X, ARROW_Y);
    for (const auto& arrow : {m_imgPrev, m_imgNext}) {
        arrow->setVisible(false);
        arrow->setTouchable(false);
        this->addQuiackChild(arrow);
    }
}

template <typename Base> void SwipePager<Base>::listenToSwipes() {
    if (!m_swipe) {
        m_swipe = std::make_unique<SwipeGesture>(this->protect(), [this](std::int32_t direction) { onSwipe(direction); });
    }
}

template <typename Base> void SwipePager<Base>::countPages(std::int64_t cards, std::int32_t cardsPerPage) {
    // At least 1, so that the division below cannot divide by zero.
    const std::int64_t perPage = std::max(cardsPerPage, 1);
    // Rounds up: 9 cards at 4 a page give (9 + 3) / 4 = 3 pages. No cards still make one page,
    // which keeps the index at 0 or above and the counter at "1/1".
    m_pageCount = static_cast<std::int32_t>(std::max<std::int64_t>(1, (cards + perPage - 1) / perPage));
    m_currPage = std::min(m_currPage, m_pageCount - 1);
    if (m_txtPage) {
        m_txtPage->setText(std::to_string(m_currPage + 1) + "/" + std::to_string(m_pageCount));
    }
}

template <typename Base>
void SwipePager<Base>::appendPage(const std::shared_ptr<platform::DisplayObject>& page, std::int32_t mode) {
    m_slider->appendItem(page, mode);
    m_imgPrev->setVisible(m_currPage != 0);
    m_imgNext->setVisible(m_currPage != m_pageCount - 1);
}

template <typename Base> std::shared_ptr<platform::DisplayObject> SwipePager<Base>::currentItem() const {
    return m_slider ? m_slider->currentItem() : nullptr;
}

template <typename Base> void SwipePager<Base>::onSwipe(std::int32_t direction) {
    // Without a step the page stays as it is. Otherwise the index is stored before showPage,
    // because appendPage sets the arrows from it.
    if (const auto step = SwipeGesture::step(direction, m_currPage, m_pageCount)) {
        m_currPage = step->index;
        showPage(step->mode);
    }
}

template <typename Base> void SwipePager<Base>::disposePager() {
    // The gesture goes first: its callback leads to showPage, and appendPage needs the pane that
    // is released next.
    m_swipe.reset();
    if (m_slider) {
        m_slider->dispose();
        m_slider.reset();
    }
}

// The template's bodies are in this source file, so a further window base needs its own line here
// to link.
template class SwipePager<BaseWnd>;
template class SwipePager<WithReturnWnd>;

} // namespace vexar
