/*
 * Sets up the hangar's three tabs and passes each request on to the current one.
 */
#include "uis/hangar/HangarWnd.h"

#include "global/GlobalString.h"
#include "uis/common/TabClass.h"
#include "uis/hangar/TabAllMS.h"
#include "uis/hangar/TabBook.h"
#include "uis/hangar/TabFragment.h"

namespace vexar {

HangarWnd::HangarWnd() {
    // The order fixes the tab indexes: ALLMS_PANE "0" and FRAGMENT_PANE "1" rely on it.
    addTab(GlobalString::BTNNAME_MS, RecordTab::of<TabAllMS>());
    addTab(GlobalString::BTNNAME_FRAGMENT, RecordTab::of<TabFragment>());
    addTab(GlobalString::BTNNAME_BOOK, RecordTab::of<TabBook>());
}

void HangarWnd::setData(const ShowAllMSParam& request) {
    RecordTabs::setData(request);
    const std::int32_t current = getCurrTab();
    // An index outside the tabs, such as -1, passes the request to none.
    if (current >= 0 && static_cast<std::size_t>(current) < _vecTabs.size()) {
        passRecord(static_cast<std::size_t>(current), request);
    }
}

} // namespace vexar
