// The one-level answer ("4135", Channel2U_StrongComponent): the piece takes its new stored level;
// UPDATE_EQUIP refreshes the windows showing it, the strengthen tab plays the critical effect
// (ncrite above 1) or the plain one with the levels gained, and a piece worn in the main troop
// shows the combat-power effect from the power before. A piece the player does not hold is
// logged and changes nothing.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_StrongComponent;
}

namespace vexar {

class SelfModel;

class StrongComponentCMD : public MessageCommand<protocol::Channel2U_StrongComponent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_StrongComponent& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
