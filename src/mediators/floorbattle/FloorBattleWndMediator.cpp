/*
 * Turns the tower window's buttons into request events and redraws the window from the models when
 * their update events come. No handler here changes the tower state: autoFight() and reset() read
 * the cached climbFloorData, decide what may be asked and leave the new state to arrive with
 * UPDATE_FLOORDATA.
 */
#include "mediators/floorbattle/FloorBattleWndMediator.h"

#include "common/ClimbFloorReqVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/FloorBattleIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

FloorBattleWndMediator::FloorBattleWndMediator()
    : m_paidRequests("FloorBattleWndMediator", {EnumProto::U2CHANEL_NMID_ResetClimbFloor.name()}) {
    onClick(FloorBattleWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(FloorBattleWnd::CHALLENGE, [this](std::int32_t floor) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ClimbFloor, ClimbFloorReqVO{ClimbFloorReqVO::MODE_FIGHT, floor});
    });
    onClick(FloorBattleWnd::AUTO_FIGHT, [this] { autoFight(); });
    // The handler is wrapped by the gate that also listens for the reset request, so both the
    // constructor and onInject() are needed for the button to be held back.
    onClick(FloorBattleWnd::RESET_FLOOR_BATTLE, m_paidRequests.guarded([this] { reset(); }));
    onClick(FloorBattleWnd::SHOW_RANK, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_FLOORRANK); });
}

void FloorBattleWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_battleModel);
    injector.inject(m_selfModel);
    m_paidRequests.listen(injector);
}

void FloorBattleWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_FLOORDATA, [this] {
        if (view()) {
            view()->setData(m_battleModel->climbFloorData);
        }
    });
    wiring.on(EnumEventType::UPDATE_MONEY, [this] {
        if (view()) {
            view()->setPlayervo(m_selfModel->playerVO);
        }
    });
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](double serverTime) {
        if (view()) {
            view()->updateDowncount(serverTime);
        }
    });
}

// One button serves three purposes, and the order of the tests decides: an uncollected award goes
// first, then a running climb, then a new start. Before any tower data has arrived a tap does
// nothing.
void FloorBattleWndMediator::autoFight() {
    const auto& tower = m_battleModel->climbFloorData;
    if (!tower) {
        return;
    }
    if (!tower->baward) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AutoFloorAward);
    } else if (tower->nmode == 0) {
        // Starting needs floors left: at nculfloor 30 of nmaxfloor 30 the test 30 < 30 fails and
        // NO_AUTOFIGHT is given, while 29 of 30 starts. The floor sent is 0, as automatic mode
        // names none.
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_StopAutoFloor);
    } else if (check(tower->nculfloor < tower->nmaxfloor, GlobalString::NO_AUTOFIGHT)) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ClimbFloor, ClimbFloorReqVO{ClimbFloorReqVO::MODE_AUTO, 0});
    }
}

void FloorBattleWndMediator::reset() {
    const auto& tower = m_battleModel->climbFloorData;
    if (!tower || !check(tower->nresetremain != 0, GlobalString::FLOOR_BATTLE_TESET_COUNT)) {
        return;
    }
    auto question = ObjectPool::borrow<MessageVO>();
    // The reset request travels inside the question as a deferred event, so nothing is sent from
    // here; dispatching it directly would skip the confirmation.
    question->init(GlobalString::FLOOR_BATTLE_RESET, true,
                   platform::DeferredEvent(EnumProto::U2CHANEL_NMID_ResetClimbFloor));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, question);
}

} // namespace vexar
