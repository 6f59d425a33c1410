// The guild shop: a return frame with one tab, "Mall", whose panel pages the shop's entries
// (TabShop). Cached as "GuildShopWnd"; ShowGuildShopCMD opens and fills it.
#pragma once

#include "uis/common/RecordTabs.h"
#include "uis/common/WithReturnTabWnd.h"
#include "uis/guild/TabShop.h"


namespace vexar {

class GuildShopWnd : public RecordTabs<WithReturnTabWnd, TabShop::Entries> {
public:
    static constexpr const char* SHOP_PANE = "0";

    GuildShopWnd();

    // Keeps the entries and hands them to the tab shown.
    void setData(const TabShop::Entries& entries) override;
};

} // namespace vexar
