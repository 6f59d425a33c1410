// The answer to an upgrade ("4517", Channel2U_LevelUpSlot): the charge at the position takes the
// level the server names, the upgraded charges refresh and, for a mech of the main troop, the
// combat-power effect shows. A position without a charge is logged and changes nothing.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_LevelUpSlot;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ChargeConfig;
class SelfModel;

class LevelUpSlotCMD : public MessageCommand<protocol::Channel2U_LevelUpSlot> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_LevelUpSlot& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ChargeConfig> m_chargeConf;
};

} // namespace vexar
