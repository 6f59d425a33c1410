// The timed cumulative top-up panel (slot 0 of the activity window), and the base of the single
// and the daily cumulative top-up panels: the tiers of one top-up reward kind four a page, each
// with its amount, its gift button (a look at its rewards) and, until it is claimed, its claim
// button; the countdown to the end of the first tier and the diamonds topped up so far where the
// kind has them. A press raises CLICK_TIER with the tier and whether it asks for a look.
// NOTE: the page is built anew at each turn rather than taken from a pool.
#pragma once

#include "uis/activity/ActivityOneItemes.h"
#include "uis/activity/PagedActivityPanel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class TextField;
}

namespace vexar {

class PayAwardVO;
class PlayerVO;

class ActivityOne : public PagedActivityPanel<ActivityOneItemes, ActivityTopupData> {
public:
    struct Press {
        std::shared_ptr<PayAwardVO> data;
        // True for the gift button (a look at the rewards), false for the claim button.
        bool bshow = false;
    };
    static constexpr ClickKind<Press> CLICK_TIER{"CLICK_TIER"};
    static constexpr std::int32_t TIERS_A_PAGE = 4;

    // Which amount of the player the progress label shows.
    enum class Progress { none, timepay, daypay };

    ActivityOne();

    void raisePress(Press press);

protected:
    struct Kind {
        const char* panelSymbol;
        const char* gridSymbol;
        bool countdown;
        Progress progress;
        // The single top-up's line naming every tier's amount.
        bool info;
    };
    explicit ActivityOne(const Kind& kind);

    std::shared_ptr<platform::DisplayObjectContainer> buildList() override;

private:
    void fill(const Data& slot) override;

    Kind m_kind;
    std::shared_ptr<platform::TextField> m_txtDowncount;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::TextField> m_txtProgress;
    std::shared_ptr<PlayerVO> m_player;
    std::vector<std::int32_t> m_claimed;
    std::vector<std::shared_ptr<PayAwardVO>> m_tiers;
};

} // namespace vexar
