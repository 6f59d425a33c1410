// The auto-climb stopped ("4456", Channel2U_StopAutoFloor): where it began and stopped, the
// current floor and the award flag from the server, the tower in mode 2 without a start time;
// UPDATE_FLOORDATA, and the countdown ends.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_StopAutoFloor;
}

namespace vexar {

class BattleModel;

class StopAutoFloorCMD : public WaitedAnswerCMD<protocol::Channel2U_StopAutoFloor> {
public:
    // The tower's mode after a stop.
    static constexpr std::int32_t MODE_STOPPED = 2;

private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_StopAutoFloor& answer) override;

    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
