// The world boss's fight window: the boss with its level, health bar and pictures, the war's time
// left, the count, the inspire bonus, the relive wait after an attack and other players' hits as
// floating numbers over the boss. Kept in the window cache between showings; ShowBossCMD fills it
// and BossFightWndMediator turns its clicks into the war's requests.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Button;
class DisplayObject;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class ArtDeadline;
class BossWarVO;
class IconProxy;
class PlayerVO;

class BossFightWnd : public BaseWnd {
public:
    static constexpr ClickKind<> CLICK_ATTACK{"CLICK_ATTACK"};
    static constexpr ClickKind<> CLICK_GOLD_INSPIRE{"CLICK_GOLD_INSPIRE"};
    static constexpr ClickKind<> CLICK_WISDOM_INSPIRE{"CLICK_WISDOM_INSPIRE"};
    static constexpr ClickKind<> CLICK_LIVE{"CLICK_LIVE"};
    static constexpr ClickKind<> CLICK_RANK{"CLICK_RANK"};
    // An attack is followed by this wait before the next one.
    static constexpr double RELIVE_SECONDS = 32;
    // The fixed prices the window shows; the server charges.
    static constexpr std::int32_t GOLD_INSPIRE_PRICE = 10;
    static constexpr std::int32_t WISDOM_INSPIRE_PRICE = 1200;
    // The largest hit the seven digits show.
    static constexpr std::int32_t MAX_SHOWN_HURT = 9999999;
    static constexpr std::size_t HURT_DIGITS = 7;
    static constexpr std::size_t HIT_POINTS = 11;

    enum class State { Ready, Waiting, WarOver };

    BossFightWnd();
    ~BossFightWnd() override;

    // The gold at this moment and the two prices.
    void setPlayervo(const std::shared_ptr<PlayerVO>& player);
    // Fills everything from the record and re-arms the controls; waiting when a relive wait runs.
    void setData(const std::shared_ptr<BossWarVO>& record);
    // The time left of the war at that server time (whole seconds).
    void downcountend(double now);
    // The relive wait at that server time: its text while waiting, ready once it is past.
    void downcountRelive(double now);
    // An accepted attack: the relive wait of 32 s begins.
    void challenge(std::int32_t hurt);
    // The wait was bought off: ready again.
    void relive();
    void updateGuwu();
    void updateCount();
    // Another player's hit: the health bar from the record and one floating number.
    void beAttack(std::int32_t hurt);
    // The war is over: the attack, relive and inspire controls go for good.
    void warEnd();
    void dispose() override;

    State state() const { return m_state; }
    std::int32_t reliveCount() const { return m_reliveCount; }
    // The width of the health bar shown, from the right.
    double hpShown() const { return m_hpShown; }
    // The digits of a hit as the number shows them: most significant first, 0 for none, the
    // largest shown for more than seven digits.
    static std::vector<std::int32_t> hurtDigits(std::int32_t hurt);
    // The points over the boss where hit numbers appear.
    static const std::array<std::array<double, 2>, HIT_POINTS>& hitPoints();
    // Hit numbers on screen now.
    std::size_t floatingHits() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void enterReady();
    void enterWaiting();
    void drawHealth();
    void showReliveText();
    std::shared_ptr<platform::MovieClip> takeHurtNumber();
    void returnHurtNumber(const std::shared_ptr<platform::MovieClip>& number);

    std::shared_ptr<BossWarVO> m_record;
    std::shared_ptr<PlayerVO> m_player;
    State m_state = State::Ready;
    std::int32_t m_reliveCount = 0;
    double m_hpWidth = 0;
    double m_hpShown = 0;

    std::shared_ptr<IconProxy> m_background;
    std::shared_ptr<IconProxy> m_coolIcon;
    std::shared_ptr<IconProxy> m_smallIcon;
    std::shared_ptr<platform::Sprite> m_ui;
    std::shared_ptr<platform::DisplayObject> m_hp;
    std::shared_ptr<platform::TextField> m_txtTime;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtLivetime;
    std::shared_ptr<platform::TextField> m_txtAddDEF;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::Sprite> m_gold;
    std::shared_ptr<platform::Button> m_btnAttack;
    std::shared_ptr<platform::Button> m_areaAttack;
    std::shared_ptr<platform::Button> m_btnGoldInspire;
    std::shared_ptr<platform::Button> m_btnWisdomInspire;
    std::shared_ptr<platform::Button> m_btnLive;
    std::shared_ptr<platform::Button> m_btnRank;
    std::shared_ptr<platform::Button> m_btnExit;
    std::shared_ptr<platform::Sprite> m_hitLayer;
    // NOTE: the free hit numbers are the window's own, not shared by a class-wide pool: there is
    // one fight window, and a pool that outlived it would hold clips of a released layout.
    std::vector<std::shared_ptr<platform::MovieClip>> m_freeHurtNumbers;
    std::map<const platform::MovieClip*, std::unique_ptr<ArtDeadline>> m_hitWaits;
};

} // namespace vexar
