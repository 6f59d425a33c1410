// The victory window over a won tower floor: the knowledge and silver won and up to four of the
// dropped items, with one confirm button. Filled when the fight ends and again when the floor's
// award arrives; made new for every won floor and disposed when it closes.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <cstddef>
#include <memory>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class FightResultVO;
class IconProxy;

class FightFloorWinWnd : public BaseWnd {
public:
    static constexpr const char* FIGHT_LAYOUT = "fightlayout";
    static constexpr std::size_t AWARD_CELLS = 4;

    FightFloorWinWnd();

    // Redraws everything from the record and plays the opening; a null record shows nothing won.
    void setData(const std::shared_ptr<FightResultVO>& result);

    const std::shared_ptr<platform::MovieClip>& items() const { return m_items; }
    // The icon of an award cell, made on its first use; null before.
    const std::shared_ptr<IconProxy>& icon(std::size_t cell) const { return m_cells.at(cell).icon; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Cell {
        std::shared_ptr<platform::Sprite> cell;
        std::shared_ptr<platform::TextField> name;
        std::shared_ptr<IconProxy> icon;
    };

    void showAwards(const FightResultVO& result);
    Cell& cellAt(std::size_t index);

    std::shared_ptr<platform::Sprite> m_dialog;
    std::shared_ptr<platform::TextField> m_txtYueli;
    std::shared_ptr<platform::TextField> m_txtSilver;
    std::shared_ptr<platform::MovieClip> m_items;
    std::array<Cell, AWARD_CELLS> m_cells{};
};

} // namespace vexar
