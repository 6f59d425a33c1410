// The answer to upgrading a talent ("4161", Channel2U_UpGradeTalent): the answer's talents
// written into the pilot (none for a book of the bag, the pilot 0), the strengthening window
// refreshed, the upgrade window moved on to the next level and, for a pilot of the main troop,
// the combat-power effect. Refused: the error-code alert only.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_UpGradeTalent;
}

namespace vexar {

class SelfModel;
class TalentConfig;

class TalentUpgradeAckCMD : public WaitedAnswerCMD<protocol::Channel2U_UpGradeTalent> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_UpGradeTalent& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TalentConfig> m_talentConfig;
};

} // namespace vexar
