// The paging shared by WithReturnSwipWnd and BaseSwipePanel: a list shown a page at a time in a
// list area, with a horizontal pane at the area's top left (the area's width apart), a swipe
// gesture on the whole window, a page counter ("spr_pagecount", "1/1" until the first setData)
// centred on the area's bottom edge, and two arrow marks ("img_prev_min" and a mirrored copy)
// shown where there is a page to go to. An invisible picture over the area lets a swipe on its
// empty parts reach the gesture.
//
// A subclass says how many entries a page holds and builds the page of _currPage in buildList.
// A swipe to the left shows the next page sliding in from the right, a swipe to the right the
// previous one; anything else changes nothing. The page survives refreshes and is pulled back
// only when the list has shrunk.
#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/SwipeGesture.h"
#include "uis/common/WithReturnWnd.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace vexar {

// The list area of a paged window and where its arrow marks stand in it.
struct SwipePageLayout {
    std::int32_t pageNum = 4;
    double width = 875;
    double height = 510;
    double x = 0;
    double y = 0;
    platform::Point prevArrow;
    platform::Point nextArrow;
};

template <typename Frame> class SwipePagedFrame : public Frame {
public:
    // Shows the current page of the list (anything with a size: a vector, an array); the mode is
    // the pane's append mode.
    template <typename List> void setData(const List& list, std::int32_t mode = SwipePane::APPEND_IMMEDIATE) {
        setList(std::any(list), std::size(list), mode);
    }
    void setList(std::any list, std::size_t length, std::int32_t mode = SwipePane::APPEND_IMMEDIATE);

    // Takes the pane out of the window and disposes it with its pages, and stops the gesture.
    // Subclasses extend it to free their own page items; the window is not used afterwards.
    virtual void destroy();
    void dispose() override;

protected:
    template <typename... FrameArgs>
    explicit SwipePagedFrame(const SwipePageLayout& layout, FrameArgs&&... frameArgs)
        : Frame(std::forward<FrameArgs>(frameArgs)...) {
        buildPaging(layout);
    }

    // A new container with the entries from _currPage x _pageNum up to (not including) the
    // smaller of (_currPage + 1) x _pageNum and the list's length. The base builds no page.
    virtual std::shared_ptr<platform::DisplayObjectContainer> buildList();
    // The list as the type it was given as, or nullptr.
    template <typename List> const List* dataAs() const { return std::any_cast<List>(&_data); }
    std::size_t dataLength() const { return m_length; }

    std::int32_t _pageNum = 4;
    std::any _data;
    std::int32_t _currPage = 0;
    std::int32_t _maxPage = 1;
    std::shared_ptr<HorSwipePane> _horSwipePane;
    // Made with the first list, when the window is held by its owner.
    std::unique_ptr<SwipeGesture> _swipeGesture;
    std::shared_ptr<platform::Sprite> _sprTxtPage;
    std::shared_ptr<platform::Image> _imgPrev;
    std::shared_ptr<platform::Image> _imgNext;
    std::shared_ptr<platform::Image> _imgTouch;

private:
    void buildPaging(const SwipePageLayout& layout);
    void onSwipe(std::int32_t direction);

    std::size_t m_length = 0;
};

extern template class SwipePagedFrame<BaseWnd>;
extern template class SwipePagedFrame<WithReturnWnd>;

} // namespace vexar
