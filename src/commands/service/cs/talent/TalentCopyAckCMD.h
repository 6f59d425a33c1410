// The answer to copying a talent into a book ("4163", Channel2U_RecordTalent): the pilot's
// talents replaced whole by the answer's, the strengthening window and the mech views refreshed.
// Refused: the error-code alert only.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_RecordTalent;
}

namespace vexar {

class SelfModel;
class TalentConfig;

class TalentCopyAckCMD : public WaitedAnswerCMD<protocol::Channel2U_RecordTalent> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_RecordTalent& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TalentConfig> m_talentConfig;
};

} // namespace vexar
