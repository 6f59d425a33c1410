/*
 * Shows the shop's entries in pages of pooled cells under a fixed header. setData() stores the
 * entries and showPage() counts the pages, fills a page through buildList() and hands it to the
 * pager. Header and cells of one build use a single snapshot of the records, taken from the source
 * given to setSelfInfo(); that source should be set before setData(), or the first page is built
 * from empty records. Clicks go the other way, from a button's name back to the entry at that
 * place on the current page.
 */
#include "uis/guild/TabShop.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/HonorShopBaseVO.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <string>

namespace vexar {
namespace {

constexpr std::string_view VIEW_PREFIX = "btnview";
constexpr std::string_view EXCHANGE_PREFIX = "btnexchange";

// Returns the place 1 to 4 in a button's name, or 0 for a name that does not fit: "btnview3" with
// "btnview" gives 3, while "btnview5" and "btnview12" give 0. As places count from 1, 0 is free to
// mean no match.
std::int32_t placeOf(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

} // namespace

TabShop::TabShop() {
    _swf = createSwf(GUILD_LAYOUT);
    m_header = _swf->createSprite(getResName("spr_guild_shop"));
    m_header->setTouchable(false);
    buildPager(m_header);
}

void TabShop::setSelfInfo(RecordSource source) { m_source = std::move(source); }

void TabShop::setData(const Entries& entries, std::int32_t mode) {
    m_entries = entries;
    listenToSwipes();
    showPage(mode);
}

void TabShop::showPage(std::int32_t mode) {
    countPages(static_cast<std::int64_t>(m_entries.size()));
    const auto page = ShopItems::createShopItems(m_pool, *_swf);
    // The cells are filled before the page is handed to the pager, so it never goes in with the
    // contents of its last use.
    buildList(*page);
    appendPage(page, mode);
}

// NOTE: without a shop building (or a level without a row) the header leaves the next level's
// need blank and no cell offers its exchange.
void TabShop::buildList(ShopItems& page) {
    const LayoutParts parts(m_header, "TabShop");
    // Without a source the three records are null, and each use below has its own fallback: level
    // 0, blank texts or an empty member record.
    const ShopRecords records = m_source ? m_source() : ShopRecords{};
    const auto row = records.shop ? records.shop->getLevelData() : std::nullopt;
    setText(parts.text("txtlevel"),
            GlobalString::Lv + std::to_string(records.shop ? records.shop->level : 0));
    setText(parts.text("txtdevote"),
            records.self ? std::to_string(records.self->nguilddevote) : std::string());
    setText(parts.text("txtbuild"), records.guild ? std::to_string(records.guild->nresource) : std::string());
    setText(parts.text("txtneed"), row ? std::to_string(row->cost) : std::string());
    // Stands in for a missing own record, because the cells take the member by reference; it must
    // live until the loop ends.
    const GuildMemberVO noRecord;
    const std::int64_t count = static_cast<std::int64_t>(m_entries.size());
    for (std::size_t k = 0; k < ShopItems::CARD_COUNT; ++k) {
        const std::int64_t index = static_cast<std::int64_t>(currentPage()) * PAGE_SIZE + static_cast<std::int64_t>(k);
        ShopItem& cell = page.card(k);
        // Attached before the check for an entry, so hidden cells of a pooled page are attached
        // too.
        cell.attach(clickListener());
        if (index >= count || !m_entries[static_cast<std::size_t>(index)]) {
            cell.setVisible(false);
            continue;
        }
        cell.setData(*m_entries[static_cast<std::size_t>(index)], records.shop.get(),
                     records.self ? *records.self : noRecord);
    }
}

std::shared_ptr<ShopItems> TabShop::currentCells() const {
    return std::dynamic_pointer_cast<ShopItems>(currentItem());
}

// Climbs from the control through its parents until it meets the current page. With no page or no
// control it ends at the top and returns false.
bool TabShop::onCurrentPage(const platform::DisplayObject* control) const {
    const auto page = currentItem();
    for (const platform::DisplayObject* object = control; object != nullptr; object = object->parent()) {
        if (object == page.get()) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<HonorShopBaseVO> TabShop::entryOf(const std::string& controlName, std::string_view prefix) const {
    const std::int32_t place = placeOf(controlName, prefix);
    if (place == 0) {
        return nullptr;
    }
    // The place counts from 1 and the index from 0: with four cells to a page, place 3 on page 1
    // gives 1 * 4 + 3 - 1 = 6. A null entry in the list comes back as null, just like a place past
    // the end.
    const std::int64_t index = static_cast<std::int64_t>(currentPage()) * PAGE_SIZE + place - 1;
    return index < static_cast<std::int64_t>(m_entries.size()) ? m_entries[static_cast<std::size_t>(index)] : nullptr;
}

void TabShop::clickHandler(const std::shared_ptr<ClickVO>& click) {
    SwipePagedTab::clickHandler(click);
    // A button's name tells the place but not the page. A tap from a page other than the current
    // one would be matched to the wrong entry, so it is dropped here.
    if (!onCurrentPage(click->target().get())) {
        return;
    }
    if (const auto viewed = entryOf(click->targetName, VIEW_PREFIX)) {
        dispatchClick(click, CLICK_VIEW, viewed);
    } else if (const auto chosen = entryOf(click->targetName, EXCHANGE_PREFIX)) {
        dispatchClick(click, CLICK_EXCHANGE, chosen);
    }
}

void TabShop::dispose() {
    // The pager is disposed before the pool its pages came from, and the base comes last.
    disposePager();
    ShopItems::dispose(*m_pool);
    SwipePagedTab::dispose();
}

} // namespace vexar
