// The war award window: a return frame with one tab, "Personal Record" (TabAwardPersonal). A claim
// in the tab becomes this window's CLICK with CLICK_AWARD and the award id. Cached as
// "GuildWarAwardWnd"; ShowGuildWarAwardCMD opens and fills it, GuildWarAwardWndMediator answers it.
#pragma once

#include "uis/common/RecordTabs.h"
#include "uis/common/WithReturnTabWnd.h"
#include "uis/guildwar/GuildWarAwardData.h"

#include <cstdint>
#include <memory>

namespace vexar {

class TabAwardPersonal;

class GuildWarAwardWnd : public RecordTabs<WithReturnTabWnd, GuildWarAwardData> {
public:
    static constexpr ClickKind<std::int32_t> CLICK_AWARD{"CLICK_AWARD"};

    GuildWarAwardWnd();

    // Keeps the data, shows the first tab and hands it the data.
    void setData(const GuildWarAwardData& data) override;

    // The personal tab once the tabs are built, else nullptr.
    std::shared_ptr<TabAwardPersonal> personalTab() const;
};

} // namespace vexar
