// The evolution chamber's charge pane: one advanced mech at a time (experience and silver mechs
// left out), swiped from mech to mech, with its eight charge positions drawn in the art of their
// effect type, the totals of each effect, and the selected position's panel. The upgrade button
// raises CLICK_UPGRADE for a charged position and CLICK_ACTIVE for an empty one, the transform
// button CLICK_TRANCEFORM, each with the mech and the position; the checks are the mediator's.
#pragma once

#include "models/vo/ChargeSlotVO.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

struct EvolutionChamberData;
class HorSwipePane;
class ItemVO;
class PlayerVO;
class SwipeGesture;
class VexarVO;

class TabCharge : public BaseWnd {
public:
    static constexpr std::int32_t POSITION_COUNT = 8;
    // The bag item that transforms a charge.
    static constexpr std::int32_t TRANSFORMER_ITEM = 3512;

    static constexpr ClickKind<ChargeSlotVO> CLICK_TRANCEFORM{"CLICK_TRANCEFORM"};
    static constexpr ClickKind<ChargeSlotVO> CLICK_UPGRADE{"CLICK_UPGRADE"};
    static constexpr ClickKind<ChargeSlotVO> CLICK_ACTIVE{"CLICK_ACTIVE"};

    // The art symbol (without its language suffix) and the total text of an effect type, or
    // nothing for a type without art.
    static const std::pair<const char*, const char*>* artOf(std::int32_t effectType);

    TabCharge();

    // From the chamber record (an EvolutionChamberData): the advanced mechs of its player and
    // its transformer; then the mech at the current index, slid in with the append mode.
    void setData(const std::shared_ptr<EvolutionChamberData>& data, std::int32_t mode = 0);
    // Redraws the positions, the totals and the selected position's panel.
    void update();
    // The transformer count; none counts 0.
    void setTranceformItem(const std::shared_ptr<ItemVO>& item);
    const std::shared_ptr<EvolutionChamberData>& chamberData() const { return m_data; }
    const std::shared_ptr<VexarVO>& currentMech() const { return m_current; }
    std::int32_t selectedPos() const { return m_pos; }
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showMech(std::int32_t mode);
    void onSwipe(std::int32_t direction);
    void drawPosition(std::int32_t pos);
    void showSelected();
    std::shared_ptr<platform::DisplayObject> takeVisual(const std::string& symbol, bool image);
    void write(const char* name, const std::string& text) const;

    std::shared_ptr<EvolutionChamberData> m_data;
    std::vector<std::shared_ptr<VexarVO>> m_list;
    std::int32_t m_index = 0;
    std::shared_ptr<VexarVO> m_current;
    std::int32_t m_pos = 0;
    std::shared_ptr<platform::Sprite> m_frame;
    std::array<std::shared_ptr<platform::Sprite>, POSITION_COUNT> m_holders{};
    std::array<std::shared_ptr<platform::Button>, POSITION_COUNT> m_btnCharge{};
    std::shared_ptr<platform::DisplayObject> m_select;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::MovieClip> m_selectedQuality;
    std::shared_ptr<platform::Button> m_btnUpgrade;
    std::shared_ptr<platform::Button> m_btnTransform;
    std::shared_ptr<HorSwipePane> m_picture;
    std::unique_ptr<SwipeGesture> m_swipe;
    // Visuals taken off the holders, by symbol name, for the next redraw.
    std::map<std::string, std::vector<std::shared_ptr<platform::DisplayObject>>> m_store;
};

} // namespace vexar
