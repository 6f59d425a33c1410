// The answer to a wash operation ("4159", Channel2U_WashPilotAttr). A wash leaves the proposed
// bonuses pending beside the current ones; keeping drops them; taking makes the answer's values
// the pilot's bonuses and drops them. The strengthening window shows the pilot again, and the
// combat-power effect plays for a pilot of the main troop. Refused: the error-code alert only.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_WashPilotAttr;
}

namespace vexar {

class PilotVO;
class SelfModel;

class WashPilotAckCMD : public WaitedAnswerCMD<protocol::Channel2U_WashPilotAttr> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_WashPilotAttr& answer) override;
    static void apply(PilotVO& pilot, const protocol::Channel2U_WashPilotAttr& answer);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
