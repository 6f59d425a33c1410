// The answer to a reward-board claim ("4441", Channel2U_AwardBingoEgg): closes the wait; a
// success marks the row of its rank taken and refreshes the reward tab, a refusal shows the
// error. A rank that names no row of the board is logged and changes nothing.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_AwardBingoEgg;
}

namespace vexar {

class EggModel;

class AwardBingoEggCMD : public WaitedAnswerCMD<protocol::Channel2U_AwardBingoEgg> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AwardBingoEgg& answer) override;

    std::shared_ptr<EggModel> m_eggModel;
};

} // namespace vexar
