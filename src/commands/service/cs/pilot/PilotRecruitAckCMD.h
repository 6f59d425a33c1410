// The answer to recruiting ("4194", Channel2U_RecruitPilot): accepted, the success toast and the
// tutorial's next step; refused, the error code's text. No slot changes here: the pilot comes by
// the add push, the slot's new state by the next slot list. A success in a slot the school lacks
// is logged and tells no success; the tutorial still moves on, so it never waits for ever.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_RecruitPilot;
}

namespace vexar {

class SelfModel;

class PilotRecruitAckCMD : public WaitedAnswerCMD<protocol::Channel2U_RecruitPilot> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_RecruitPilot& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
