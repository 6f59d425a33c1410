// The mines of a grade ("4276"): the grade's list replaced by the server's, in its order, each mine
// from its table row with its holder, then the mine map opened. A grade outside 1..2 is logged
// and skipped.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_MineOwnerInfo;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MineModel;
class SelfModel;
class PingModel;

class EnterMineAckCMD : public MessageCommand<protocol::Channel2U_MineOwnerInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_MineOwnerInfo& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<MineModel> m_mineModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
