/*
 * Sends the levy request after local checks and keeps the dialog's figures current. Taps on the
 * levy button pass through m_paidRequests to collect, while update events flow back through
 * showCollect and showLotteryCount into the view. Levy counters arrive with their event, but the
 * draws left are read from the lottery model each time.
 */
#include "mediators/studio/StudioWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/LotteryModel.h"
#include "models/SelfModel.h"
#include "models/vo/CollectVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/StudioIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

// The gate is given the name of the levy request, the same one that collect dispatches; the two
// have to stay in step.
StudioWndMediator::StudioWndMediator()
    : m_paidRequests("StudioWndMediator", {EnumProto::U2CHANEL_NMID_TakeBuildAward.name()}) {
    onClick(StudioWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    // Only the levy is wrapped by the gate, so closing and the lottery still work while an answer
    // is due.
    onClick(StudioWnd::COLLECT, m_paidRequests.guarded([this] { collect(); }));
    onClick(StudioWnd::HALO, [this] { openLottery(); });
}

void StudioWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_lotteryModel);
    m_paidRequests.listen(injector);
}

void StudioWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_COLLECT, [this](const std::shared_ptr<CollectVO>& collect) { showCollect(collect); });
    wiring.on(EnumEventType::UPDATE_LOTTERY, [this] { showLotteryCount(); });
    wiring.on(EnumEventType::UPDATE_LOTTERY_TODAYREC, [this] { showLotteryCount(); });
}

void StudioWndMediator::collect() {
    const CollectVO& counters = *m_selfModel->collectVO;
    // Gold equal to the price is enough: 500 gold pays a price of 500. When both checks would
    // fail, only the gold alert appears.
    if (!check(counters.getCurrGold() <= m_selfModel->playerVO->gold, GlobalString::GOLD_NOT_ENOUGH)) {
        return;
    }
    // The count must be below the maximum: 4 of 5 still sends the request, 5 of 5 shows
    // COLLECT_COMPLETE.
    if (check(counters.count < counters.maxCount, GlobalString::COLLECT_COMPLETE)) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_TakeBuildAward);
    }
}

void StudioWndMediator::openLottery() {
    closeView({.keepHidden = true});
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init("lotterygroup", platform::DeferredEvent(EnumEventType::SHOW_LOTTERY));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

void StudioWndMediator::showCollect(const std::shared_ptr<CollectVO>& collect) {
    // An update may come while there is no view, or without a record; either way it is dropped.
    if (view() && collect) {
        view()->setData(*collect);
        showLotteryCount();
    }
}

void StudioWndMediator::showLotteryCount() {
    if (view()) {
        view()->setLotteryCount(m_lotteryModel->lotteryvo.nremaincount);
    }
}

} // namespace vexar
