/*
 * Passes marquee texts to the bar on display; a text is dropped during store review or while no
 * bar is held.
 */
#include "mediators/city/MarqueePanelMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"

namespace vexar {

void MarqueePanelMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::APPEND_MARQUEE, [this](const std::string& text) {
        if (!GlobalConfig::g_bForAudit && view()) {
            view()->setData(text);
        }
    });
}

} // namespace vexar
