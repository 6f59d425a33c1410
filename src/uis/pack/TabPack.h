// One tab of the bag window: the stacks it is given, four cards to a page, paged by swiping, with
// the page counter and two arrow marks that only show whether there is a page before or after.
// The page in view is kept across refills and pulled back only when the list has shrunk. A card's
// icon or view button raises CLICK_VIEW, its action button CLICK_CHANGE, each with the card's
// stack. Its pages come from the pool the window shares among its tabs.
#pragma once

#include "uis/hangar/SwipePagedTab.h"
#include "uis/pack/Itemes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class ItemVO;

class TabPack : public SwipePagedTab {
public:
    using Items = std::vector<std::shared_ptr<ItemVO>>;

    static constexpr ClickKind<std::shared_ptr<ItemVO>> CLICK_VIEW{"CLICK_VIEW"};
    static constexpr ClickKind<std::shared_ptr<ItemVO>> CLICK_CHANGE{"CLICK_CHANGE"};

    TabPack();

    // The pool the tab takes its pages from and gives them back to.
    void usePool(std::shared_ptr<Itemes::Pool> pool);
    // Shows the current page of the stacks; the mode is the swipe pane's append mode.
    void setList(Items list, std::int32_t mode = 0);
    const Items& list() const { return m_list; }
    void dispose() override;

    // The page on show, or nullptr before the first list.
    std::shared_ptr<Itemes> currentCards() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t mode) override;

    Items m_list;
    // The stacks on the page on show, by card.
    Items m_shown;
    std::shared_ptr<Itemes::Pool> m_pool = std::make_shared<Itemes::Pool>();
};

} // namespace vexar
