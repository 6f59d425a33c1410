/*
 * Handles both outcomes of entering the war by chaining resource loads to the window that should
 * open. An accepted entry copies the player's state into the shared record and loads two groups in
 * turn; a refused one needs the boss group alone, for the ranking.
 */
#include "commands/service/cs/bosswar/EnterBossWarCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {
namespace {

constexpr const char* FIGHT_GROUP = "fightgroup";
constexpr const char* BOSS_GROUP = "bossgroup";

// The request is borrowed from a pool, so init sets both the group and the follow-up event on
// every use.
std::shared_ptr<LoadGroupVO> load(const char* group, platform::DeferredEvent then) {
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init(group, std::move(then));
    return request;
}

} // namespace

void EnterBossWarCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_bossWarModel);
}

void EnterBossWarCMD::refused(const protocol::Channel2U_EnterBossWar&) {
    m_bossWarModel->updateBeginTime(true);
    m_dispatcher->dispatch(EnumEventType::LOADGROUP,
                           load(BOSS_GROUP, platform::DeferredEvent(EnumEventType::SHOW_BOSSRANK)));
}

void EnterBossWarCMD::answered(const protocol::Channel2U_EnterBossWar& answer) {
    auto& record = *m_bossWarModel->bossWarVO;
    record.hurt = answer.nhurt();
    record.effect = answer.neffect();
    record.lastattacktime = answer.nlastattacktime();
    record.buycdcount = answer.nbuycdcount();
    // Both times are taken straight from the answer, whereas a refusal has the model recompute the
    // begin time.
    record.begintime = answer.nbegintime();
    record.nnextbossbegintime = answer.nnextbossbegintime();
    record.baward = false;
    // The chain is built from its end: this inner request becomes the payload of the LOADGROUP
    // that follows the fight group, and SHOW_BOSS follows only after the boss group.
    const auto bossWindow = load(BOSS_GROUP, platform::DeferredEvent(EnumEventType::SHOW_BOSS));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP,
                           load(FIGHT_GROUP, platform::DeferredEvent::of(EnumEventType::LOADGROUP, bossWindow)));
}

} // namespace vexar
