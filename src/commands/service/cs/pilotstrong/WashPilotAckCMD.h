// The answer to a wash operation ("4159", Channel2U_WashPilotAttr). A wash leaves the proposed
// bonuses pending beside the current ones; keeping drops them; taking makes the answer's values
// the pilot's bonuses and drops them. The strengthening window shows the pilot again, and the
// combat-power effect plays for a pilot of the main troop. Refused: the error-code alert only.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_WashPilotAttr;
}

namespace vexar {

class PilotVO;
class SelfModel;

class WashPilotAckCMD : public MessageCommand<protocol::Channel2U_WashPilotAttr> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_WashPilotAttr& answer) override;

private:
    static void apply(PilotVO& pilot, const protocol::Channel2U_WashPilotAttr& answer);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
