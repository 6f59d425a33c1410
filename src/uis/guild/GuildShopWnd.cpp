/*
 * Registers the single tab and, once new entries are stored, navigates again to the current one; a
 * negative index means none is chosen yet.
 */
#include "uis/guild/GuildShopWnd.h"

#include "global/GlobalString.h"
#include "uis/common/TabClass.h"
#include "uis/guild/TabShop.h"

#include <string>

namespace vexar {

GuildShopWnd::GuildShopWnd() {
    addTab(GlobalString::BTNNAME_MARKET, RecordTab::of<TabShop>());
}

void GuildShopWnd::setData(const TabShop::Entries& entries) {
    RecordTabs::setData(entries);
    if (getCurrTab() >= 0) {
        navicatTo(std::to_string(getCurrTab()));
    }
}

} // namespace vexar
