// The world boss panel's mediator: from level 15 the button asks to enter the war (4389), below
// it the level alert; the boss information refills the panel and the server clock moves its
// countdown, both only while the panel is on show.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/activity/ActivityFive.h"

#include <cstdint>
#include <memory>

namespace vexar {

class BossConfig;
class BossWarModel;
class SelfModel;

class ActivityFiveMediator : public WndMediator<ActivityFive> {
public:
    static constexpr std::int32_t LEVEL_GATE = 15;

    ActivityFiveMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<BossWarModel> m_bossWarModel;
    std::shared_ptr<BossConfig> m_bossConfig;
};

} // namespace vexar
