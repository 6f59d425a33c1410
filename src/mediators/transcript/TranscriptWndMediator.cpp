/*
 * Connects the stage map's buttons and tabs with the campaign and player models. A tab click
 * passes through changeTab, which either fills the map from BattleModel or puts the old tab back,
 * while a stage click goes on to the stage window with its record. Updates use the record that the
 * event brings rather than reading the models.
 */
#include "mediators/transcript/TranscriptWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

TranscriptWndMediator::TranscriptWndMediator() {
    onClick(TranscriptWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(TranscriptWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(TranscriptWnd::CLICK_TAB, [this] { changeTab(); });
    // This only shows the confirmation built by BattleModel; the click sends no purchase by
    // itself.
    onClick(TranscriptWnd::CLICK_ADD, [this] {
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, BattleModel::buyEnergyConfirmation(*m_selfModel->playerVO));
    });
    onClick(TranscriptWnd::CLICK_BATTLE, [this](const std::shared_ptr<BattleVO>& stage) {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        m_dispatcher->dispatch(EnumEventType::SHOW_TRANSCRIPTSEL, stage);
    });
}

void TranscriptWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_battleModel);
    injector.inject(m_selfModel);
}

void TranscriptWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_SELFINFO, [this](const std::shared_ptr<PlayerVO>& player) {
        // The event may carry a null record, which updateSelfInfo could not take because it is
        // passed by reference; the stage below is tested for the same reason.
        if (view() && player) {
            view()->updateSelfInfo(*player);
        }
    });
    wiring.on(EnumEventType::ACTIVE_BATTLE, [this](const std::shared_ptr<BattleVO>& stage) {
        if (view() && stage) {
            view()->updateCurrChapter(*stage);
        }
    });
}

// A kind of which the shown chapter has no stage is refused, and the tab shown before stays.
void TranscriptWndMediator::changeTab() {
    // Tabs count from 0 and kinds from 1, so tab 0 asks for kind 1 and tab 1 for kind 2. By the
    // time the click arrives the window already reports the new tab, which is why a refusal has to
    // restore oldTab().
    const std::int32_t kind = view()->getCurrTab() + 1;
    const std::string& refusal =
        kind == BattleModel::TYPE_ELITE ? GlobalString::FINISH_NORMAL_FIRST : GlobalString::FINISH_MID_FIRST;
    if (!check(m_battleModel->isCharpterOpened(kind, view()->currChapterID), refusal)) {
        view()->setCurrTab(view()->oldTab());
        return;
    }
    // The tutorial moves on only once the kind is known to be open, so a refused tab does not
    // advance it.
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    view()->setData(*m_selfModel->playerVO, m_battleModel->dictBattleInfo);
}

} // namespace vexar
