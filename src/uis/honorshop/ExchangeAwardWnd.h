// The honour shop, opened over the arena: the shop's entries four cards to a page, paged by
// swiping, each with what it gives, its price in prestige and the exchanges left; the player's
// prestige in the header. The current page survives while the window is cached. Pages come from
// the window's own pool and go back to it when the swipe pane lets go of them. Cached as
// "ExchangeAwardWnd"; ShowExchangeAwardCMD opens and fills it, ExchangeAwardWndMediator answers
// its clicks.
#pragma once

#include "uis/common/SwipePager.h"
#include "uis/honorshop/ExchangeItemes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class TextField;
} // namespace platform

namespace vexar {

class HonorShopVO;
class PlayerVO;

class ExchangeAwardWnd : public SwipePager<WithReturnWnd> {
public:
    // The layout library of the arena's windows, loaded with the group "arenagroup".
    static constexpr const char* ARENA_LAYOUT = "arenalayout";

    // The card's entry, for its preview.
    static constexpr ClickKind<std::shared_ptr<HonorShopVO>> CLICK_VIEW{"CLICK_VIEW"};
    // The card's entry, to exchange for.
    static constexpr ClickKind<std::shared_ptr<HonorShopVO>> CLICK_CHANGE{"CLICK_CHANGE"};

    ExchangeAwardWnd();

    // Shows the player's prestige in the header.
    void setPlayervo(const std::shared_ptr<PlayerVO>& player);
    // Shows the current page of the entries; the mode is the swipe pane's append mode.
    void setData(const std::vector<std::shared_ptr<HonorShopVO>>& entries, std::int32_t appendMode = 0);
    // The same entries again, at once.
    void update();
    void dispose() override;

    // The page on show, or nullptr before the first filling.
    std::shared_ptr<ExchangeItemes> currentCards() const;
    const std::shared_ptr<platform::TextField>& txtPrestige() const { return m_txtPrestige; }
    // The pages waiting in the pool.
    std::size_t pooledPages() const { return m_pool->size(); }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t appendMode) override;
    // Whether the control lies on the page on show, not on one sliding out.
    bool onCurrentPage(const platform::DisplayObject* control) const;
    // The entry of the card whose control this is, or nullptr.
    std::shared_ptr<HonorShopVO> entryOf(const std::string& controlName, std::string_view prefix) const;

    std::vector<std::shared_ptr<HonorShopVO>> m_entries;
    std::shared_ptr<platform::TextField> m_txtPrestige;
    std::shared_ptr<ExchangeItemes::Pool> m_pool = std::make_shared<ExchangeItemes::Pool>();
};

} // namespace vexar
