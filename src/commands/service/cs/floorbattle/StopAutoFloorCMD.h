// The auto-climb stopped ("4456", Channel2U_StopAutoFloor): where it began and stopped, the
// current floor and the award flag from the server, the tower in mode 2 without a start time;
// UPDATE_FLOORDATA, and the countdown ends.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_StopAutoFloor;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BattleModel;

class StopAutoFloorCMD : public MessageCommand<protocol::Channel2U_StopAutoFloor> {
public:
    // The tower's mode after a stop.
    static constexpr std::int32_t MODE_STOPPED = 2;

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_StopAutoFloor& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
