/*
 * Leads from the choice of a family to its chapters, and back to the city on closing. Both ways go
 * through a pooled LoadGroupVO that names the group and carries the event to follow. The families
 * shown come from BattleModel, which is read again whenever a stage opens.
 */
#include "mediators/transcript/TranscriptFamilyWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/transcript/ShowBattleChapterParam.h"

namespace vexar {

TranscriptFamilyWndMediator::TranscriptFamilyWndMediator() {
    onClick(TranscriptFamilyWnd::SELECT, [this](std::int32_t family) {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("transcriptgroup", platform::DeferredEvent::of(EnumEventType::SHOW_BATTLECHAPTER,
                                                                     ShowBattleChapterParam{family, nullptr}));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(TranscriptFamilyWnd::CLICK_CLOSE, [this] {
        // The tutorial step is announced before the load request for the city, the same order as
        // in the chapter window and the stage map.
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
}

void TranscriptFamilyWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_battleModel);
}

void TranscriptFamilyWndMediator::onWire(platform::Wiring& wiring) {
    // The event's stage is ignored and the whole list is set anew, as one opened stage may change
    // what a family shows. Nothing is done while no window is attached.
    wiring.on(EnumEventType::ACTIVE_BATTLE, [this](const std::shared_ptr<BattleVO>&) {
        if (view()) {
            view()->setData(m_battleModel->getBattleFamily());
        }
    });
}

} // namespace vexar
