// The fight's head-up display: shows the battle name and then starts the first attack, follows
// the round, lets the player skip (free, or from the VIP level of the cost row "SKIP_LIMIT") and
// switch the speed (in the Chinese editions from the player level of "ACC_LIMIT"), and closes the
// display when the fight screen is left.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/fight/FightWnd.h"

#include <memory>

namespace vexar {

class CostConfig;
class FightModel;
class SelfModel;

class FightWndMediator : public WndMediator<FightWnd> {
public:
    static constexpr const char* SKIP_LIMIT = "SKIP_LIMIT";
    static constexpr const char* ACC_LIMIT = "ACC_LIMIT";

    FightWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void skip();
    void switchSpeed();
    std::int32_t costCount(const char* id) const;

    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<CostConfig> m_costConfig;
};

} // namespace vexar
