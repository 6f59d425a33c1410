// Opens the studio's dialog on SHOW_STUDIO over the dimmed city, filled from the player's levy
// counters and the lottery's draws left; while today's first-draw bonus is unknown (0) it asks
// for the lottery information, whose answer refreshes the draws shown.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LotteryModel;
class SelfModel;
class TQViewManager;

class ShowStudioCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<LotteryModel> m_lotteryModel;
};

} // namespace vexar
