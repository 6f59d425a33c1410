// One section of the market: the rows it is given, four cards to a page, paged by swiping, with
// the page counter and the arrow marks. The page in view is kept across refills and pulled back
// only when the list has shrunk. A card's view button or picture raises CLICK_VIEW, its buy
// button CLICK_CHANGE, each with the card's row. Its pages come from the pool the window shares.
#pragma once

#include "uis/hangar/SwipePagedTab.h"
#include "uis/market/MarketItemes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class ShopVO;

class TabMarket : public SwipePagedTab {
public:
    using Rows = std::vector<std::shared_ptr<ShopVO>>;

    static constexpr ClickKind<std::shared_ptr<ShopVO>> CLICK_VIEW{"CLICK_VIEW"};
    static constexpr ClickKind<std::shared_ptr<ShopVO>> CLICK_CHANGE{"CLICK_CHANGE"};

    TabMarket();

    // The pool the tab takes its pages from and gives them back to.
    void usePool(std::shared_ptr<MarketItemes::Pool> pool);
    // Shows the current page of the rows; the mode is the swipe pane's append mode.
    void setList(Rows rows, std::int32_t mode = 0);
    const Rows& list() const { return m_rows; }
    void dispose() override;

    // The page on show, or nullptr before the first list.
    std::shared_ptr<MarketItemes> currentCards() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t mode) override;

    Rows m_rows;
    std::shared_ptr<MarketItemes::Pool> m_pool = std::make_shared<MarketItemes::Pool>();
};

} // namespace vexar
