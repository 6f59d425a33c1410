// The daily-battle counters ("4471", Channel2U_DailyBattleData): the push's first two records
// fill the two slots in their order, each with the battles left today at the player's VIP level
// (the push counts the battles fought) and the time of the last battle, which is 0 at a VIP level
// without cooldown. A push of fewer records leaves the other slots as they were; either way
// UPDATE_DAILYBATTLE follows.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_DailyBattleData;
class msgDailyBattle;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class DailyBattleDataVO;
class DailyBattleModel;
class SelfModel;
class VipConfig;
class VipVO;

class DailyBattleDataCMD : public MessageCommand<protocol::Channel2U_DailyBattleData> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_DailyBattleData& push) override;

private:
    static void fill(DailyBattleDataVO& counter, const protocol::msgDailyBattle& record, const VipVO& vip);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<DailyBattleModel> m_dailyBattleModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VipConfig> m_vipConfig;
};

} // namespace vexar
