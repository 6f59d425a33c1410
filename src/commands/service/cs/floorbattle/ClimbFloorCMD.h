// The climb's answer ("4435", Channel2U_ClimbFloor). A refusal shows its error and changes
// nothing. Otherwise the tower takes the answer's mode: a started auto-climb begins now (whole
// server seconds) and raises UPDATE_FLOORDATA; a fought floor moves one floor up after a win, or
// stays and costs a try otherwise, and its replay starts (the cached windows but the campaign's
// and the tower's closed, the groups the fight does not keep freed, the fight model set, the
// frames parsed, the fight's group loaded with SHOW_FIGHT to follow). The auto-climb countdown
// then follows the mode.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace protocol {
class Channel2U_ClimbFloor;
}

namespace platform {
class LoaderQueue;
}

namespace vexar {

class BattleModel;
class FightModel;
class PingModel;
class SelfModel;

class ClimbFloorCMD : public WaitedAnswerCMD<protocol::Channel2U_ClimbFloor, AnswerCode::NENTERRET> {
public:
    static constexpr std::int32_t MODE_AUTO = 0;
    static constexpr std::int32_t MODE_FOUGHT = 1;
    // The windows a floor fight keeps besides every fight's own.
    static constexpr std::array<std::string_view, 1> KEPT_WINDOWS = {"FloorBattleWnd"};
    // The groups a floor fight unloads; the tower's own stays.
    static constexpr std::array<std::string_view, 5> UNLOADED_GROUPS = {"pilotgroup", "formationgroup", "egggroup",
                                                                        "guildgroup", "vipgroup"};

private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ClimbFloor& answer) override;
    void countOutcome(const protocol::Channel2U_ClimbFloor& answer);
    void startReplay(const protocol::Channel2U_ClimbFloor& answer);

    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
};

} // namespace vexar
