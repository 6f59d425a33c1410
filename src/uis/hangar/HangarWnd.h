// The hangar, the full-screen window in which the player looks after the owned mechs: a return
// frame whose tabs show the mechs (TabAllMS), the fragments (TabFragment) and the mech book
// (TabBook). The close button goes back to the city, the return
// button hides the hangar for reuse. Cached as "HangarWnd"; ShowAllMSCMD opens and fills it.
#pragma once

#include "uis/common/RecordTabs.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/WithReturnTabWnd.h"

#include <string>

namespace vexar {

class HangarWnd : public RecordTabs<WithReturnTabWnd, ShowAllMSParam> {
public:
    static constexpr const char* NOT_CHANGE_PANE = "-1";
    static constexpr const char* ALLMS_PANE = "0";
    static constexpr const char* FRAGMENT_PANE = "1";

    HangarWnd();

    // Keeps the request and hands it to the tab on show.
    void setData(const ShowAllMSParam& request) override;
};

} // namespace vexar
