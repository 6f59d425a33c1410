// The guild entry window: the return frame with the guild list tab ("List") and the creation tab
// ("Create"). From the guild home its tab bar is locked to the list and the rows offer no
// applying. Cached as "GuildEntryWnd"; ShowGuildEntryCMD opens it.
#pragma once

#include "uis/common/WithReturnTabWnd.h"

#include <memory>

namespace vexar {

class TabGuildCreate;
class TabGuildList;

class GuildEntryWnd : public WithReturnTabWnd {
public:
    static constexpr const char* GUILDLIST_PANE = "0";
    static constexpr const char* GUILDCREATE_PANE = "1";
    static constexpr const char* NOT_CHANGE_PANE = "-1";

    GuildEntryWnd();

    // Enables or locks the tab bar; the list's apply buttons follow.
    void enableTab(bool enabled);
    bool isTabEnabled() const { return m_tabEnabled; }
    // The list tab, or null before buildUI.
    std::shared_ptr<TabGuildList> listTab() const;
    std::shared_ptr<TabGuildCreate> createTab() const;

private:
    bool m_tabEnabled = true;
};

} // namespace vexar
