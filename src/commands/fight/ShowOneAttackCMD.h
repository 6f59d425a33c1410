// Steps through the fight on SHOW_ONE_ATTACK: raises START_ATTACK with the next step and moves
// the index past it; once the steps have run out (or were skipped) it ends the fight: the show
// is reported over, the music stops, the victory or defeat window (the tower's own after a floor)
// opens over the fight with the outcome's sound, a won campaign stage is marked passed, and the fight's rewards are added to
// the player, with the level-up when one is earned.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
class SoundManager;
}

namespace vexar {

class BattleModel;
class FightModel;
class FightResultVO;
class FloorBattleConfig;
struct FightFloorLoseData;
class PlayerExpConfig;
class SelfModel;
class TQViewManager;

class ShowOneAttackCMD : public platform::TypedCommand<platform::NoData> {
public:
    static constexpr const char* WIN_SOUND = "win";
    static constexpr const char* LOSE_SOUND = "fail";

    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    void endFight();
    void addRewards();
    // The result window of the outcome, modal over the fight screen; the tower has its own.
    void openResultWindow(const std::shared_ptr<FightResultVO>& result, bool lost);
    void openTowerResultWindow(const std::shared_ptr<FightResultVO>& result, bool lost);
    // What the tower's defeat window marks: the last round, the survivors and the floor fought.
    FightFloorLoseData towerDefeat() const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PlayerExpConfig> m_playerExpConfig;
    std::shared_ptr<platform::SoundManager> m_sounds;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<FloorBattleConfig> m_floorBattleConfig;
};

} // namespace vexar
