// The guild event log: a return frame with one tab, "Actions", whose panel lists the log
// (TabGuildEvent). Cached as "GuildEventWnd"; ShowGuildEventCMD opens and fills it.
#pragma once

#include "uis/common/RecordTabs.h"
#include "uis/common/WithReturnTabWnd.h"


namespace platform {
class ListCollection;
}

namespace vexar {

class GuildEventWnd : public RecordTabs<WithReturnTabWnd, std::shared_ptr<platform::ListCollection>> {
public:
    static constexpr const char* GUILDEVENT_PANE = "0";
    static constexpr const char* NOT_CHANGE_PANE = "-1";

    GuildEventWnd();

    // Keeps the log and hands it to the tab shown; no log changes nothing.
    void setData(const std::shared_ptr<platform::ListCollection>& log) override;
};

} // namespace vexar
