/*
 * Turns a list of rows into one page of cards at a time and turns taps on those cards into typed
 * clicks carrying the row. Both a new list and a page change go through showPage, which takes a
 * page from the pool, fills it and appends it to the pager.
 */
#include "uis/market/TabMarket.h"

#include "common/ClickVO.h"
#include "models/vo/ShopVO.h"
#include "uis/common/MySwf.h"

namespace vexar {
namespace {

// The market's layout library, loaded with the group "gnakugroup".
constexpr const char* GNAKU_LAYOUT = "gnakulayout";

} // namespace

TabMarket::TabMarket() {
    _swf = createSwf(GNAKU_LAYOUT);
    buildPager(_swf->createSprite("spr_market_frame"));
}

void TabMarket::usePool(std::shared_ptr<MarketItemes::Pool> pool) {
    // A null pool is ignored, so m_pool can be dereferenced when a page is made.
    if (pool) {
        m_pool = std::move(pool);
    }
}

void TabMarket::setList(Rows rows, std::int32_t mode) {
    m_rows = std::move(rows);
    listenToSwipes();
    showPage(mode);
}

void TabMarket::showPage(std::int32_t mode) {
    const auto count = static_cast<std::int64_t>(m_rows.size());
    // Must come before currentPage() is read, because a shorter list can pull the page back.
    countPages(count);
    const auto page = MarketItemes::createItemes(m_pool, *_swf);
    for (std::size_t k = 0; k < MarketItemes::CARD_COUNT; ++k) {
        // With four cards to a page and 9 rows, page 2 starts at row index 8; its other three
        // cards get null and stay empty.
        const std::int64_t i = static_cast<std::int64_t>(currentPage()) * PAGE_SIZE + static_cast<std::int64_t>(k);
        MItem& card = page->card(k);
        card.fill(i < count ? m_rows[static_cast<std::size_t>(i)] : nullptr, static_cast<std::int32_t>(k),
                  clickListener());
    }
    appendPage(page, mode);
}

std::shared_ptr<MarketItemes> TabMarket::currentCards() const {
    return std::dynamic_pointer_cast<MarketItemes>(currentItem());
}

void TabMarket::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const auto page = currentCards();
    if (!page) {
        return;
    }
    for (std::size_t k = 0; k < MarketItemes::CARD_COUNT; ++k) {
        MItem& card = page->card(k);
        // Button names repeat on each card, so the card is found by the button object. Empty cards
        // are passed over, so a click always carries a row.
        if (!card.row() || !card.owns(click->target().get())) {
            continue;
        }
        if (click->targetName == "btn_view") {
            dispatchClick(click, CLICK_VIEW, card.row());
        } else if (click->targetName == "btn_buy") {
            dispatchClick(click, CLICK_CHANGE, card.row());
        }
        return;
    }
}

void TabMarket::dispose() {
    disposePager();
    BaseWnd::dispose();
}

} // namespace vexar
