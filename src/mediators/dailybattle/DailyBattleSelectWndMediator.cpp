/*
 * Decides what a tap on a daily battle leads to and keeps the open window in step with the model
 * and the server clock. A tap runs through choose, which either stops at an alert, asks a question
 * or sends the request to enter. The two update events are ignored while there is no view.
 */
#include "mediators/dailybattle/DailyBattleSelectWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/DailyBattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/vo/DailyBattleVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "services/ids/BattleIds.h"
#include "tqfw/util/ObjectPool.h"

#include <cmath>

namespace vexar {

DailyBattleSelectWndMediator::DailyBattleSelectWndMediator() {
    onClick(DailyBattleSelectWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(DailyBattleSelectWnd::CLICK_BATTLE,
            [this](const std::shared_ptr<DailyBattleVO>& battle) { choose(battle); });
}

void DailyBattleSelectWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_dailyBattleModel);
}

void DailyBattleSelectWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_DAILYBATTLE, [this] {
        if (view()) {
            view()->update(m_dailyBattleModel->dailyBattleData);
        }
    });
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](double serverTime) {
        if (view()) {
            // The clock arrives as a double and loses its fraction before the conversion, so 12.9
            // counts as 12.
            view()->downcount(platform::num::toInt32(std::trunc(serverTime)));
        }
    });
}

// The tests run in a fixed order, level, remaining count, mech limit, and the first that fails
// ends the tap. Only the last one leaves a way on, since its question can still raise the request.
void DailyBattleSelectWndMediator::choose(const std::shared_ptr<DailyBattleVO>& battle) {
    const auto& player = m_selfModel->playerVO;
    if (!check(player->level >= battle->level,
               GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, battle->level))) {
        return;
    }
    // The remaining count is taken from what the window shows. Without a view or its data the
    // pointer is null and this test passes; otherwise only a count of exactly 0 refuses.
    const auto& counter = view() ? view()->data() : nullptr;
    if (!check(!counter || counter->nremaincount != 0, GlobalString::DAILYBATTLE_ATTACK_NOT)) {
        return;
    }
    // Reaching the limit is enough to ask: with a limit of 50, 49 mechs enter at once and 50 bring
    // the question.
    if (player->vexarVec.size() >= static_cast<std::size_t>(GlobalVar::g_limit_vexar)) {
        auto question = ObjectPool::borrow<MessageVO>();
        // The battle's id is stored in the deferred event, so OK sends the same request as the
        // direct path below without coming back to this method.
        question->init(GlobalString::VEXAR_LIMIT, true,
                       platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_EnterDailyBattle, battle->id));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, question);
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_EnterDailyBattle, battle->id);
}

} // namespace vexar
