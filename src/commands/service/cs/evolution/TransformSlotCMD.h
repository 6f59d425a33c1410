// The answer to a transformation ("4519", Channel2U_TransformSlot): the charge at the position is
// replaced by one of the kind and level the server names, and the charges refresh.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_TransformSlot;
}

namespace vexar {

class ChargeConfig;
class SelfModel;

class TransformSlotCMD : public WaitedAnswerCMD<protocol::Channel2U_TransformSlot> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_TransformSlot& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ChargeConfig> m_chargeConf;
};

} // namespace vexar
