// The answer to clearing the challenge cooldown ("4230"): the wait goes; cleared, the next
// challenge is allowed at once and the arena header redraws; a refusal shows its error.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_ClearPKCDTime;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;

class ResetChallengeCDAckCMD : public MessageCommand<protocol::Channel2U_ClearPKCDTime> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ClearPKCDTime& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
