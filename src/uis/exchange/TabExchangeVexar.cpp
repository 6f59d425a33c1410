/*
 * Turns the kept offers into pages of cards. setData stores the offers before it calls showPage,
 * which reads them from the member whenever it builds a page. The new cards go into a fresh sprite
 * that is handed to the inherited pager, and press sends a card's offer outward as a click.
 */
#include "uis/exchange/TabExchangeVexar.h"

#include "common/ClickVO.h"
#include "models/vo/ExchangeVexarVO.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MySwf.h"
#include "uis/exchange/ExchangeVexItem.h"

namespace vexar {
namespace {

// Where the first card stands and how far the next one in its row and the next row are.
constexpr double FIRST_X = 54;
constexpr double FIRST_Y = 96;
constexpr double STEP_X = 143;
constexpr double STEP_Y = 226;

} // namespace

TabExchangeVexar::TabExchangeVexar() {
    _swf = createSwf(ARENA_LAYOUT);
    buildPager(_swf->createSprite(getResName("spr_exchangevex")));
}

void TabExchangeVexar::setData(const Offers& offers, std::int32_t mode) {
    m_offers = offers;
    listenToSwipes();
    showPage(mode);
}

void TabExchangeVexar::showPage(std::int32_t mode) {
    const auto count = static_cast<std::int64_t>(m_offers.size());
    countPages(count, CARDS_PER_PAGE);
    auto page = std::make_shared<platform::Sprite>();
    m_cards.clear();
    // With 14 offers, page 1 starts at 12 and the loop makes two cards, at places 0 and 1.
    const std::int64_t first = static_cast<std::int64_t>(currentPage()) * CARDS_PER_PAGE;
    for (std::int64_t i = first; i < count && i < first + CARDS_PER_PAGE; ++i) {
        const auto place = static_cast<std::int32_t>(i - first);
        auto card = std::make_shared<ExchangeVexItem>(*_swf);
        // Place 7 is column 1 of row 1, so its card stands at x 54 + 143 = 197 and y 96 + 226 =
        // 322.
        card->setPosition(FIRST_X + STEP_X * (place % CARDS_PER_ROW), FIRST_Y + STEP_Y * (place / CARDS_PER_ROW));
        card->setData(m_offers[static_cast<std::size_t>(i)]);
        card->clickSig.add([this](const std::shared_ptr<ExchangeVexarVO>& offer) { press(offer); });
        page->addQuiackChild(card);
        m_cards.push_back(std::move(card));
    }
    appendPage(page, mode);
}

void TabExchangeVexar::press(const std::shared_ptr<ExchangeVexarVO>& offer) {
    playSound("button");
    auto& pool = ObjectPool::getPool<ClickVO>();
    // The click goes back to the pool as soon as the dispatch returns, so a listener must not keep
    // it.
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    dispatchClick(click, CLICK_EXCHANGE, offer);
    pool.returnObject(click);
}

void TabExchangeVexar::dispose() {
    m_cards.clear();
    disposePager();
    BaseWnd::dispose();
}

} // namespace vexar
