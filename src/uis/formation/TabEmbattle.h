// The embattle pane of the formation window: the main troop as a grid of nine positions (front
// column on the right, positions 1 and 3 without a cell), each filled cell with its mech's
// picture, name and quality, the member count against the level's allowance, the troop's power,
// the level's hint and the technology stage. A tap on a cell raises CLICK_MS with its slot; a
// mech picture dragged onto another cell swaps the two pictures and raises DRAGDROP_MS.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class DragableIcon;
class PlayerVO;
class TechStageView;
class VexarWithPilotVO;

class TabEmbattle : public BaseWnd {
public:
    // The slot dropped on and the slot dragged from.
    struct DropVO {
        std::int32_t idx = 0;
        std::int32_t src = 0;
    };
    using Troop = std::array<std::shared_ptr<VexarWithPilotVO>, 9>;

    static constexpr ClickKind<std::int32_t> CLICK_MS{"CLICK_MS"};
    static constexpr ClickKind<DropVO> DRAGDROP_MS{"DRAGDROP_MS"};
    static constexpr std::int32_t CELL_WIDTH = 134;
    static constexpr std::int32_t CELL_HEIGHT = 140;

    TabEmbattle();
    ~TabEmbattle() override;

    // Redraws the grid from the troop's slots and the player.
    void setData(const Troop& troop, const PlayerVO& player);
    void dispose() override;

    // Whether the position (from 1) has a cell.
    static bool hasCell(std::int32_t pos) { return pos != 1 && pos != 3; }
    // The icon shown in a slot's cell; null for the slots without a cell.
    std::shared_ptr<DragableIcon> iconAt(std::int32_t slot) const;
    const TechStageView& stage() const { return *m_stage; }

private:
    struct Cell {
        std::shared_ptr<platform::Sprite> holder;
        std::shared_ptr<platform::TextField> name;
        std::shared_ptr<platform::MovieClip> quality;
    };

    void buildCells();
    void clearCell(std::int32_t slot);
    void showPair(std::int32_t slot, const VexarWithPilotVO& pair);
    std::int32_t slotOf(const platform::DisplayObject* holder) const;
    void onIconClick(const std::shared_ptr<DragableIcon>& icon);
    void onIconDrop(const DragableIcon& target);
    template <typename T> void raise(const std::shared_ptr<platform::DisplayObject>& target,
                                     const ClickKind<T>& kind, T data);

    std::shared_ptr<platform::Sprite> m_layout;
    std::array<Cell, 9> m_cells;
    // The icon standing in each cell now; a drop exchanges two.
    std::array<std::shared_ptr<DragableIcon>, 9> m_icons;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::TextField> m_txtPower;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::unique_ptr<TechStageView> m_stage;
};

} // namespace vexar
