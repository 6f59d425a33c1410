// The equipment firm: a return frame with one tab, the strengthen tab (TabStrengtn), over the
// card of the piece shown (EquipShow), its name, the player's silver and the position in the list
// browsed. The list is one of the player's equipment lists, named by its kind (EnumEquip 0 to 5)
// so that it is always the player's list as it stands; a swipe brings the next or previous piece.
// Cached as "EquipFirmWnd"; ShowEquipFirmCMD opens and fills it.
#pragma once

#include "uis/common/WithReturnTabWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class EquipVO;
class HorSwipePane;
class PlayerVO;
class SwipeGesture;
class TabStrengtn;

class EquipFirmWnd : public WithReturnTabWnd {
public:
    static constexpr const char* STRENGTHEN = "0";

    EquipFirmWnd();
    ~EquipFirmWnd() override;

    void setPlayervo(const std::shared_ptr<PlayerVO>& player);
    // Shows the piece at the index (lowered to the last) of the player's list of that kind; an
    // empty list changes nothing. The mode is the swipe pane's append mode.
    void setData(std::int32_t listKind, std::int32_t index = 0, std::int32_t mode = 0);
    // Shows the piece again when it is the one shown.
    void update(const std::shared_ptr<EquipVO>& piece);
    void navicatTo(const std::string& tabId) override;
    void dispose() override;

    std::int32_t currentIndex() const { return m_index; }
    const std::shared_ptr<EquipVO>& shownPiece() const { return m_piece; }
    std::shared_ptr<TabStrengtn> strengthenTab() const;

private:
    void onSwipe(std::int32_t direction);
    std::size_t listSize() const;

    std::shared_ptr<platform::Sprite> m_frame;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtGold;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<HorSwipePane> m_cards;
    std::unique_ptr<SwipeGesture> m_swipe;
    std::shared_ptr<PlayerVO> m_player;
    std::int32_t m_listKind = -1;
    std::int32_t m_index = 0;
    std::shared_ptr<EquipVO> m_piece;
};

} // namespace vexar
