// The answer to refreshing ("4198", Channel2U_RefrashPilot): accepted, the slot it names loses
// its offer and waits until the new end time (its state number stays), then UPDATE_RECRUIT; an
// index that names no slot (4, after refreshing all) changes nothing, the slot list following
// from the server. Refused: the error code's text.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_RefrashPilot;
}

namespace vexar {

class SelfModel;

class RefreshRecruitAckCMD : public WaitedAnswerCMD<protocol::Channel2U_RefrashPilot> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_RefrashPilot& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
