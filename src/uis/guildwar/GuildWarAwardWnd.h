// The war award window: a return frame with one tab, "Personal Record" (TabAwardPersonal). A claim
// in the tab becomes this window's CLICK with CLICK_AWARD and the award id. Cached as
// "GuildWarAwardWnd"; ShowGuildWarAwardCMD opens and fills it, GuildWarAwardWndMediator answers it.
#pragma once

#include "uis/common/WithReturnTabWnd.h"

#include <any>
#include <cstdint>
#include <memory>

namespace vexar {

class TabAwardPersonal;

class GuildWarAwardWnd : public WithReturnTabWnd {
public:
    static constexpr ClickKind<std::int32_t> CLICK_AWARD{"CLICK_AWARD"};

    GuildWarAwardWnd();

    // Keeps the data (a GuildWarAwardData), shows the first tab and hands it the data.
    void setData(const std::any& data) override;

    // The personal tab once the tabs are built, else nullptr.
    std::shared_ptr<TabAwardPersonal> personalTab() const;
};

} // namespace vexar
