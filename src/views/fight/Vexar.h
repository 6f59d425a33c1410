// One mech with its pilot standing on a cell while a fight is played back: its action pose or
// clip from the mech's own art (idle, fly, normal attack, skill attack, miss, hit, death), the HP
// and SP bars with the mech-kind icon, the full-SP aura, the damage number of the last hit, the
// buff pop-ups and the dizzy marker; it carries the fire and hurt effects of attacks. Enemy units
// show their art mirrored so the two troops face each other. VexarLayer makes and places the
// units, FightLayer moves them; the three signals tell FightLayer when the attack clip fires,
// when the fire effect has ended and when the death has ended. Each of the three comes also when
// the art lacks what sends it (a "fire" event, a fire effect or its anchor, a death clip): past
// the time the art should take, with a warning naming what was missing. A unit without a mech
// record stands as a placeholder mech (bars over empty poses and clips) and plays like any other.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/signal/Signal.h"
#include "uis/common/ArtDeadline.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class LayoutLibrary;
class MovieClip;
class TextField;
struct Event;
} // namespace platform

namespace vexar {

class VexarWithPilotVO;

class Vexar : public platform::Sprite {
public:
    static constexpr int IDLE = 0;
    static constexpr int FLY = 1;
    static constexpr int NORMAL_ATTACK = 2;
    static constexpr int SKILL_ATTACK = 3;
    static constexpr int MISS = 4;
    static constexpr int HIT = 5;
    static constexpr int DEAD = 6;
    static constexpr double HURT_SCALE = 1.3;
    static constexpr int DIGITS = 7;
    // The largest damage the digits hold; more shows as this.
    static constexpr std::int32_t MAX_SHOWN_DAMAGE = 9999999;
    // The ids of the buffs a pop-up shows, and the dizzy one.
    static constexpr std::int32_t FIRST_SHOWN_BUFF = 2;
    static constexpr std::int32_t LAST_SHOWN_BUFF = 14;
    static constexpr std::int32_t DIZZY_BUFF = 3;

    // The libraries every unit of a fight shares: the fight layout (bars, numbers), the death
    // effect, the full-SP aura and the buff pop-ups.
    struct SharedLibraries {
        std::shared_ptr<platform::LayoutLibrary> ui;
        std::shared_ptr<platform::LayoutLibrary> death;
        std::shared_ptr<platform::LayoutLibrary> aura;
        std::shared_ptr<platform::LayoutLibrary> buff;
    };

    Vexar();

    // Builds the unit of the record over the shared libraries and the mech's own art and effect
    // libraries (loaded by the fight model), and shows its bars.
    void setMS(const SharedLibraries& libraries, std::shared_ptr<VexarWithPilotVO> record, bool own);
    // Shows the action of that code; DEAD plays the hit clip under the death effect and keeps
    // the current display as it was.
    void setAction(int action);
    // The bars and the aura from the record's HP and SP.
    void updateInfo(const VexarWithPilotVO& record);
    // A new fire or hurt effect clip from this unit's normal or skill effects, or null when the
    // mech has no such effect.
    std::shared_ptr<platform::MovieClip> getEffect(bool normal, bool fire);
    // A fire effect played in this unit's attack clip, or a hurt effect with its damage number
    // played on this unit as a target. A null hurt clip does nothing; a fire effect that is null
    // or finds no "fire" anchor ends when the rest of the attack clip would have played.
    void addEffect(const std::shared_ptr<platform::MovieClip>& clip, bool normal, bool fire, bool miss, bool crit,
                   std::int32_t damage = 0);
    // Pops up the first buff of the ids that a unit shows (2 to 14); 3 shows the dizzy marker.
    void showBuff(const std::vector<std::int32_t>& buffIds);
    void newRound();
    // Shows the dizzy marker when the ids hold the dizzy buff; never hides it.
    void updateBuffState(const std::vector<std::int32_t>& buffIds);
    // Every library the unit opened takes the current speed factor's rate.
    void doubleSpeed(bool doubled);
    void dispose() override;

    platform::Signal<> fireSig;
    platform::Signal<> fireEndSig;
    platform::Signal<> deadEndSig;

    const std::shared_ptr<platform::DisplayObject>& currDisp() const { return m_currDisp; }
    int action() const { return m_action; }
    bool own() const { return m_own; }
    const std::shared_ptr<VexarWithPilotVO>& record() const { return m_record; }
    const std::shared_ptr<platform::Sprite>& info() const { return m_info; }
    const std::shared_ptr<platform::MovieClip>& aura() const { return m_aura; }
    const std::shared_ptr<platform::MovieClip>& vertigo() const { return m_vertigo; }
    const std::shared_ptr<platform::MovieClip>& buffUp() const { return m_buffInc; }
    const std::shared_ptr<platform::MovieClip>& buffDown() const { return m_buffDec; }
    const std::shared_ptr<platform::MovieClip>& hurtNumber() const { return m_hurtNumber; }
    // The digit row of normal or critical hits.
    const std::shared_ptr<platform::Sprite>& digitRow(bool crit) const { return crit ? m_critRow : m_normalRow; }
    const std::shared_ptr<platform::DisplayObject>& display(int action) const;

private:
    void buildInfo(platform::LayoutLibrary& ui);
    void buildMarkers(platform::LayoutLibrary& buff, platform::LayoutLibrary& ui);
    void openArt();
    void buildDisplays();
    // An empty pose or clip of the action, for a unit without a mech record.
    std::shared_ptr<platform::DisplayObject> placeholderDisplay(std::string_view symbol) const;
    void listenFrames(platform::MovieClip& clip);
    void onFrameEvent(const platform::Event& event);
    void fire();
    void waitForFire(const std::shared_ptr<platform::MovieClip>& attack);
    void playFire(const std::shared_ptr<platform::MovieClip>& clip, bool normal);
    void endFire();
    void playDeath();
    void endDeath();
    // "Vexar at 5 (mech 101): " and the text, for the warnings of missing art.
    std::string about(const std::string& what) const;
    void playHurt(const std::shared_ptr<platform::MovieClip>& clip, bool miss, bool crit, std::int32_t damage);
    void showDigits(bool crit, std::int32_t damage);
    void popUp(const std::shared_ptr<platform::MovieClip>& popUp, int frame);
    void dropHurtEffects();
    void clipBar(platform::DisplayObject& bar, double fullWidth, double ratio);
    std::shared_ptr<platform::MovieClip> attackClip(bool normal) const;

    bool m_own = true;
    std::shared_ptr<VexarWithPilotVO> m_record;
    std::shared_ptr<platform::LayoutLibrary> m_death;
    // The mech's art, then its normal fire, normal hurt, skill fire and skill hurt effects.
    std::shared_ptr<platform::LayoutLibrary> m_art;
    std::array<std::shared_ptr<platform::LayoutLibrary>, 4> m_effects;
    std::string m_normalEffect;
    std::string m_skillEffect;

    std::array<std::shared_ptr<platform::DisplayObject>, 6> m_displays;
    std::shared_ptr<platform::DisplayObject> m_currDisp;
    int m_action = -1;

    std::shared_ptr<platform::Sprite> m_info;
    std::shared_ptr<platform::DisplayObject> m_hp;
    std::shared_ptr<platform::DisplayObject> m_sp;
    double m_hpWidth = 0;
    double m_spWidth = 0;
    std::shared_ptr<platform::MovieClip> m_aura;
    std::shared_ptr<platform::MovieClip> m_buffInc;
    std::shared_ptr<platform::MovieClip> m_buffDec;
    std::shared_ptr<platform::MovieClip> m_vertigo;
    std::shared_ptr<platform::MovieClip> m_hurtNumber;
    std::shared_ptr<platform::Sprite> m_normalRow;
    std::shared_ptr<platform::Sprite> m_critRow;

    std::shared_ptr<platform::MovieClip> m_fireEffect;
    std::shared_ptr<platform::MovieClip> m_hurtEffect;
    std::shared_ptr<platform::MovieClip> m_deathEffect;
    std::vector<std::shared_ptr<platform::MovieClip>> m_hurtList;

    // The attack clip's "fire", the fire effect's end and the death effect's end.
    ArtDeadline m_fireWait;
    ArtDeadline m_fireEndWait;
    ArtDeadline m_deathWait;
};

} // namespace vexar
