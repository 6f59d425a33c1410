// Opens the battles of one daily-battle kind (SHOW_DAILYBATTLESELECT, data: the kind) as a dialog
// over the activity window, filled from the daily-battle model and the player.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace vexar {

class DailyBattleModel;
class SelfModel;
class TQViewManager;

class ShowDailyBattleSelectCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& type) override;

private:
    std::shared_ptr<DailyBattleModel> m_dailyBattleModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
