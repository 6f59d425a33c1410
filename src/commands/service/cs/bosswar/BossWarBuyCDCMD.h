// The answer to buying off the relive wait ("4398"): bought, the last attack lies in the past and
// BUY_CD ends the wait; refused, the error shows.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_BuyCD;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BossWarModel;

class BossWarBuyCDCMD : public MessageCommand<protocol::Channel2U_BuyCD> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BuyCD& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BossWarModel> m_bossWarModel;
};

} // namespace vexar
