// The answer to composing a mech from its fragments ("4460", Channel2U_CrispToVexar): the wait
// window goes, then the success text with the mech's name, or the error text of the result code.
// The new mech and the fragments' new count come by their own pushes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_CrispToVexar;
}

namespace vexar {

class CrispConfig;

class CrispToVexarAckCMD : public WaitedAnswerCMD<protocol::Channel2U_CrispToVexar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_CrispToVexar& answer) override;

    std::shared_ptr<CrispConfig> m_crispConf;
};

} // namespace vexar
