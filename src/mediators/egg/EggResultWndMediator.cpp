/*
 * Reacts to the three buttons of the egg result window: close, look at the mech, open again. The
 * repeat button is the only one that sends a request, so it alone is wrapped by the gate. It
 * passes the mech limit and then the price before anything is sent.
 */
#include "mediators/egg/EggResultWndMediator.h"

#include "configs/CostConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "mediators/egg/EggPrice.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/EggIds.h"
#include "uis/common/ViewMSParam.h"

namespace vexar {

// The gate is given the name of the very message that again dispatches; the two have to stay the
// same.
EggResultWndMediator::EggResultWndMediator()
    : m_gate("EggResultWndMediator", {EnumProto::U2CHANEL_NMID_OpenUserEgg.name()}) {
    onClick(EggResultWnd::CLICK_CLOSE, [this] {
        closeView({.keepHidden = true});
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    });
    onClick(EggResultWnd::CLICK_LEFT, [this](const std::shared_ptr<VexarVO>& mech) {
        if (mech) {
            // The detail popup shows no action buttons.
            ViewMSParam request;
            request.target = mech;
            m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, request);
        }
        // The guide moves on even when there was no mech to show, so the tutorial does not depend
        // on the popup.
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    });
    onClick(EggResultWnd::CLICK_RIGHT, m_gate.guarded([this](const OpenEggParam& opening) { again(opening); }));
}

void EggResultWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_costConfig);
    injector.inject(m_selfModel);
    m_gate.listen(injector);
}

void EggResultWndMediator::again(const OpenEggParam& opening) {
    const PlayerVO& player = *m_selfModel->playerVO;
    // The comparison is strict: with a limit of 50, 49 mechs pass and 50 are refused, with no
    // question to go on as in the daily battles.
    if (!check(player.vexarVec.size() < static_cast<std::size_t>(GlobalVar::g_limit_vexar), GlobalString::VEXAR_LIMIT_1)) {
        return;
    }
    const EggPrice price = EggPrice::of(*m_costConfig, opening);
    if (!check(price.affordable(player), price.shortText())) {
        return;
    }
    // The window is hidden only after both tests have passed, so a refusal leaves the result on
    // display.
    closeView({.keepHidden = true});
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_OpenUserEgg, opening);
}

} // namespace vexar
