// One egg's reply ("4426", Channel2U_OpenUserEgg): counts the reply off the opening, shows a
// refusal through the error table, and collects the hatched mech (the mech itself joins the
// player's mechs by its own push). The last reply expected closes the wait and, when any mech
// was collected, opens the result window with the batch, whatever that last reply held. The
// count and the batch are cleared at a new login, so a quit in the middle of an opening leaves
// nothing behind.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace protocol {
class Channel2U_OpenUserEgg;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class AdvanceConfig;
class ChargeConfig;
class SelfModel;
class VexarConfig;
class VexarExpConfig;
class VexarVO;

class OpenEggAckCMD : public MessageCommand<protocol::Channel2U_OpenUserEgg> {
public:
    // The replies still expected in the opening: 10 down to 1, 0 or less when none is pending.
    static std::int32_t& s_count();
    // The mechs hatched in the opening, in reply order; emptied by each request.
    static std::vector<std::shared_ptr<VexarVO>>& s_vecVexar();

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_OpenUserEgg& reply) override;

private:
    // Adds the reply's mech to the batch; a refusal, a reply without its mech or one of an unknown
    // mech adds nothing.
    void collect(const protocol::Channel2U_OpenUserEgg& reply);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VexarConfig> m_vexarConf;
    std::shared_ptr<VexarExpConfig> m_vexarExpConf;
    std::shared_ptr<AdvanceConfig> m_advanceConf;
    std::shared_ptr<ChargeConfig> m_chargeConf;
};

} // namespace vexar
