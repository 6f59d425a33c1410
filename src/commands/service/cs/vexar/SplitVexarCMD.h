// The answer to taking a pair apart ("4127", Channel2U_SplitVexar): the pair record goes (the
// mech and the pilot stay owned) and the lists are re-sorted; a refused answer shows the error,
// and a pair the client does not hold is ignored.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_SplitVexar;
}

namespace vexar {

class SelfModel;

class SplitVexarCMD : public WaitedAnswerCMD<protocol::Channel2U_SplitVexar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_SplitVexar& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
