// The stage window: one campaign stage picked on the stage map, with its chapter, name, stars,
// level, energy, today's count and cost, its awards and the buttons that start it, sweep it once
// or up to ten times, buy back its day's count and buy energy. It keeps the player's and the
// stage's live records and copies nothing from them, so update() shows what the answers changed.
// Each click carries the stage's id or record, never a caption; TranscriptSelWndMediator decides.
#pragma once

#include "models/vo/AutoFightBattleVO.h"
#include "models/vo/BattleBaseVO.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class BattleVO;
class IconProxy;
class PlayerVO;

class TranscriptSelWnd : public BaseWnd {
public:
    // The stage id.
    static constexpr ClickKind<std::int32_t> CLICK_START{"CLICK_START"};
    static constexpr ClickKind<AutoFightBattleVO> CLICK_WIPEOUT{"CLICK_WIPEOUT"};
    static constexpr ClickKind<std::shared_ptr<BattleVO>> CLICK_BUY{"CLICK_BUY"};
    static constexpr ClickKind<> CLICK_BUY_ENERGY{"CLICK_BUY_ENERGY"};
    // The award of the slot, in the stage's table order.
    static constexpr ClickKind<BattleAward> CLICK_AWARD{"CLICK_AWARD"};

    static constexpr const char* TRANSCRIPT_LAYOUT = "transcriptlayout";
    static constexpr std::size_t AWARD_SLOTS = 5;
    static constexpr std::int32_t MAX_WIPEOUT = 10;

    TranscriptSelWnd();

    // Keeps both records and fills every control from them.
    void setData(std::shared_ptr<PlayerVO> player, std::shared_ptr<BattleVO> stage);
    // setData again with the kept records.
    void update();

    // The rounds the ten-round sweep asks for: at most ten, the day's count and what is left of it.
    static std::int32_t wipeoutRounds(const BattleVO& stage);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct AwardSlot {
        std::shared_ptr<platform::Sprite> holder;
        std::shared_ptr<IconProxy> icon;
        std::shared_ptr<platform::TextField> name;
        std::shared_ptr<platform::Button> button;
    };

    void buildTabs();
    void buildPanel();
    void buildAwardSlots();
    void fillTabs(std::int32_t selected);
    void fillAwards();
    static void showAward(AwardSlot& slot, const BattleAward& award);

    std::shared_ptr<PlayerVO> m_player;
    std::shared_ptr<BattleVO> m_stage;
    std::shared_ptr<platform::TextField> m_txtChapter;
    std::shared_ptr<platform::TextField> m_txtBattle;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtEnergy;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::TextField> m_txtCost;
    std::shared_ptr<platform::MovieClip> m_rank;
    std::shared_ptr<platform::Button> m_btnWipeout10;
    std::array<std::shared_ptr<platform::Sprite>, 3> m_tabNormal;
    std::array<std::shared_ptr<platform::Sprite>, 3> m_tabSelected;
    std::array<AwardSlot, AWARD_SLOTS> m_awards;
};

} // namespace vexar
