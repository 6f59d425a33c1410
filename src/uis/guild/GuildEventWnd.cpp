/*
 * Hands a new log to the base class, then navigates to the tab already current, passing its index
 * as text.
 */
#include "uis/guild/GuildEventWnd.h"

#include "global/GlobalString.h"
#include "platform/ui/ListCollection.h"
#include "uis/common/TabClass.h"
#include "uis/guild/TabGuildEvent.h"

#include <memory>
#include <string>

namespace vexar {

GuildEventWnd::GuildEventWnd() {
    addTab(GlobalString::BTNNAME_GUILDEVENT, RecordTab::of<TabGuildEvent>());
}

void GuildEventWnd::setData(const std::shared_ptr<platform::ListCollection>& log) {
    if (!log) {
        return;
    }
    RecordTabs::setData(log);
    // With a negative index there is no tab to re-enter, so only the base receives the log.
    if (getCurrTab() >= 0) {
        navicatTo(std::to_string(getCurrTab()));
    }
}

} // namespace vexar
