// The exchange window's one tab: the offers as cards, twelve to a page in two rows of six,
// paged by swiping, with the page counter. A card's press raises CLICK_EXCHANGE with its offer.
// Cards are made anew for each page shown.
#pragma once

#include "uis/hangar/SwipePagedTab.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class ExchangeVexarVO;
class ExchangeVexItem;

class TabExchangeVexar : public SwipePagedTab {
public:
    using Offers = std::vector<std::shared_ptr<ExchangeVexarVO>>;

    // The layout library of the exchange, loaded with the group "arenagroup".
    static constexpr const char* ARENA_LAYOUT = "arenalayout";
    static constexpr std::int32_t CARDS_PER_PAGE = 12;
    static constexpr std::int32_t CARDS_PER_ROW = 6;

    static constexpr ClickKind<std::shared_ptr<ExchangeVexarVO>> CLICK_EXCHANGE{"click_exchange"};

    TabExchangeVexar();

    // Shows the current page of the offers; the mode is the swipe pane's append mode.
    void setData(const Offers& offers, std::int32_t mode = 0);
    void dispose() override;

    // The cards of the page on show, in order; those past the last offer are not made.
    const std::vector<std::shared_ptr<ExchangeVexItem>>& cards() const { return m_cards; }

private:
    void showPage(std::int32_t mode) override;
    void press(const std::shared_ptr<ExchangeVexarVO>& offer);

    Offers m_offers;
    std::vector<std::shared_ptr<ExchangeVexItem>> m_cards;
};

} // namespace vexar
