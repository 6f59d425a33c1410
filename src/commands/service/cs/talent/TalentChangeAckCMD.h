// The answer to changing a talent ("4205", Channel2U_ChangeTalent): the answer's talents written
// into the pilot and the strengthening window refreshed. Refused: the error-code alert only.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_ChangeTalent;
}

namespace vexar {

class SelfModel;
class TalentConfig;

class TalentChangeAckCMD : public MessageCommand<protocol::Channel2U_ChangeTalent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ChangeTalent& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TalentConfig> m_talentConfig;
};

} // namespace vexar
