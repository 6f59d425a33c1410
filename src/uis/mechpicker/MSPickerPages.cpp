/*
 * Lays a list of entries out as pages of cards: show keeps the entry count and asks for a page,
 * and showPage builds that page from the pool and has the picker's callback fill the cards that
 * have an entry.
 */
#include "uis/mechpicker/MSPickerPages.h"

#include "uis/common/MySwf.h"

#include <utility>

namespace vexar {

MSPickerPages::MSPickerPages(MySwf& layout, FillCard fillCard) : m_layout(layout), m_fillCard(std::move(fillCard)) {
    buildPager(m_layout.createSprite("spr_all_ms"));
}

void MSPickerPages::show(std::size_t entries, std::int32_t mode) {
    m_entries = entries;
    listenToSwipes();
    showPage(mode);
}

void MSPickerPages::showPage(std::int32_t mode) {
    countPages(static_cast<std::int64_t>(m_entries));
    const auto page = MSes::createPilots(m_pool, m_layout);
    // With four cards a page, page 2 starts at entry 8, so a list of 10 fills two cards and hides
    // two.
    const std::size_t first = static_cast<std::size_t>(currentPage()) * PAGE_SIZE;
    for (std::size_t k = 0; k < MSes::CARD_COUNT; ++k) {
        MSItem& card = page->card(k);
        if (first + k >= m_entries) {
            card.setVisible(false);
            continue;
        }
        m_fillCard(card, first + k);
    }
    appendPage(page, mode);
}

std::shared_ptr<MSes> MSPickerPages::currentCards() const {
    return std::dynamic_pointer_cast<MSes>(currentItem());
}

void MSPickerPages::dispose() {
    disposePager();
    MSes::dispose(*m_pool);
    BaseWnd::dispose();
}

} // namespace vexar
