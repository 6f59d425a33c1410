// The tower: the floor to fight next with its opponent, win condition and reward, the tries and
// resets left, the award tiers of every fifth floor (browsed with the arrows), the player's money
// and power, and the controls to fight the floor, to start, stop or collect the auto-climb, to
// reset and to open the ranking. It reads the tower state's one record, so a click sees the
// model's current values; the floors are taken as 1, 2, 3 … in list order.
#pragma once

#include "uis/common/CommonBGWnd.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class DisplayObject;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class ClimbFloorDataVO;
class FloorBattleVO;
class IconProxy;
class PlayerVO;

class FloorBattleWnd : public CommonBGWnd {
public:
    // The floor the challenge fights.
    static constexpr ClickKind<std::int32_t> CHALLENGE{"challenge"};
    static constexpr ClickKind<> AUTO_FIGHT{"auto_fight"};
    static constexpr ClickKind<> RESET_FLOOR_BATTLE{"reset_floor_battle"};
    static constexpr ClickKind<> SHOW_RANK{"show_rank"};
    static constexpr const char* LAYOUT = "floorbattlelayout";
    // Every fifth floor carries a tier's awards; a tier shows four of them.
    static constexpr std::int32_t TIER_STEP = 5;
    static constexpr std::size_t AWARD_CELLS = 4;
    static constexpr std::size_t TRY_MARKS = 2;

    FloorBattleWnd();

    void setPlayervo(const std::shared_ptr<PlayerVO>& player);
    // The floor list; before setData.
    void setAwardData(const std::vector<std::shared_ptr<FloorBattleVO>>& floors);
    // Keeps the record and redraws what follows from it; a null record changes nothing.
    void setData(const std::shared_ptr<ClimbFloorDataVO>& tower);
    // The auto-climb's countdown at the server time in seconds.
    void updateDowncount(double serverTime);

    // The award tier on show (a multiple of 5), 0 before the first.
    std::int32_t tier() const { return m_tier; }
    const std::shared_ptr<IconProxy>& opponentIcon() const { return m_opponent; }
    const std::shared_ptr<IconProxy>& awardIcon(std::size_t cell) const { return m_awardIcons.at(cell); }
    // The caption of a tier's floor in this edition.
    static std::string tierCaption(const FloorBattleVO& floor);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void buildControls(const std::shared_ptr<platform::Sprite>& layout);
    void showFloor(const FloorBattleVO& floor);
    void showTier(std::int32_t tier);
    void showAward(std::size_t cell, const FloorBattleVO& floor);
    void captionAutoButton();
    // The list position of the floor of that id, or none.
    std::ptrdiff_t positionOf(std::int32_t id) const;

    std::shared_ptr<platform::Sprite> m_layout;
    std::shared_ptr<ClimbFloorDataVO> m_tower;
    std::vector<std::shared_ptr<FloorBattleVO>> m_floors;
    std::shared_ptr<FloorBattleVO> m_floor;
    std::int32_t m_tier = 0;
    std::shared_ptr<IconProxy> m_opponent;
    std::array<std::shared_ptr<IconProxy>, AWARD_CELLS> m_awardIcons{};
    std::array<std::shared_ptr<platform::DisplayObject>, TRY_MARKS> m_tries{};
    std::shared_ptr<platform::DisplayObject> m_btnChallenge;
    std::shared_ptr<platform::Button> m_btnAuto;
    std::shared_ptr<platform::Sprite> m_playerSilver;
    std::shared_ptr<platform::Sprite> m_playerGold;
    std::shared_ptr<platform::Sprite> m_floorSilver;
    std::shared_ptr<platform::Sprite> m_floorYueli;
};

} // namespace vexar
