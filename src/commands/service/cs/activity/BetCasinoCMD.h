// The answer to a casino bet (4523): a refusal shows the server's error text and counts nothing;
// a granted bet counts one more bet of the day and raises BET_CASINO with the gold won. The gold
// itself changes through the money push.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_BetCasino;
}

namespace vexar {

class SelfModel;

class BetCasinoCMD : public WaitedAnswerCMD<protocol::Channel2U_BetCasino> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_BetCasino& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
