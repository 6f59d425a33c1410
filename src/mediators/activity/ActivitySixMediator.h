// The daily battles panel's mediator: from level 25 a kind's picture opens the selection window
// of the kind when the game weekday is one of the days its first battle lists, else the kind's
// information window; below it the level alert.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/activity/ActivitySix.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class WallClock;
}

namespace vexar {

class DailyBattleModel;
class SelfModel;

class ActivitySixMediator : public WndMediator<ActivitySix> {
public:
    static constexpr std::int32_t LEVEL_GATE = 25;
    // The battles whose days stand for their kind: the first of each kind.
    static constexpr std::int32_t FIRST_KIND_BATTLE = 1;
    static constexpr std::int32_t SECOND_KIND_BATTLE = 7;

    // The device's zone is the clock's; the system's when null.
    explicit ActivitySixMediator(std::shared_ptr<const platform::WallClock> clock = nullptr);

    // Whether the weekday is one of the numbers of the ","-joined list.
    static bool listsDay(std::string_view days, std::int32_t weekday);

protected:
    void onInject(platform::Injector& injector) override;

private:
    void open(std::int32_t battleId);

    std::shared_ptr<const platform::WallClock> m_clock;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<DailyBattleModel> m_dailyBattleModel;
};

} // namespace vexar
