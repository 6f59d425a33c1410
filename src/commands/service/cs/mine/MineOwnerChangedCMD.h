// A mine's new holder ("4277"): a listed mine takes it and the map redraws; the player's grade
// counters mark a mine held when the player took it and none when the player was the one before.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_MineOwnerChg;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MineModel;
class SelfModel;
class PingModel;

class MineOwnerChangedCMD : public MessageCommand<protocol::Channel2U_MineOwnerChg> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_MineOwnerChg& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<MineModel> m_mineModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
