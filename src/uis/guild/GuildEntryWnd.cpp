/*
 * Registers the two tabs in a fixed order, list first and creation second, because the accessors
 * find them by position.
 */
#include "uis/guild/GuildEntryWnd.h"

#include "global/GlobalString.h"
#include "uis/common/TabClass.h"
#include "uis/guild/TabGuildCreate.h"
#include "uis/guild/TabGuildList.h"

namespace vexar {

GuildEntryWnd::GuildEntryWnd() {
    addTab(GlobalString::BTNNAME_LIST, TabClass::of<TabGuildList>());
    addTab(GlobalString::BTNNAME_CREATE, TabClass::of<TabGuildCreate>());
}

void GuildEntryWnd::enableTab(bool enabled) {
    // The flag is kept even while the tab bar or the list panel does not exist; either one is
    // skipped when absent.
    m_tabEnabled = enabled;
    if (_tabBar) {
        _tabBar->setTouchable(enabled);
    }
    if (const auto list = listTab()) {
        list->setShowApply(enabled);
    }
}

std::shared_ptr<TabGuildList> GuildEntryWnd::listTab() const {
    return _vecTabs.empty() ? nullptr : std::dynamic_pointer_cast<TabGuildList>(_vecTabs.front());
}

} // namespace vexar

namespace vexar {

std::shared_ptr<TabGuildCreate> GuildEntryWnd::createTab() const {
    // Index 1 is read only once two tabs exist.
    return _vecTabs.size() < 2 ? nullptr : std::dynamic_pointer_cast<TabGuildCreate>(_vecTabs[1]);
}

} // namespace vexar
