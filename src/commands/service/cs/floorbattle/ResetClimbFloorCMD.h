// The tower after a reset ("4439", Channel2U_ResetClimbFloor): the whole state from the server but
// the resets a day, then UPDATE_FLOORDATA; a refusal shows its error and changes nothing.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_ResetClimbFloor;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BattleModel;

class ResetClimbFloorCMD : public MessageCommand<protocol::Channel2U_ResetClimbFloor> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ResetClimbFloor& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
