// The guild shop: a return frame with one tab, "Mall", whose panel pages the shop's entries
// (TabShop). Cached as "GuildShopWnd"; ShowGuildShopCMD opens and fills it.
#pragma once

#include "uis/common/WithReturnTabWnd.h"

#include <any>

namespace vexar {

class GuildShopWnd : public WithReturnTabWnd {
public:
    static constexpr const char* SHOP_PANE = "0";

    GuildShopWnd();

    // Keeps the entries (TabShop::Entries) and hands them to the tab shown.
    void setData(const std::any& data) override;
};

} // namespace vexar
