// Opens the tower (SHOW_FLOORBATTLE, after "floorbattlegroup" has loaded) over an emptied scene
// layer, hiding the windows beneath, filled with the player, the floors and the tower state.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class BattleModel;
class FloorBattleConfig;
class SelfModel;
class TQViewManager;

class ShowFloorBattleCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<FloorBattleConfig> m_floorBattleConfig;
};

} // namespace vexar
