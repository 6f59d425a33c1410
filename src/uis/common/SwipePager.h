// Cards in pages (of four unless a window says otherwise) that a swipe turns, over a window base
// of the caller's choice (the hangar's tabs over BaseWnd, the pilot windows over WithReturnWnd,
// the exchange's tab with twelve to a page): the frame from the layout
// with its page counter, an invisible picture over the cards so that a swipe between them reaches
// the gesture, the swipe pane the pages slide in, and two arrow marks that only show whether
// there is a page before or after. The current page survives refills and is pulled back only
// when the list has shrunk.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/SwipeGesture.h"
#include "uis/common/WithReturnWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class Image;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class HorSwipePane;

template <typename Base> class SwipePager : public Base {
public:
    static constexpr std::int32_t PAGE_SIZE = 4;
    static constexpr std::int32_t PAGE_INTERVAL = 960;

    std::int32_t currentPage() const { return m_currPage; }
    std::int32_t pageCount() const { return m_pageCount; }

protected:
    // The band of the window, from its top, that the invisible picture covers.
    struct TouchBand {
        double y = 0;
        double height = 0;
    };

    // Puts the frame, the touch band, the swipe pane and the arrow marks into the window, in
    // that order; the frame takes no touches and shows the page counter in its text of that name.
    void buildPager(const std::shared_ptr<platform::Sprite>& frame, TouchBand band,
                    const std::string& pageTextName = "txtpage");
    // The swipe gesture, made once, with the first filling.
    void listenToSwipes();
    // The page count for that many cards, so many to a page; the current page is kept within it
    // and the counter shows both.
    void countPages(std::int64_t cards, std::int32_t cardsPerPage = PAGE_SIZE);
    // The page slides in with the swipe pane's append mode; the arrow marks follow the page.
    void appendPage(const std::shared_ptr<platform::DisplayObject>& page, std::int32_t mode);
    // What the swipe pane shows, or nullptr before the first page.
    std::shared_ptr<platform::DisplayObject> currentItem() const;
    // Ends the gesture and disposes the swipe pane with the pages in it.
    void disposePager();

private:
    // Shows the current page, slid in with the swipe pane's append mode.
    virtual void showPage(std::int32_t mode) = 0;
    void onSwipe(std::int32_t direction);

    std::int32_t m_currPage = 0;
    std::int32_t m_pageCount = 1;
    std::shared_ptr<platform::TextField> m_txtPage;
    std::shared_ptr<platform::Image> m_imgPrev;
    std::shared_ptr<platform::Image> m_imgNext;
    std::shared_ptr<HorSwipePane> m_slider;
    std::unique_ptr<SwipeGesture> m_swipe;
};

extern template class SwipePager<BaseWnd>;
extern template class SwipePager<WithReturnWnd>;

} // namespace vexar
