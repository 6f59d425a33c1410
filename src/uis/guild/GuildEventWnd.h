// The guild event log: a return frame with one tab, "Actions", whose panel lists the log
// (TabGuildEvent). Cached as "GuildEventWnd"; ShowGuildEventCMD opens and fills it.
#pragma once

#include "uis/common/WithReturnTabWnd.h"

#include <any>

namespace vexar {

class GuildEventWnd : public WithReturnTabWnd {
public:
    static constexpr const char* GUILDEVENT_PANE = "0";
    static constexpr const char* NOT_CHANGE_PANE = "-1";

    GuildEventWnd();

    // Keeps the log (a std::shared_ptr<platform::ListCollection>) and, when it is one, hands it
    // to the tab shown.
    void setData(const std::any& data) override;
};

} // namespace vexar
