// The hangar's fragments tab: the fragment stacks of the bag, four cards to a page, paged by
// swiping, with the page counter and two arrow marks. A mech fragment's assemble button raises
// CLICK with the stack; whether enough are owned is the mediator's check.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/SwipeGesture.h"
#include "uis/hangar/Fragments.h"

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Image;
class TextField;
} // namespace platform

namespace vexar {

class HorSwipePane;
class ItemVO;

class TabFragment : public BaseWnd {
public:
    static constexpr std::int32_t PAGE_SIZE = 4;
    static constexpr std::int32_t PAGE_INTERVAL = 960;

    static constexpr ClickKind<std::shared_ptr<ItemVO>> CLICK_ASSEMBLE{"CLICK_ASSEMBLE"};

    TabFragment();

    // Shows the current page of the request's fragments (a ShowAllMSParam; anything else is
    // ignored); the mode is the swipe pane's append mode.
    void setData(const std::any& data, std::int32_t mode = 0);
    // The request last shown.
    const std::any& data() const { return m_data; }
    void dispose() override;

    std::int32_t currentPage() const { return m_currPage; }
    std::int32_t pageCount() const { return m_pageCount; }
    std::shared_ptr<Fragments> currentCards() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t mode);
    void onSwipe(std::int32_t direction);

    std::any m_data;
    std::vector<std::shared_ptr<ItemVO>> m_fragments;
    std::int32_t m_currPage = 0;
    std::int32_t m_pageCount = 1;
    // The stacks on the page on show, by card.
    std::vector<std::shared_ptr<ItemVO>> m_shown;
    std::shared_ptr<platform::Sprite> m_frame;
    std::shared_ptr<platform::TextField> m_txtPage;
    std::shared_ptr<platform::Image> m_imgTouch;
    std::shared_ptr<platform::Image> m_imgPrev;
    std::shared_ptr<platform::Image> m_imgNext;
    std::shared_ptr<HorSwipePane> m_slider;
    std::unique_ptr<SwipeGesture> m_swipe;
    std::shared_ptr<Fragments::Pool> m_pool = std::make_shared<Fragments::Pool>();
};

} // namespace vexar
