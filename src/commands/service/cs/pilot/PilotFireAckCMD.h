// The answer to a dismissal ("4167", Channel2U_FirePilot). Accepted: the pilot leaves the pilot
// list (the rest keeps its order), and the pair it flew goes too: out of its troop place and out
// of the training slot that held it, so that no slot keeps a pair that is gone; the mechs and
// pairs are sorted again and UPDATE_PILOT_LIST follows. Refused: the error code's text, and
// nothing changes.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_FirePilot;
}

namespace vexar {

class SelfModel;

class PilotFireAckCMD : public MessageCommand<protocol::Channel2U_FirePilot> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_FirePilot& answer) override;

private:
    void removeFlownPair(std::uint32_t pilotDbid);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
