/*
 * Carries a chapter choice on to the stage map and keeps the chapter window in step with the
 * campaign. Clicks leave as LOADGROUP requests that hold the event to follow, while ACTIVE_BATTLE
 * and UPDATE_BATTLE both come in through refill, which reads BattleModel afresh.
 */
#include "mediators/transcript/TranscriptChapterWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

TranscriptChapterWndMediator::TranscriptChapterWndMediator() {
    onClick(TranscriptChapterWnd::GO_CHAPTER, [this](const GoChapterVO& chosen) {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("transcriptgroup", platform::DeferredEvent::of(EnumEventType::SHOW_TRANSCRIPT,
                                                                     std::make_shared<GoChapterVO>(chosen)));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(TranscriptChapterWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(TranscriptChapterWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void TranscriptChapterWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_battleModel);
}

void TranscriptChapterWndMediator::onWire(platform::Wiring& wiring) {
    // The opened stage itself is not needed, since refill takes all families from the model.
    wiring.on(EnumEventType::ACTIVE_BATTLE, [this](const std::shared_ptr<BattleVO>&) { refill(); });
    wiring.on(EnumEventType::UPDATE_BATTLE, [this] { refill(); });
}

void TranscriptChapterWndMediator::refill() {
    if (view()) {
        view()->takeArrowOff();
        // The family is read from the window and handed back with the new data, so an update does
        // not move the player to another family.
        view()->setData(m_battleModel->getBattleFamily(), view()->familyID());
    }
}

} // namespace vexar
