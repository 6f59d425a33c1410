// The hangar's mech book: every mech of a book series, series by series, eighteen to a page
// paged by swiping up and down, marked owned, seen or not yet met. The series buttons change the
// series and start it on its first page; an owned or seen mech's cell raises CLICK with the mech.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/SwipeGesture.h"
#include "uis/hangar/Books.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class TextField;
} // namespace platform

namespace vexar {

class VertSwipePane;
class VexarVO;

class TabBook : public BaseWnd {
public:
    static constexpr std::int32_t PAGE_SIZE = 18;
    static constexpr std::int32_t PAGE_INTERVAL = 477;
    static constexpr std::int32_t SERIES_COUNT = 4;
    static constexpr double HOLDER_WIDTH = 860;
    static constexpr double HOLDER_HEIGHT = 467;
    // The series labels of store review; the other editions show the same until the game's own
    // series titles are among the texts.
    static const std::array<std::string, SERIES_COUNT> SERIES_LABELS;

    // The cell's mech, for the mech preview.
    static constexpr ClickKind<std::shared_ptr<VexarVO>> CLICK_MS{"CLICK_MS"};

    TabBook();

    // Shows the current series and page of the request; the mode is the swipe pane's append
    // mode.
    void setData(const ShowAllMSParam& request, std::int32_t mode = 0);
    void dispose() override;

    std::int32_t currentSeries() const { return m_currSeries; }
    std::int32_t currentPage() const { return m_currPage; }
    std::int32_t pageCount() const { return m_pageCount; }
    std::shared_ptr<Books> currentCards() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t mode);
    void onSwipe(std::int32_t direction);
    void changeSeries(std::int32_t step);

    std::optional<ShowAllMSParam> m_request;
    std::int32_t m_currSeries = 1;
    std::int32_t m_currPage = 0;
    std::int32_t m_pageCount = 1;
    std::vector<std::shared_ptr<VexarVO>> m_shown;
    std::shared_ptr<platform::Sprite> m_frame;
    std::shared_ptr<platform::TextField> m_txtSeries;
    std::shared_ptr<platform::TextField> m_txtPage;
    std::shared_ptr<platform::Sprite> m_holder;
    std::shared_ptr<VertSwipePane> m_slider;
    std::shared_ptr<platform::Button> m_btnPrev;
    std::shared_ptr<platform::Button> m_btnNext;
    std::unique_ptr<SwipeGesture> m_swipe;
    std::shared_ptr<Books::Pool> m_pool = std::make_shared<Books::Pool>();
};

} // namespace vexar
