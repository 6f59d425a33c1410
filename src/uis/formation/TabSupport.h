// The support pane of the formation window: the help troop's seven positions, each with its
// member's picture, quality and name, an empty open place, or a lock with its condition (the level
// for positions 1 to 4, the price in gold for 5 to 7). A tap on a position raises ITEM_CLICK with
// its slot. Also holds the fixed table of the positions' opening conditions.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class PlayerVO;

class TabSupport : public BaseWnd {
public:
    struct Opening {
        std::int32_t level = 0;
        std::int32_t gold = 0;
    };
    // Positions 1 to 4 open by level alone, 5 to 7 are bought at level 50.
    static constexpr std::array<Opening, 7> OPENINGS = {
        {{20, 0}, {30, 0}, {40, 0}, {50, 0}, {50, 200}, {50, 500}, {50, 1000}}};
    static constexpr std::int32_t BOUGHT_FROM = 5;

    static constexpr ClickKind<std::int32_t> ITEM_CLICK{"ITEM_CLICK"};

    TabSupport();

    // Redraws the seven positions from the help troop, the level and the open positions.
    void setData(const std::shared_ptr<PlayerVO>& player);

    // The text of a position's cell (empty for an open one), for the position from 1.
    const std::string& cellText(std::int32_t pos) const;
    bool locked(std::int32_t pos) const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Cell {
        std::shared_ptr<IconProxy> icon;
        std::shared_ptr<platform::DisplayObject> lock;
        std::shared_ptr<platform::MovieClip> info;
        std::shared_ptr<platform::MovieClip> quality;
        std::shared_ptr<platform::TextField> name;
    };

    void drawCell(std::size_t slot, const PlayerVO& player);
    static std::string lockText(std::int32_t pos, std::int32_t level, bool open);

    std::shared_ptr<platform::Sprite> m_layout;
    std::array<Cell, 7> m_cells;
};

} // namespace vexar
