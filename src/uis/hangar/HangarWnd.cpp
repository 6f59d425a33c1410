#include "uis/hangar/HangarWnd.h"

#include "global/GlobalString.h"
#include "uis/common/TabClass.h"
#include "uis/hangar/TabAllMS.h"
#include "uis/hangar/TabBook.h"
#include "uis/hangar/TabFragment.h"

namespace vexar {

HangarWnd::HangarWnd() {
    addTab(GlobalString::BTNNAME_MS, TabClass::of<TabAllMS>());
    addTab(GlobalString::BTNNAME_FRAGMENT, TabClass::of<TabFragment>());
    addTab(GlobalString::BTNNAME_BOOK, TabClass::of<TabBook>());
}

void HangarWnd::setData(const std::any& data) {
    WithReturnTabWnd::setData(data);
    const std::int32_t current = getCurrTab();
    if (current >= 0 && static_cast<std::size_t>(current) < _vecTabs.size()) {
        passData(static_cast<std::size_t>(current), data);
    }
}

} // namespace vexar
