// The answer to recruiting ("4194", Channel2U_RecruitPilot): accepted, the success toast and the
// tutorial's next step; refused, the error code's text. No slot changes here: the pilot comes by
// the add push, the slot's new state by the next slot list. A success in a slot the school lacks
// is logged and tells no success; the tutorial still moves on, so it never waits for ever.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_RecruitPilot;
}

namespace vexar {

class SelfModel;

class PilotRecruitAckCMD : public MessageCommand<protocol::Channel2U_RecruitPilot> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_RecruitPilot& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
