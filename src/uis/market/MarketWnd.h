// The gold market: the common tabbed frame with the props, the gift packs and, while the limited
// shop is open when the window is built, the limited shop, each a TabMarket of its rows in file
// order; the player's VIP level (hidden in the store-review mode) and gold; and under the limited
// shop the time it has left. The sections' card clicks are raised again as the window's own; the
// sections share one pool of pages, emptied when the tabs are removed. Cached as "MarketWnd";
// ShowMarketCMD opens it and rebuilds it when the limited shop opened or closed since.
#pragma once

#include "uis/common/CommonBGTabWnd.h"
#include "uis/market/MarketItemes.h"
#include "uis/market/TabMarket.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class PlayerVO;
class ShopConfig;

class MarketWnd : public CommonBGTabWnd {
public:
    using Rows = TabMarket::Rows;

    static constexpr std::size_t PROP_TAB = 0;
    static constexpr std::size_t GIFT_TAB = 1;
    static constexpr std::size_t LIMIT_TAB = 2;

    explicit MarketWnd(bool hasLimit);

    bool hasLimit() const { return m_hasLimit; }

    // Makes the tabs, has them share the pool and hears their clicks, then shows the first.
    void buildUI(std::int32_t firstTab = 0) override;
    // The VIP level's frame and the gold.
    void setPlayervo(const std::shared_ptr<PlayerVO>& player);
    // Keeps the rows and refills the selected tab.
    void setData(const Rows& rows);
    void update();
    // Selects the tab and fills it from the rows kept; the countdown shows under the limited shop
    // only.
    void navicatTo(const std::string& tabId) override;
    // The hours the limited shop has left; below 0 it reads as ended. Rewritten only when the
    // whole hours change.
    void updateOverTime(std::int32_t hours);
    void removeAllTabs() override;

    // The hours the limited shop has left at that moment (milliseconds), -1 before it starts;
    // nothing without a limited shop (its window is NaN), so no countdown is made of it.
    static std::optional<std::int32_t> hoursLeft(const ShopConfig& shop, double nowMs);

    const Rows& rows() const { return m_rows; }
    // The tab at that index, or nullptr before buildUI, after removeAllTabs or without it.
    std::shared_ptr<TabMarket> tab(std::size_t index) const;
    // The market section a tab index shows (1 props, 2 packs, 3 limited), or 0.
    static std::int32_t typeOfTab(std::size_t index);
    std::int32_t selectedTab() const;
    const std::shared_ptr<platform::TextField>& txtOverTime() const { return m_txtOverTime; }
    const std::shared_ptr<platform::MovieClip>& mcVip() const { return m_mcVip; }
    const std::shared_ptr<platform::TextField>& txtGold() const { return m_txtGold; }

private:
    void fillTab(std::size_t index);
    void showCountdown(bool visible);

    bool m_hasLimit;
    std::shared_ptr<platform::Sprite> m_bg;
    std::shared_ptr<platform::TextField> m_txtOverTime;
    // The countdown's box, shown with it.
    std::shared_ptr<platform::DisplayObject> m_imgOverTime;
    std::shared_ptr<platform::MovieClip> m_mcVip;
    std::shared_ptr<platform::TextField> m_txtGold;
    std::shared_ptr<PlayerVO> m_player;
    Rows m_rows;
    bool m_hasRows = false;
    std::int32_t m_lastHours = std::numeric_limits<std::int32_t>::min();
    std::shared_ptr<MarketItemes::Pool> m_pool = std::make_shared<MarketItemes::Pool>();
};

} // namespace vexar
