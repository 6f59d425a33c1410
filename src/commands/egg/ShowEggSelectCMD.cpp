#include "commands/egg/ShowEggSelectCMD.h"

#include "configs/CostConfig.h"
#include "enums/EnumQuality.h"
#include "models/EggModel.h"
#include "platform/container/Injector.h"
#include "uis/egg/EggSelectWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowEggSelectCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_costConfig);
    injector.inject(m_eggModel);
}

// The next SS egg is a tenth when the count's remainder by ten is 9; without an SS record there
// is no mark.
void ShowEggSelectCMD::execute(const bool& free) {
    const bool isNew = !cachedWindow<EggSelectWnd>();
    const bool mark = m_eggModel->info(EnumQuality::QUALITY_SS) != nullptr && m_eggModel->ssRemainder() == 9;
    openWindow<EggSelectWnd>(*m_viewManager, {.modal = true, .hideOthers = false}, [&](EggSelectWnd& window) {
        if (isNew) {
            window.setCost(*m_costConfig);
        }
        window.setData(free, mark);
    });
}

} // namespace vexar
