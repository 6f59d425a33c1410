// The answer to a sign-in (4245). A refusal shows the server's error text and changes nothing.
// The VIP daily gift marks itself taken, raises SIGN_UP_VIP and shows the gift of the player's VIP
// step (none for a level below the first step); the daily sign-in marks the day taken, moves the
// sign-in day to the server's count, raises SIGN_UP and shows the rewards of the day just taken
// from the calendar. The rewards themselves reach the balances through the server's pushes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_SignupAward;
}

namespace vexar {

class SelfModel;
class SignItemConfig;
class VipsignConfig;

class SignupCMD : public WaitedAnswerCMD<protocol::Channel2U_SignupAward> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_SignupAward& answer) override;
    void showDayTaken(std::int32_t day);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<SignItemConfig> m_signItemConfig;
    std::shared_ptr<VipsignConfig> m_vipsignConfig;
};

} // namespace vexar
