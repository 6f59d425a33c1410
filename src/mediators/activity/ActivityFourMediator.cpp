/*
 * Decides what a press on the tower button leads to: a request for the tower state, an alert, a
 * confirmation or the loading of the tower's group. Showing the tower is never dispatched
 * directly; the event for it travels inside the load request.
 */
#include "mediators/activity/ActivityFourMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/FloorBattleIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

ActivityFourMediator::ActivityFourMediator() {
    onClick(ActivityFour::CLICK_BATTLE, [this] { enter(); });
}

void ActivityFourMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_battleModel);
}

void ActivityFourMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_FLOORDATA, [this] {
        if (view()) {
            view()->setData(m_battleModel->climbFloorData);
        }
    });
}

void ActivityFourMediator::enter() {
    // This test precedes the level gate, so a player below level 30 also triggers the request. The
    // press is not resumed when the state arrives; the button has to be pressed again.
    if (!m_battleModel->climbFloorData) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ReqFloorData);
        return;
    }
    const auto& player = m_selfModel->playerVO;
    // A missing player counts as level 0 and is refused.
    const std::int32_t level = player ? player->level : 0;
    if (!check(level >= LEVEL_GATE, GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, LEVEL_GATE))) {
        return;
    }
    auto tower = ObjectPool::borrow<LoadGroupVO>();
    tower->init("floorbattlegroup", platform::DeferredEvent(EnumEventType::SHOW_FLOORBATTLE));
    if (const std::string limit = m_selfModel->checkLimitStr(); !limit.empty()) {
        auto confirmation = ObjectPool::borrow<MessageVO>();
        // The confirmation carries the prepared load as a deferred LOADGROUP event. The return
        // below matters: without it the group would load at once, behind the question.
        confirmation->init(limit, true, platform::DeferredEvent::of(EnumEventType::LOADGROUP, tower));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirmation);
        return;
    }
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, tower);
}

} // namespace vexar
