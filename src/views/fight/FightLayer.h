// Plays one attack step: lifts the attacker and its targets above the dimmed troops, flies the
// attacker to its strike point, plays the skill cut-in with the pilot's voice, starts the fire and
// hurt effects with the damage numbers, shakes the scene on skill hits, flies the attacker back
// and plays the deaths. Tells the playback where the step stands by the signals SKILL_TRIGGER
// (true at a cut-in, false when the fire effect ends), FIRE_END and ATTACK_END. Driven by
// FightLayerMediator; the unit lists are VexarLayer's own. Every wait of a step on the art has a
// deadline (here the cut-in's end, the units' own for fire and death), so every step ends.
#pragma once

#include "uis/common/ArtDeadline.h"
#include "views/BaseView.h"
#include "views/fight/VexarLayer.h"

#include <array>
#include <functional>
#include <memory>

namespace platform {
class LayoutLibrary;
class MovieClip;
class SoundManager;
class Tween;
} // namespace platform

namespace vexar {

class FightInfoVO;
class IconProxy;

class FightLayer : public BaseView {
public:
    static constexpr const char* SKILL_TRIGGER = "SKILL_TRIGGER";
    static constexpr const char* FIRE_END = "FIRE_END";
    static constexpr const char* ATTACK_END = "ATTACK_END";
    static constexpr double MELEE_OFFSET = 136;
    static constexpr double RANGED_OFFSET = 166;
    static constexpr double MIDDLE_ROW_Y = 400;
    static constexpr double MOVE_SECONDS = 0.5;
    static constexpr double PAUSE_SECONDS = 0.1;
    static constexpr double SHAKE_SECONDS = 0.1;
    static constexpr std::int32_t RANGED = 2;

    // The sounds are where the pilots' voices are registered; may be null.
    FightLayer(platform::LayoutLibrary& swf, std::shared_ptr<platform::SoundManager> sounds);

    void setTroops(VexarLayer::Units& units, bool own);
    void startAttack(const std::shared_ptr<FightInfoVO>& step);
    void dispose() override;

    bool bSkip = false;

    // Where the attacker of the step strikes from.
    platform::Point strikePoint(const FightInfoVO& step) const;
    const std::shared_ptr<platform::MovieClip>& cutIn(bool own) const { return own ? m_selfCutIn : m_enemyCutIn; }
    const std::shared_ptr<platform::Tween>& shakeTween() const { return m_shakeTween; }
    int shakeRepeats() const { return m_shakeRepeats; }

private:
    // The call, made only while this layer lives and still plays the step it was made in.
    std::function<void()> onThisStep(std::function<void()> call);
    std::shared_ptr<Vexar> unitAt(bool own, std::int32_t pos) const;
    bool middleRowStrike(const FightInfoVO& step) const;
    void arrive();
    void playCutIn();
    void endCutIn();
    void showFire();
    void fireEnded();
    void returned();
    void showDeaths();
    void shake(int frames);
    void raiseAttackEnd();

    VexarLayer::Units* m_self = nullptr;
    VexarLayer::Units* m_enemy = nullptr;
    std::shared_ptr<platform::SoundManager> m_sounds;
    std::shared_ptr<FightInfoVO> m_step;
    std::shared_ptr<Vexar> m_attacker;
    std::array<std::shared_ptr<Vexar>, 9> m_targets;
    std::shared_ptr<platform::MovieClip> m_selfCutIn;
    std::shared_ptr<platform::MovieClip> m_enemyCutIn;
    std::array<std::shared_ptr<IconProxy>, 2> m_selfIcons;
    std::array<std::shared_ptr<IconProxy>, 2> m_enemyIcons;
    // The shake is sized by the first skill hit of the fight and replayed alike by later ones.
    std::shared_ptr<platform::Tween> m_shakeTween;
    bool m_shakeMade = false;
    platform::Point m_shakeRest;
    platform::Point m_shakeOffset;
    int m_shakeRepeats = 0;
    std::shared_ptr<platform::Tween> m_move;
    // The end of the skill cut-in, which a fight layout without it never sends.
    ArtDeadline m_cutInWait;
    // A skill step of a unit whose mech has its skill.
    bool m_skillStep = false;
    bool m_deathSeen = false;
    std::uint32_t m_stepSerial = 0;
};

} // namespace vexar
