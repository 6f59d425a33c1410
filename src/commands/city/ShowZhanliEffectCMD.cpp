/*
 * Compares the troop power the event carries with the player's present one, so it has to be raised
 * after the model has taken the new value.
 */
#include "commands/city/ShowZhanliEffectCMD.h"

#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "uis/city/ZhanliEffect.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowZhanliEffectCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_viewManager);
}

void ShowZhanliEffectCMD::execute(const std::int32_t& oldPower) {
    const std::int32_t power = m_selfModel->playerVO->getTroopPower();
    // An equal power is no gain: 500 to 500 ends here, 500 to 501 plays.
    if (power <= oldPower) {
        return;
    }
    const auto effect = cachedOrNewWindow<ZhanliEffect>();
    m_viewManager->addView(effect, TQViewManager::SYSINFO_LAYER);
    effect->setData(oldPower, power);
}

} // namespace vexar
