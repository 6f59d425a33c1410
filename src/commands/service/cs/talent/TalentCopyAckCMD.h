// The answer to copying a talent into a book ("4163", Channel2U_RecordTalent): the pilot's
// talents replaced whole by the answer's, the strengthening window and the mech views refreshed.
// Refused: the error-code alert only.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_RecordTalent;
}

namespace vexar {

class SelfModel;
class TalentConfig;

class TalentCopyAckCMD : public MessageCommand<protocol::Channel2U_RecordTalent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_RecordTalent& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TalentConfig> m_talentConfig;
};

} // namespace vexar
