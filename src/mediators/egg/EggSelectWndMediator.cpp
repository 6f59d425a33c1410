/*
 * Turns the choice between one and ten eggs into a PLAY_EGGANIM event that carries the number of
 * eggs. No request to open eggs is sent from here. The window is hidden before the event is
 * raised.
 */
#include "mediators/egg/EggSelectWndMediator.h"

#include "configs/CostConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumQuality.h"
#include "mediators/egg/EggPrice.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "uis/egg/OpenEggParam.h"

namespace vexar {

EggSelectWndMediator::EggSelectWndMediator() {
    onClick(EggSelectWnd::CLICK_CLOSE, [this] {
        closeView({.keepHidden = true});
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    });
    onClick(EggSelectWnd::EGG_ONE, [this] {
        closeView({.keepHidden = true});
        m_dispatcher->dispatch(EnumEventType::PLAY_EGGANIM, std::int32_t{1});
        // The single egg also moves the guide on, as closing does; the branch for ten raises no
        // guide event.
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    });
    onClick(EggSelectWnd::EGG_TEN, [this] {
        // The count of ten alone selects the pack's row in EggPrice::rowOf; the quality given here
        // does not affect the price.
        const EggPrice price = EggPrice::of(*m_costConfig, OpenEggParam{EnumQuality::QUALITY_SS, OpenEggParam::TEN});
        if (!check(price.affordable(*m_selfModel->playerVO), price.shortText())) {
            return;
        }
        closeView({.keepHidden = true});
        m_dispatcher->dispatch(EnumEventType::PLAY_EGGANIM, std::int32_t{OpenEggParam::TEN});
    });
}

void EggSelectWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_costConfig);
    injector.inject(m_selfModel);
}

} // namespace vexar
