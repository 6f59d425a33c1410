/*
 * Pages through a copy of the guild list and turns a tap on a row's button into a click with that
 * guild's id. The swipe base asks buildList() for a page, which comes from the pool and is filled
 * by fillRows(). Filling and click handling both work out a guild's index from _currPage, so the
 * two must keep the same formula.
 */
#include "uis/guild/TabGuildList.h"

#include "common/ClickVO.h"
#include "models/vo/GuildInfoVO.h"
#include "uis/common/MySwf.h"

#include <string>
#include <string_view>

namespace vexar {
namespace {

constexpr double LIST_WIDTH = 960;
constexpr double LIST_HEIGHT = 558;
constexpr double LIST_X = 0;
constexpr double LIST_Y = 60;
constexpr std::string_view APPLY_PREFIX = "btnapply";

} // namespace

TabGuildList::TabGuildList() : BaseSwipePanel(static_cast<std::int32_t>(ROW_COUNT), LIST_WIDTH, LIST_HEIGHT, LIST_X, LIST_Y) {
    _swf = createSwf("guildlayout");
}

void TabGuildList::setData(const Guilds& guilds, std::int32_t mode) {
    // buildList() reads m_guilds, so the copy must be in place before the base can ask for a page.
    m_guilds = guilds;
    BaseSwipePanel::setData(m_guilds, mode);
}

void TabGuildList::setShowApply(bool show) {
    m_showApply = show;
    // The page is held weakly: if it is gone, the flag alone is kept and the next page built picks
    // it up.
    if (const auto page = m_current.lock()) {
        fillRows(*page);
    }
}

std::shared_ptr<platform::DisplayObjectContainer> TabGuildList::buildList() {
    const auto page = GuildListItems::createGuildListItems(m_pool, *_swf);
    fillRows(*page);
    m_current = page;
    return page;
}

void TabGuildList::fillRows(GuildListItems& page) {
    for (std::size_t k = 0; k < ROW_COUNT; ++k) {
        const std::size_t index = static_cast<std::size_t>(_currPage) * ROW_COUNT + k;
        GuildListItem& row = page.card(k);
        row.attach(clickListener());
        if (index >= m_guilds.size() || !m_guilds[index]) {
            row.setVisible(false);
            continue;
        }
        row.setData(*m_guilds[index], m_showApply);
    }
}

void TabGuildList::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseSwipePanel::clickHandler(click);
    const std::string_view name = click->targetName;
    // Exactly one character may follow the prefix, so "btnapply2" passes while "btnapply" and
    // "btnapply12" do not.
    if (name.size() != APPLY_PREFIX.size() + 1 || !name.starts_with(APPLY_PREFIX)) {
        return;
    }
    const int place = name.back() - '1';
    if (place < 0 || static_cast<std::size_t>(place) >= ROW_COUNT) {
        return;
    }
    // With three rows to a page, "btnapply2" on page 1 (counted from 0) gives 1 * 3 + 1 = 4, the
    // fifth guild.
    const std::size_t index = static_cast<std::size_t>(_currPage) * ROW_COUNT + static_cast<std::size_t>(place);
    if (index >= m_guilds.size() || !m_guilds[index]) {
        return;
    }
    const GuildInfoVO& guild = *m_guilds[index];
    dispatchClick(click, guild.bApplied ? CLICK_CANCEL : CLICK_APPLY, guild.nguilddbid);
}

void TabGuildList::destroy() {
    BaseSwipePanel::destroy();
    GuildListItems::dispose(*m_pool);
}

} // namespace vexar
