// The lottery award's answer ("4492", Channel2U_AwardHello): closes the wait; a refusal shows the
// error.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_AwardHello;
}

namespace vexar {

class AwardHelloCMD : public WaitedAnswerCMD<protocol::Channel2U_AwardHello> {
private:
    void answered(const protocol::Channel2U_AwardHello& answer) override;
};

} // namespace vexar
