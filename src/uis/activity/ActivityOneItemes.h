// One page of a top-up reward panel, pooled by its panel: four tier rows, each with its background (frame 1 once
// claimed), its text, its amount in diamonds, its gift button and, until it is claimed, its claim
// button in place of the claimed stamp. A row without a tier is hidden whole. A press raises the
// panel's CLICK_TIER with the row's tier, and whether it was the gift button.
#pragma once

#include "uis/activity/PooledPanelPage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class ActivityOne;
class PayAwardVO;

class ActivityOneItemes : public PooledPanelPage<ActivityOneItemes> {
public:
    static constexpr std::size_t CELLS = 4;

    // Built from the page symbol of the panel's kind.
    ActivityOneItemes(ActivityOne& panel, const char* gridSymbol);

    void setData(std::vector<std::shared_ptr<PayAwardVO>> tiers, const std::vector<std::int32_t>& claimed);

    const std::vector<std::shared_ptr<PayAwardVO>>& tiers() const { return m_tiers; }
    bool claimButtonShown(std::size_t cell) const;
    bool stampShown(std::size_t cell) const;
    bool cellShown(std::size_t cell) const;
    std::int32_t backgroundFrame(std::size_t cell) const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Cell {
        std::shared_ptr<platform::MovieClip> bg;
        std::shared_ptr<platform::TextField> txtInfo;
        std::shared_ptr<platform::DisplayObject> imgAwardedIcon;
        std::shared_ptr<platform::Button> btnIcon;
        std::shared_ptr<platform::Button> btn;
        std::shared_ptr<platform::Sprite> sprGold;
        std::shared_ptr<platform::TextField> txtGold;
    };
    void show(Cell& cell, bool visible);

    ActivityOne& m_panel;
    std::array<Cell, CELLS> m_cells;
    std::vector<std::shared_ptr<PayAwardVO>> m_tiers;
};

} // namespace vexar
