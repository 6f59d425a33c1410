// The answer to learning a talent ("4207", Channel2U_LearnTalent): the answer's talents written
// into the pilot, the strengthening window refreshed, the tutorial moved on, the mech views
// refreshed and, for a pilot of the main troop, the combat-power effect. Refused: the error-code
// alert only.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_LearnTalent;
}

namespace vexar {

class SelfModel;
class TalentConfig;

class TalentLearnAckCMD : public MessageCommand<protocol::Channel2U_LearnTalent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_LearnTalent& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TalentConfig> m_talentConfig;
};

} // namespace vexar
