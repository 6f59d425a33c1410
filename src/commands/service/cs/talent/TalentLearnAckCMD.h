// The answer to learning a talent ("4207", Channel2U_LearnTalent): the answer's talents written
// into the pilot, the strengthening window refreshed, the tutorial moved on, the mech views
// refreshed and, for a pilot of the main troop, the combat-power effect. Refused: the error-code
// alert only.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_LearnTalent;
}

namespace vexar {

class SelfModel;
class TalentConfig;

class TalentLearnAckCMD : public WaitedAnswerCMD<protocol::Channel2U_LearnTalent> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_LearnTalent& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TalentConfig> m_talentConfig;
};

} // namespace vexar
