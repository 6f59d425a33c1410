// One row of the floor ranking: the place (a medal background for the top three, the number on
// the plain background below them), the player's name and level and the floor reached, on a
// copy of the tower layout's row skin.
#pragma once

#include "uis/common/RecordItemRenderer.h"

#include <memory>

namespace platform {
class LayoutLibrary;
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class NumberGold;
class RankInfoVO;

class FloorBattleRankItemRenderer : public RecordItemRenderer<RankInfoVO> {
public:
    static constexpr double ROW_HEIGHT = 34;
    // The background frame of the places below the top three.
    static constexpr int OTHER_PLACE_FRAME = 3;
    static constexpr double LEVEL_SCALE = 1.5;

    explicit FloorBattleRankItemRenderer(platform::LayoutLibrary& towerLayout);

    double rowHeight() const override { return ROW_HEIGHT; }
    const std::shared_ptr<NumberGold>& levelDigits() const { return m_level; }

protected:
    void commitData() override;

private:
    std::shared_ptr<platform::MovieClip> m_mcBg;
    std::shared_ptr<platform::TextField> m_txtRank;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtBattleLv;
    std::shared_ptr<NumberGold> m_level;
};

} // namespace vexar
