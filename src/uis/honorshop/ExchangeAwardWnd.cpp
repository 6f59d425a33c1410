/*
 * Shows the shop's entries as pages of cards and turns a click on a card into the entry behind it.
 * No record of the shown entries is kept: entryOf works the entry out from the control's name and
 * the current page. That is right only for controls on the current page, so clickHandler checks
 * this with onCurrentPage first.
 */
#include "uis/honorshop/ExchangeAwardWnd.h"

#include "common/ClickVO.h"
#include "models/vo/HonorShopVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <string_view>

namespace vexar {
namespace {

constexpr std::int32_t PRESTIGE_X = 600;
constexpr std::int32_t PRESTIGE_Y = 34;
// Everything below the header.
constexpr double TOUCH_Y = 90;
constexpr double TOUCH_HEIGHT = 550;
constexpr std::string_view VIEW_PREFIX = "btnview";
constexpr std::string_view CHANGE_PREFIX = "btnchange";

// The card place (1 to 4) at the end of a control's name that has the prefix, or 0.
std::int32_t placeOf(std::string_view name, std::string_view prefix) {
    // One digit must follow the prefix: with "btnview", the name "btnview3" gives 3, while
    // "btnview5" and "btnchange3" give 0.
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

} // namespace

ExchangeAwardWnd::ExchangeAwardWnd() {
    _swf = createSwf(ARENA_LAYOUT);
    buildPager(_swf->createSprite(getResName("spr_exchane_frame")), {.y = TOUCH_Y, .height = TOUCH_HEIGHT},
               "txtPage");
    const SwfHelper& swf = SwfHelper::getInstance();
    const auto badge = swf.createSprite(s_commSwf(), "spr_prestige", PRESTIGE_X, PRESTIGE_Y, this);
    m_txtPrestige = swf.getTextFieldByName(badge, "txtnum");
}

void ExchangeAwardWnd::setPlayervo(const std::shared_ptr<PlayerVO>& player) {
    // Without a player or without the text field, the header keeps what it shows.
    if (player && m_txtPrestige) {
        m_txtPrestige->setText(std::to_string(player->prestige));
    }
}

void ExchangeAwardWnd::setData(const std::vector<std::shared_ptr<HonorShopVO>>& entries,
                               std::int32_t appendMode) {
    m_entries = entries;
    listenToSwipes();
    showPage(appendMode);
}

void ExchangeAwardWnd::update() {
    // Passes the member to its own setter; assigning a vector to itself leaves it unchanged, so
    // this only redraws, with the default append mode.
    setData(m_entries);
}

void ExchangeAwardWnd::showPage(std::int32_t appendMode) {
    const auto count = static_cast<std::int64_t>(m_entries.size());
    countPages(count);
    const auto page = ExchangeItemes::createExchangeItemes(m_pool, *_swf);
    for (std::size_t k = 0; k < ExchangeItemes::CARD_COUNT; ++k) {
        const std::int64_t index =
            static_cast<std::int64_t>(currentPage()) * PAGE_SIZE + static_cast<std::int64_t>(k);
        ExchangeItem& card = page->card(k);
        // Done before the test for an entry, so hidden cards are attached as well as filled ones.
        card.attach(clickListener());
        // Covers both the unused places of a last page and null entries in the list.
        if (index >= count || !m_entries[static_cast<std::size_t>(index)]) {
            card.setVisible(false);
            continue;
        }
        card.fill(*m_entries[static_cast<std::size_t>(index)]);
    }
    appendPage(page, appendMode);
}

std::shared_ptr<ExchangeItemes> ExchangeAwardWnd::currentCards() const {
    return std::dynamic_pointer_cast<ExchangeItemes>(currentItem());
}

bool ExchangeAwardWnd::onCurrentPage(const platform::DisplayObject* control) const {
    const auto page = currentItem();
    // Climbs from the control through its parents until it meets the page. A null control, or no
    // page yet, ends in false.
    for (const platform::DisplayObject* object = control; object != nullptr; object = object->parent()) {
        if (object == page.get()) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<HonorShopVO> ExchangeAwardWnd::entryOf(const std::string& controlName,
                                                       std::string_view prefix) const {
    const std::int32_t place = placeOf(controlName, prefix);
    if (place == 0) {
        return nullptr;
    }
    // Places count from 1, so place 3 on page 2, with four cards to a page, is entry 2 * 4 + 3 - 1
    // = 10.
    const std::int64_t index = static_cast<std::int64_t>(currentPage()) * PAGE_SIZE + place - 1;
    // A place beyond the end of the list gives null, as does a null entry, and clickHandler then
    // raises nothing.
    return index < static_cast<std::int64_t>(m_entries.size()) ? m_entries[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

void ExchangeAwardWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    SwipePager::clickHandler(click);
    // While one page slides out, its cards have the same control names as those of the new page.
    // Without this test a click there would pick the new page's entry at the same place.
    if (!onCurrentPage(click->target().get())) {
        return;
    }
    if (const auto entry = entryOf(click->targetName, VIEW_PREFIX)) {
        dispatchClick(click, CLICK_VIEW, entry);
    } else if (const auto chosen = entryOf(click->targetName, CHANGE_PREFIX)) {
        dispatchClick(click, CLICK_CHANGE, chosen);
    }
}

void ExchangeAwardWnd::dispose() {
    // The pager goes first, because pages the swipe pane lets go of return to the pool, which is
    // emptied next.
    disposePager();
    ExchangeItemes::dispose(*m_pool);
    SwipePager::dispose();
}

} // namespace vexar
