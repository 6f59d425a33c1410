// The evolution chamber's smelting pane: the player's free pieces (SelfModel::lstEquips, bound
// live), the chosen sources (SelfModel::vecSmeltSrc, at most 4, kept by the player model) in four
// slots, the uses left and the countdown to the next regained use. A tap on a row chooses or
// drops its piece, a tap on a slot drops its source; the smelt button (two sources or more)
// raises CLICK_SMELT, and the smelt animation's end SMELT_ANIM_FINISH, with the sources.
#pragma once

#include "uis/evolution/ChamberPane.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Button;
class List;
class MovieClip;
} // namespace platform

namespace vexar {

class EquipVO;
class IconProxy;
class SelfModel;

class TabSmelt : public ChamberPane {
public:
    using Sources = std::vector<std::shared_ptr<EquipVO>>;
    static constexpr std::size_t SOURCE_COUNT = 4;
    static constexpr ClickKind<Sources> CLICK_SMELT{"CLICK_SMELT"};
    static constexpr ClickKind<Sources> SMELT_ANIM_FINISH{"SMELT_ANIM_FINISH"};

    TabSmelt();

    // From the chamber record (an EvolutionChamberData): the list bound to its player's free
    // pieces the first time, the source slots, the uses and the countdown at the record's time.
    void setData(const std::shared_ptr<EvolutionChamberData>& data);
    // The four source slots and whether the smelt button shows.
    void updateSrcIcons();
    // Keeps the server time in the record and shows the uses and the countdown at it.
    void updateTime(double serverTime);
    // Blocks touches and plays the smelt animation; SMELT_ANIM_FINISH follows its end.
    void startSmelt();

    const std::shared_ptr<platform::List>& list() const { return m_list; }
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    Sources& sources() const;
    bool isChosen(const std::shared_ptr<EquipVO>& piece) const;
    void onRowTapped();
    void dropSource(std::size_t slot);
    void redrawRow(const std::shared_ptr<EquipVO>& piece);
    void finishSmelt();

    std::shared_ptr<SelfModel> m_self;
    std::shared_ptr<platform::List> m_list;
    std::array<std::shared_ptr<IconProxy>, SOURCE_COUNT> m_slotIcons{};
    std::shared_ptr<platform::Button> m_btnSmelt;
    std::shared_ptr<platform::MovieClip> m_anim;
};

} // namespace vexar
