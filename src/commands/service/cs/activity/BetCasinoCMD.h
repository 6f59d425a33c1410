// The answer to a casino bet (4523): a refusal shows the server's error text and counts nothing;
// a granted bet counts one more bet of the day and raises BET_CASINO with the gold won. The gold
// itself changes through the money push.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_BetCasino;
}

namespace vexar {

class SelfModel;

class BetCasinoCMD : public MessageCommand<protocol::Channel2U_BetCasino> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BetCasino& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
