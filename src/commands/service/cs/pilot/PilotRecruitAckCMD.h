// The answer to recruiting ("4194", Channel2U_RecruitPilot): accepted, the success toast and the
// tutorial's next step; refused, the error code's text. No slot changes here: the pilot comes by
// the add push, the slot's new state by the next slot list.
#pragma once

#include "services/MessageCommand.h"

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_RecruitPilot;
}

namespace vexar {

class PilotRecruitAckCMD : public MessageCommand<protocol::Channel2U_RecruitPilot> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_RecruitPilot& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
