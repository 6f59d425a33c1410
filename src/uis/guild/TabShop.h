// The guild shop's one tab: the header (the shop's level, the member's contribution, the guild's
// prosperity, what the next shop level needs) over the entries, four to a page, paged by
// swiping. A cell's view and exchange buttons raise CLICK_VIEW and CLICK_EXCHANGE with its
// entry. The shop building, the own record and the guild are read from their source at every
// page, so the page never shows a record the model has replaced.
#pragma once

#include "uis/guild/ShopItems.h"
#include "uis/hangar/SwipePagedTab.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class Sprite;
} // namespace platform

namespace vexar {

class GuildBuildVO;
class GuildInfoVO;
class GuildMemberVO;
class HonorShopBaseVO;

class TabShop : public SwipePagedTab {
public:
    using Entries = std::vector<std::shared_ptr<HonorShopBaseVO>>;
    struct ShopRecords {
        std::shared_ptr<GuildBuildVO> shop;
        std::shared_ptr<GuildMemberVO> self;
        std::shared_ptr<GuildInfoVO> guild;
    };
    using RecordSource = std::function<ShopRecords()>;

    static constexpr const char* GUILD_LAYOUT = "guildlayout";
    static constexpr ClickKind<std::shared_ptr<HonorShopBaseVO>> CLICK_VIEW{"btnview"};
    static constexpr ClickKind<std::shared_ptr<HonorShopBaseVO>> CLICK_EXCHANGE{"btnexchange"};

    TabShop();

    // Where the page builds read the shop building, the own record and the guild.
    void setSelfInfo(RecordSource source);
    // Shows the current page of the entries.
    void setData(const Entries& entries, std::int32_t mode = 0);
    void dispose() override;

    std::shared_ptr<ShopItems> currentCells() const;
    const std::shared_ptr<platform::Sprite>& header() const { return m_header; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t mode) override;
    void buildList(ShopItems& page);
    bool onCurrentPage(const platform::DisplayObject* control) const;
    std::shared_ptr<HonorShopBaseVO> entryOf(const std::string& controlName, std::string_view prefix) const;

    std::shared_ptr<platform::Sprite> m_header;
    Entries m_entries;
    RecordSource m_source;
    std::shared_ptr<ShopItems::Pool> m_pool = std::make_shared<ShopItems::Pool>();
};

} // namespace vexar
