// The head-up display over a fight: the two sides' names with their powers (or levels when the
// enemy shows no power), the round, the two units of the current attack, the battle name at the
// start, and the skip and speed buttons. FightWndMediator decides whether a click may skip or
// change the speed.
#pragma once

#include "uis/common/ArtDeadline.h"
#include "uis/common/BaseWnd.h"

#include <memory>

namespace platform {
class Button;
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class BattleVO;
class FightInfoVO;
class IconProxy;
class PlayerVO;
class VexarWithPilotVO;

class FightWnd : public BaseWnd {
public:
    static constexpr ClickKind<> CLICK_SKIP{"CLICK_SKIP"};
    static constexpr ClickKind<> CLICK_DOUBLE{"CLICK_DOUBLE"};
    static constexpr const char* BATTLENAME_FINISH = "BATTLENAME_FINISH";
    static constexpr const char* FIGHT_LAYOUT = "fightlayout";
    static constexpr double FRAME_RATE = 30;
    static constexpr double BUTTON_X = 20;
    static constexpr double BUTTON_Y = 660;
    static constexpr double CIRCLE_RIGHT = 990;
    static constexpr double CIRCLE_BOTTOM = 670;
    static constexpr const char* ROUNDS = "/15";

    FightWnd();

    void setData(const PlayerVO& self, const PlayerVO& enemy);
    void showSkip(bool free) { _bShowSkip = free; }
    bool skipIsFree() const { return _bShowSkip; }
    void updateRound(const FightInfoVO& step);
    // Plays the battle-name clip with the stage's name, or the general start text without one;
    // its end, or its deadline when the clip never ends, raises BATTLENAME_FINISH.
    void showBattleName(const BattleVO* stage);
    void updateSpeed();

    bool bSkip = false;

    const std::shared_ptr<platform::Button>& skipButton() const { return m_btnSkip; }
    const std::shared_ptr<platform::Button>& speedButton() const { return m_btnDouble; }
    const std::shared_ptr<platform::MovieClip>& battleName() const { return m_battleName; }
    std::string roundText() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showUnit(const VexarWithPilotVO* unit, bool own);
    void onBattleNameEnd();

    bool _bShowSkip = true;
    std::shared_ptr<platform::Sprite> m_hud;
    std::shared_ptr<platform::TextField> m_txtSelf;
    std::shared_ptr<platform::TextField> m_txtEnemy;
    std::shared_ptr<platform::TextField> m_txtSelfPower;
    std::shared_ptr<platform::TextField> m_txtEnemyPower;
    std::shared_ptr<platform::TextField> m_txtRound;
    std::shared_ptr<platform::TextField> m_txtSelfMs;
    std::shared_ptr<platform::TextField> m_txtEnemyMs;
    std::shared_ptr<IconProxy> m_selfIcon;
    std::shared_ptr<IconProxy> m_enemyIcon;
    std::shared_ptr<platform::Button> m_btnSkip;
    std::shared_ptr<platform::Button> m_btnDouble;
    std::shared_ptr<platform::MovieClip> m_battleName;
    // A layout without the battle-name clip still starts the first attack.
    ArtDeadline m_battleNameWait;
};

} // namespace vexar
