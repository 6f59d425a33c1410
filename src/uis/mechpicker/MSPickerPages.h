// The mech picker's swipe pane: the frame "spr_all_ms" of the mech layout with its page counter,
// pages of four mech cards from its own pool and the two arrow marks. The picker says how many
// entries there are and fills each card shown; a swipe turns the page and fills it the same way.
#pragma once

#include "uis/hangar/MSes.h"
#include "uis/hangar/SwipePagedTab.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace vexar {

class MySwf;

class MSPickerPages : public SwipePagedTab {
public:
    // Fills the card with the entry of that index in the picker's list.
    using FillCard = std::function<void(MSItem& card, std::size_t entry)>;

    MSPickerPages(MySwf& layout, FillCard fillCard);

    // Shows the current page (kept within the page count of that many entries), slid in with the
    // swipe pane's append mode; cards past the end show as empty places.
    void show(std::size_t entries, std::int32_t mode);
    // The page on show, or nullptr before the first show.
    std::shared_ptr<MSes> currentCards() const;
    void dispose() override;

private:
    void showPage(std::int32_t mode) override;

    MySwf& m_layout;
    FillCard m_fillCard;
    std::size_t m_entries = 0;
    std::shared_ptr<MSes::Pool> m_pool = std::make_shared<MSes::Pool>();
};

} // namespace vexar
