// Takes the server's VIP push (CHANEL2U_NMID_VipLevel) after a payment: the level and the amounts
// paid into the player record, the daily battles the new level adds to what remains today, the
// studio's collection limit of the level; then UPDATE_VIP.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_VipLevel;
}

namespace vexar {

class DailyBattleModel;
class SelfModel;
class VipConfig;

class VipLevelCMD : public MessageCommand<protocol::Channel2U_VipLevel> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_VipLevel& push) override;

private:
    void growDailyBattles(std::int32_t oldTimes, std::int32_t newTimes) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VipConfig> m_vipConfig;
    std::shared_ptr<DailyBattleModel> m_dailyBattleModel;
};

} // namespace vexar
