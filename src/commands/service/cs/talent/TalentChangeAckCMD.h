// The answer to changing a talent ("4205", Channel2U_ChangeTalent): the answer's talents written
// into the pilot and the strengthening window refreshed. Refused: the error-code alert only.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_ChangeTalent;
}

namespace vexar {

class SelfModel;
class TalentConfig;

class TalentChangeAckCMD : public WaitedAnswerCMD<protocol::Channel2U_ChangeTalent> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ChangeTalent& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TalentConfig> m_talentConfig;
};

} // namespace vexar
