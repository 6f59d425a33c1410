/*
 * Fills bag pages and turns clicks on their cards back into stacks. setList() stores the list and
 * hands over to showPage(), which takes a page from the pool, fills it and appends it to the
 * pager. showPage() also records each card's stack in m_shown, and clickHandler() reads that
 * record, so the two must stay in step.
 */
#include "uis/pack/TabPack.h"

#include "common/ClickVO.h"
#include "models/vo/ItemVO.h"
#include "uis/common/MySwf.h"

#include <string>
#include <string_view>

namespace vexar {
namespace {

// The layout library of the bag, loaded with the group "gnakugroup".
constexpr const char* GNAKU_LAYOUT = "gnakulayout";

// The card place (1 to 4) at the end of a button's name that begins with the prefix, or 0.
std::int32_t placeOf(std::string_view name, std::string_view prefix) {
    // The length test allows exactly one character after the prefix: "btnview3" gives 3, while
    // "btnview12" and "btnview7" both give 0.
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

} // namespace

TabPack::TabPack() {
    _swf = createSwf(GNAKU_LAYOUT);
    buildPager(_swf->createSprite(getResName("spr_storehouse")));
}

void TabPack::usePool(std::shared_ptr<Itemes::Pool> pool) {
    // A null pool is ignored, so m_pool keeps the pool it had, at first the tab's own.
    if (pool) {
        m_pool = std::move(pool);
    }
}

void TabPack::setList(Items list, std::int32_t mode) {
    m_list = std::move(list);
    listenToSwipes();
    showPage(mode);
}

void TabPack::showPage(std::int32_t mode) {
    const auto count = static_cast<std::int64_t>(m_list.size());
    countPages(count);
    const auto page = Itemes::createItemes(m_pool, *_swf);
    // Every place starts as nullptr, so a click on a place left unfilled below finds no stack.
    m_shown.assign(Itemes::CARD_COUNT, nullptr);
    for (std::size_t k = 0; k < Itemes::CARD_COUNT; ++k) {
        // Pages count from 0: with 10 stacks, page 2 starts at index 8, so cards 0 and 1 are
        // filled and cards 2 and 3 are hidden.
        const std::int64_t i = static_cast<std::int64_t>(currentPage()) * PAGE_SIZE + static_cast<std::int64_t>(k);
        Item& card = page->card(k);
        if (i >= count || !m_list[static_cast<std::size_t>(i)]) {
            card.setVisible(false);
            continue;
        }
        m_shown[k] = m_list[static_cast<std::size_t>(i)];
        card.fill(*m_shown[k], clickListener());
    }
    appendPage(page, mode);
}

std::shared_ptr<Itemes> TabPack::currentCards() const {
    return std::dynamic_pointer_cast<Itemes>(currentItem());
}

void TabPack::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const auto stackAt = [this](std::int32_t place) {
        // Places count from 1 but m_shown from 0; place 0, meaning no match, must be refused
        // before the subtraction.
        return place > 0 && static_cast<std::size_t>(place) <= m_shown.size() ? m_shown[static_cast<std::size_t>(place - 1)]
                                                                               : nullptr;
    };
    if (const auto stack = stackAt(placeOf(click->targetName, "btnview"))) {
        dispatchClick(click, CLICK_VIEW, stack);
    } else if (const auto stack = stackAt(placeOf(click->targetName, "btnchange"))) {
        dispatchClick(click, CLICK_CHANGE, stack);
    }
}

void TabPack::dispose() {
    disposePager();
    BaseWnd::dispose();
}

} // namespace vexar
