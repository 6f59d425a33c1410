// Opens the floor ranking (SHOW_FLOORRANK) over the tower, filled at once from the cached floor
// list, and asks for a new list when none is cached or the cached one is no longer fresh.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BattleModel;
class SelfModel;
class TQViewManager;

class ShowFloorBattleRankCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
