/*
 * Builds the paging controls once, then redraws through setList, which both new data and swipes go
 * through. It stores the list, works out the page count, pulls the current page into range, and
 * only then updates the counter, asks buildList for the page and sets the arrows. The pane doubles
 * as the sign of life: once destroy has released it, setList logs and does nothing.
 */
#include "uis/common/SwipePagedFrame.h"

#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <limits>
#include <string>

namespace vexar {

template <typename Frame> void SwipePagedFrame<Frame>::buildPaging(const SwipePageLayout& layout) {
    MySwf& common = BaseWnd::s_commSwf();
    _pageNum = layout.pageNum;
    if (_pageNum < 1) {
        platform::logError("SwipePagedFrame: a page of " + std::to_string(_pageNum) +
                           " entries; one is used");
        // setList divides by _pageNum, so zero must not get through.
        _pageNum = 1;
    }
    _imgTouch = common.createImage("img_blank");
    _imgTouch->setPosition(layout.x, layout.y);
    _imgTouch->setWidth(layout.width);
    _imgTouch->setHeight(layout.height);
    this->addQuiackChild(_imgTouch);

    _horSwipePane = std::make_shared<HorSwipePane>(platform::Point{layout.x, layout.y},
                                                   platform::num::toInt32(layout.width));
    this->addQuiackChild(_horSwipePane);

    _sprTxtPage = common.createSprite("spr_pagecount");
    if (const auto page = SwfHelper::getInstance().getTextFieldByName(_sprTxtPage, "txtpage")) {
        page->setText("1/1");
    }
    _sprTxtPage->setPosition(layout.x + (layout.width - _sprTxtPage->width()) / 2,
                             layout.y + layout.height - _sprTxtPage->height());
    this->addQuiackChild(_sprTxtPage);

    _imgPrev = common.createImage("img_prev_min");
    _imgPrev->setPosition(layout.prevArrow.x, layout.prevArrow.y);
    _imgNext = common.createImage("img_prev_min");
    _imgNext->setScaleX(-1);
    _imgNext->setPosition(layout.nextArrow.x, layout.nextArrow.y);
    for (const auto& arrow : {_imgPrev, _imgNext}) {
        arrow->setVisible(false);
        this->addQuiackChild(arrow);
    }
}

template <typename Frame>
void SwipePagedFrame<Frame>::setList(std::any list, std::size_t length, std::int32_t mode) {
    if (!_horSwipePane) {
        platform::logWarning("SwipePagedFrame.setData: the list is destroyed already");
        return;
    }
    if (!_swipeGesture) {
        _swipeGesture = std::make_unique<SwipeGesture>(
            this->protect(), [this](std::int32_t direction) { onSwipe(direction); });
    }
    // The argument is held by value, so when onSwipe passes _data itself, this assigns from a copy
    // and not from the member being overwritten.
    _data = std::move(list);
    m_length = length;
    const auto pageNum = static_cast<std::size_t>(_pageNum);
    // Rounds up and never goes below one page: 9 entries at 4 a page give 2 + 1 = 3, 8 give 2, and
    // an empty list gives 1, shown as "1/1".
    const std::size_t pages = std::max<std::size_t>(1, length / pageNum + (length % pageNum != 0 ? 1 : 0));
    _maxPage =
        static_cast<std::int32_t>(std::min<std::size_t>(pages, std::numeric_limits<std::int32_t>::max()));
    // Must come before the counter text and buildList, which read _currPage. If page index 2 was
    // shown and only 2 pages remain, index 1 is shown.
    _currPage = std::min(_currPage, _maxPage - 1);
    if (const auto page = SwfHelper::getInstance().getTextFieldByName(_sprTxtPage, "txtpage")) {
        page->setText(std::to_string(_currPage + 1) + "/" + std::to_string(_maxPage));
    }
    _horSwipePane->appendItem(buildList(), mode);
    _imgPrev->setVisible(_currPage != 0);
    _imgNext->setVisible(_currPage != _maxPage - 1);
}

template <typename Frame> void SwipePagedFrame<Frame>::onSwipe(std::int32_t direction) {
    if (const auto step = SwipeGesture::step(direction, _currPage, _maxPage)) {
        // Set before setList, which draws whatever page _currPage names. A swipe past either end
        // gives no step, so nothing is redrawn.
        _currPage = step->index;
        setList(_data, m_length, step->mode);
    }
}

template <typename Frame>
std::shared_ptr<platform::DisplayObjectContainer> SwipePagedFrame<Frame>::buildList() {
    return nullptr;
}

template <typename Frame> void SwipePagedFrame<Frame>::destroy() {
    // The gesture's callback holds a bare this, so it goes first, before the pane it would draw
    // into. A second call finds nothing left to release.
    _swipeGesture.reset();
    if (_horSwipePane) {
        _horSwipePane->removeFromParent();
        _horSwipePane->dispose();
        _horSwipePane.reset();
    }
}

template <typename Frame> void SwipePagedFrame<Frame>::dispose() {
    // destroy is virtual, so a subclass's own cleanup runs here too, while the frame is still
    // intact.
    destroy();
    Frame::dispose();
}

// The member bodies are visible in this source only, so a further Frame type needs its own
// instantiation here and a matching extern declaration in the header, or its users fail to link.
template class SwipePagedFrame<BaseWnd>;
template class SwipePagedFrame<WithReturnWnd>;

} // namespace vexar
