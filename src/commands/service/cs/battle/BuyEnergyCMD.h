// The energy purchase's answer ("4262", Channel2U_BuyEnergy). Bought: a toast of the energy
// gained ("Vitality+120"), the player's energy and purchase count, and the windows showing the
// player refresh. Refused: the error-code alert, and nothing changes.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_BuyEnergy;
}

namespace vexar {

class SelfModel;

class BuyEnergyCMD : public MessageCommand<protocol::Channel2U_BuyEnergy> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BuyEnergy& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
