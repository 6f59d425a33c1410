/*
 * Lays the request's fragment stacks out on pages of cards, using the pager it inherits for the
 * counter, the swipes and the pane. Each showPage refills m_shown, which clickHandler needs to
 * find the stack behind an assemble button.
 */
#include "uis/hangar/TabFragment.h"

#include "common/ClickVO.h"
#include "models/vo/ItemVO.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/hangar/TabAllMS.h"

#include <string>

namespace vexar {
namespace {

// The card place (1 to 4) at the end of an assemble button's name, or 0.
std::int32_t placeOf(const std::string& name) {
    constexpr std::string_view prefix = "btnchange";
    // Exactly one character may follow the prefix: "btnchange3" gives 3, while "btnchange5" and
    // "btnchange12" give 0.
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

} // namespace

TabFragment::TabFragment() {
    _swf = createSwf(TabAllMS::GNAKU_LAYOUT);
    const auto frame = _swf->createSprite(getResName("spr_all_equip"));
    // Hides the frame's direct text children that have no name; named ones stay as the layout has
    // them.
    for (const auto& child : frame->children()) {
        if (const auto field = std::dynamic_pointer_cast<platform::TextField>(child); field && field->name().empty()) {
            field->setVisible(false);
        }
    }
    buildPager(frame);
}

void TabFragment::setData(const ShowAllMSParam& request, std::int32_t mode) {
    // The whole request is kept for request(), while paging reads only the separate list of
    // fragments.
    m_request = request;
    m_fragments = request.fragments;
    listenToSwipes();
    showPage(mode);
}

void TabFragment::showPage(std::int32_t mode) {
    const auto count = static_cast<std::int64_t>(m_fragments.size());
    // The pages are counted for the present list before currentPage() is read below.
    countPages(count);
    const auto page = Fragments::createFragments(m_pool, *_swf);
    m_shown.assign(Fragments::CARD_COUNT, nullptr);
    for (std::size_t k = 0; k < Fragments::CARD_COUNT; ++k) {
        // With four cards to a page, card 2 of page 1 is entry 1 * 4 + 2 = 6.
        const std::int64_t i = static_cast<std::int64_t>(currentPage()) * PAGE_SIZE + static_cast<std::int64_t>(k);
        FragmentItem& card = page->card(k);
        // A card without a stack is hidden, and its null in m_shown makes clickHandler ignore it.
        if (i >= count || !m_fragments[static_cast<std::size_t>(i)]) {
            card.setVisible(false);
            continue;
        }
        m_shown[k] = m_fragments[static_cast<std::size_t>(i)];
        card.fill(*m_shown[k], clickListener());
    }
    appendPage(page, mode);
}

std::shared_ptr<Fragments> TabFragment::currentCards() const {
    return std::dynamic_pointer_cast<Fragments>(currentItem());
}

void TabFragment::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::int32_t place = placeOf(click->targetName);
    // Before the first setData m_shown is empty, so the size test must come before the element is
    // read.
    if (place > 0 && static_cast<std::size_t>(place) <= m_shown.size() && m_shown[static_cast<std::size_t>(place - 1)]) {
        dispatchClick(click, CLICK_ASSEMBLE, m_shown[static_cast<std::size_t>(place - 1)]);
    }
}

void TabFragment::dispose() {
    // The pager is taken down before the pool that supplied its pages is emptied.
    disposePager();
    Fragments::dispose(*m_pool);
    BaseWnd::dispose();
}

} // namespace vexar
