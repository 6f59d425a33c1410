// The answer to buying attacks ("4286"): on success the grade's attacks left are the server's
// count, one more purchase is counted and the map redraws; otherwise the result code's text.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_BuyAttactCount;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MineModel;

class BuyAttackMineAckCMD : public MessageCommand<protocol::Channel2U_BuyAttactCount> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BuyAttactCount& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<MineModel> m_mineModel;
};

} // namespace vexar
