#include "uis/guild/GuildShopWnd.h"

#include "global/GlobalString.h"
#include "uis/common/TabClass.h"
#include "uis/guild/TabShop.h"

#include <string>

namespace vexar {

GuildShopWnd::GuildShopWnd() {
    addTab(GlobalString::BTNNAME_MARKET, TabClass::of<TabShop>());
}

void GuildShopWnd::setData(const std::any& data) {
    WithReturnTabWnd::setData(data);
    if (getCurrTab() >= 0) {
        navicatTo(std::to_string(getCurrTab()));
    }
}

} // namespace vexar
