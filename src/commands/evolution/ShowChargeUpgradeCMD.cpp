/*
 * Opens the window first, then gives it one bundle made from the slot and the injected objects.
 */
#include "commands/evolution/ShowChargeUpgradeCMD.h"

#include "configs/ChargeConfig.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/evolution/ChargeUpgradeWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowChargeUpgradeCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_packModel);
    injector.inject(m_chargeConf);
}

void ShowChargeUpgradeCMD::execute(const ChargeSlotVO& slot) {
    const auto window = openWindow<ChargeUpgradeWnd>(*m_viewManager, {.modal = true});
    ChargeUpgradeData data;
    data.vexar = slot.vexar;
    data.pos = slot.pos;
    // The bundle points at the shared models and not at a snapshot, so later changes to the player
    // or the bag can be seen through it.
    data.self = m_selfModel;
    data.pack = m_packModel;
    data.chargeConf = m_chargeConf;
    window->setData(std::move(data));
}

} // namespace vexar
