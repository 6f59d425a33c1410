// One row of the world boss's damage ranking: the layout's "spr_bossrank_grid" with the rank, the
// name, the damage as a whole number and the share of the boss's health (at most 100%).
#pragma once

#include "uis/common/RecordItemRenderer.h"

#include <memory>
#include <string>

namespace platform {
class LayoutLibrary;
class TextField;
} // namespace platform

namespace vexar {

class RankInfoVO;

class BossRankRanderer : public RecordItemRenderer<RankInfoVO> {
public:
    static constexpr double ROW_WIDTH = 560;
    static constexpr double ROW_HEIGHT = 40;

    explicit BossRankRanderer(platform::LayoutLibrary& bossLayout);

    double rowHeight() const override { return ROW_HEIGHT; }

    // A share of the boss's health as the ranking shows it: "25.00%", at most "100.00%", and
    // "0.00%" for what is not a number.
    static std::string shareText(double share);

protected:
    void commitData() override;

private:
    std::shared_ptr<platform::TextField> m_txtRank;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtHurt;
    std::shared_ptr<platform::TextField> m_txtPercent;
};

} // namespace vexar
