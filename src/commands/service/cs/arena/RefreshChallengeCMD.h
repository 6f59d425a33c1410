// The answer to changing opponents ("4226"): the wait goes; a refusal shows its error. The new
// challengers come as a challenger list of their own.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_RefrashPKRank;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class RefreshChallengeCMD : public MessageCommand<protocol::Channel2U_RefrashPKRank> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_RefrashPKRank& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
