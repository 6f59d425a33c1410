/*
 * Ends the wait, looks up the SS record, then fills the dialog in the opener's callback, the
 * countdown before the mechs.
 */
#include "commands/egg/ShowEggResultCMD.h"

#include "enums/EnumEventType.h"
#include "enums/EnumQuality.h"
#include "models/EggModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "uis/egg/EggResultWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowEggResultCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_eggModel);
}

// Without an SS record there is no countdown.
void ShowEggResultCMD::execute(const EggResultParam& result) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    const EggModel::EggInfo* ss = m_eggModel->info(EnumQuality::QUALITY_SS);
    openWindow<EggResultWnd>(*m_viewManager, {.modal = true, .hideOthers = false}, [&](EggResultWnd& window) {
        // An empty optional means no record, which differs from a record whose count is 0: that
        // one still passes 0.
        window.setCount(ss ? std::optional<std::int32_t>(ss->ncount) : std::nullopt);
        window.setData(result);
    });
}

} // namespace vexar
