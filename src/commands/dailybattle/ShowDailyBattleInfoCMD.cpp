/*
 * Turns the kind into its mech records through the config, then fills the window in the opener's
 * callback with the model's dictionary, the kind and those records.
 */
#include "commands/dailybattle/ShowDailyBattleInfoCMD.h"

#include "configs/VexarConfig.h"
#include "models/DailyBattleModel.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"
#include "uis/dailybattle/DailyBattleInfoWnd.h"
#include "views/WindowOpener.h"

#include <vector>

namespace vexar {

void ShowDailyBattleInfoCMD::inject(platform::Injector& injector) {
    injector.inject(m_dailyBattleModel);
    injector.inject(m_vexarConfig);
    injector.inject(m_viewManager);
}

void ShowDailyBattleInfoCMD::execute(const std::int32_t& type) {
    std::vector<std::shared_ptr<VexarBaseVO>> mechs;
    // Only 1 picks the first list; 2 and any other number fall to the second, so a type of 3
    // pictures 74 to 77.
    for (const std::uint32_t id : type == 1 ? KIND_ONE_MECHS : KIND_TWO_MECHS) {
        mechs.push_back(m_vexarConfig->getVexar(id));
    }
    openWindow<DailyBattleInfoWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                                   [&](DailyBattleInfoWnd& window) {
                                       window.setData(m_dailyBattleModel->dict(), type, mechs);
                                   });
}

} // namespace vexar
