// The answer to upgrading a talent ("4161", Channel2U_UpGradeTalent): the answer's talents
// written into the pilot (none for a book of the bag, the pilot 0), the strengthening window
// refreshed, the upgrade window moved on to the next level and, for a pilot of the main troop,
// the combat-power effect. Refused: the error-code alert only.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_UpGradeTalent;
}

namespace vexar {

class SelfModel;
class TalentConfig;

class TalentUpgradeAckCMD : public MessageCommand<protocol::Channel2U_UpGradeTalent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UpGradeTalent& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TalentConfig> m_talentConfig;
};

} // namespace vexar
