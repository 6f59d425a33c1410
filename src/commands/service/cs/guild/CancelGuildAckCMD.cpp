/*
 * Clears the guild state for an applicant and a member alike, and then sends just the former
 * member on to the city.
 */
#include "commands/service/cs/guild/CancelGuildAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {
namespace {

constexpr std::int32_t APPLICANT = 1;

} // namespace

void CancelGuildAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void CancelGuildAckCMD::answered(const protocol::Channel2U_CancleGuild& answer) {
    m_guildModel->quitGuild();
    // Tested after quitGuild(), so an applicant's state is cleared too, but he stays where he is.
    if (answer.nmembertype() == APPLICANT) {
        return;
    }
    auto city = ObjectPool::borrow<LoadGroupVO>();
    // SHOW_CITY travels inside the load request and is not dispatched here; its own payload is an
    // empty LoadGroupVO pointer.
    city->init("citygroup", platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, city);
}

} // namespace vexar
