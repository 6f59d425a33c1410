// The answer to a transformation ("4519", Channel2U_TransformSlot): the charge at the position is
// replaced by one of the kind and level the server names, and the charges refresh.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_TransformSlot;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ChargeConfig;
class SelfModel;

class TransformSlotCMD : public MessageCommand<protocol::Channel2U_TransformSlot> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_TransformSlot& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ChargeConfig> m_chargeConf;
};

} // namespace vexar
