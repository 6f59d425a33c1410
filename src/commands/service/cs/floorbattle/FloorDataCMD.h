// The player's tower state ("4437", Channel2U_ClimbFloorData): made on the first answer and
// overwritten field by field after it, with the resets a day of the player's VIP level; the
// auto-climb countdown follows the new mode, then UPDATE_FLOORDATA.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_ClimbFloorData;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BattleModel;
class SelfModel;
class VipConfig;

class FloorDataCMD : public MessageCommand<protocol::Channel2U_ClimbFloorData> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ClimbFloorData& data) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VipConfig> m_vipConfig;
};

} // namespace vexar
