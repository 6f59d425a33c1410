// The hangar's fragments tab: the fragment stacks of the bag, four cards to a page, paged by
// swiping, with the page counter and two arrow marks. A mech fragment's assemble button raises
// CLICK with the stack; whether enough are owned is the mediator's check.
#pragma once

#include "uis/common/ShowAllMSParam.h"
#include "uis/hangar/Fragments.h"
#include "uis/hangar/SwipePagedTab.h"

#include <optional>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class ItemVO;

class TabFragment : public SwipePagedTab {
public:

    static constexpr ClickKind<std::shared_ptr<ItemVO>> CLICK_ASSEMBLE{"CLICK_ASSEMBLE"};

    TabFragment();

    // Shows the current page of the request's fragments; the mode is the swipe pane's append
    // mode.
    void setData(const ShowAllMSParam& request, std::int32_t mode = 0);
    // The request last shown, or null before the first.
    const ShowAllMSParam* request() const { return m_request ? &*m_request : nullptr; }
    void dispose() override;

    std::shared_ptr<Fragments> currentCards() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t mode) override;

    std::optional<ShowAllMSParam> m_request;
    std::vector<std::shared_ptr<ItemVO>> m_fragments;
    // The stacks on the page on show, by card.
    std::vector<std::shared_ptr<ItemVO>> m_shown;
    std::shared_ptr<Fragments::Pool> m_pool = std::make_shared<Fragments::Pool>();
};

} // namespace vexar
