// The guild entry window's list tab: every guild of the server, three rows to a page, paged by
// swiping. A row's button raises CLICK_APPLY with the guild's id, or CLICK_CANCEL once applied;
// the buttons show only while the window offers applying (setShowApply).
#pragma once

#include "uis/common/BaseSwipePanel.h"
#include "uis/guild/GuildListItems.h"

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class GuildInfoVO;

class TabGuildList : public BaseSwipePanel {
public:
    using Guilds = std::vector<std::shared_ptr<GuildInfoVO>>;

    static constexpr std::size_t ROW_COUNT = GuildListItems::CARD_COUNT;
    static constexpr ClickKind<std::int32_t> CLICK_APPLY{"btnapply"};
    static constexpr ClickKind<std::int32_t> CLICK_CANCEL{"btncancel"};

    TabGuildList();

    // Shows the current page of the guilds.
    void setData(const Guilds& guilds, std::int32_t mode = 0);
    // Whether the rows offer applying; the page shown follows at once.
    void setShowApply(bool show);
    bool showApply() const { return m_showApply; }
    std::int32_t currentPage() const { return _currPage; }
    std::int32_t pageCount() const { return _maxPage; }
    std::shared_ptr<GuildListItems> currentRows() const { return m_current.lock(); }
    void destroy() override;

protected:
    std::shared_ptr<platform::DisplayObjectContainer> buildList() override;
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void fillRows(GuildListItems& page);

    Guilds m_guilds;
    bool m_showApply = true;
    std::shared_ptr<GuildListItems::Pool> m_pool = std::make_shared<GuildListItems::Pool>();
    std::weak_ptr<GuildListItems> m_current;
};

} // namespace vexar
