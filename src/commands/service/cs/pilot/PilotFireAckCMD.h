// The answer to a dismissal ("4167", Channel2U_FirePilot). Accepted: the pilot leaves the pilot
// list (the rest keeps its order), and the pair it flew goes too: out of its troop place and out
// of the training slot that held it, so that no slot keeps a pair that is gone; the mechs and
// pairs are sorted again and UPDATE_PILOT_LIST follows. Refused: the error code's text, and
// nothing changes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_FirePilot;
}

namespace vexar {

class SelfModel;

class PilotFireAckCMD : public WaitedAnswerCMD<protocol::Channel2U_FirePilot> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_FirePilot& answer) override;
    void removeFlownPair(std::uint32_t pilotDbid);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
