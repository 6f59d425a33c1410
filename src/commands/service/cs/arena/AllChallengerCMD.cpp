/*
 * Replaces the arena's offered challengers with those of the server's answer. Each message record
 * is turned into a pooled ChallengerVO, with its name filtered and its head picture resolved to a
 * location, and the list event goes out once the slots are filled.
 */
#include "commands/service/cs/arena/AllChallengerCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "global/ContentLocation.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalVar.h"
#include "models/ArenaModel.h"
#include "models/vo/ChallengerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <algorithm>

namespace vexar {

void AllChallengerCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_arenaModel);
}

void AllChallengerCMD::answered(const protocol::Channel2U_AllChallenger& answer) {
    // Must come before the filling, which overwrites the slot pointers: the old records have to be
    // handed back while the slots still hold them.
    m_arenaModel->returnChallengers();
    // The smaller of the two counts bounds both the slots and the message: five records fill three
    // slots, while two records fill only the first two.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(answer.vchallengers_size()),
                                             ArenaModel::CHALLENGER_SLOTS);
    for (std::size_t slot = 0; slot < count; ++slot) {
        m_arenaModel->challengerVec[slot] = makeChallenger(answer.vchallengers(static_cast<int>(slot)));
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_CHALLENGERLIST);
}

std::shared_ptr<ChallengerVO> AllChallengerCMD::makeChallenger(const protocol::msgChallenger& record) {
    auto challenger = ObjectPool::borrow<ChallengerVO>();
    challenger->battlepower = record.nbattlepower();
    challenger->guiddbid = record.nguilddbid();
    challenger->guidName = record.strguildname();
    challenger->iconID = record.nheadid();
    challenger->level = record.nuserlv();
    challenger->name = GlobalVar::auditContainedName(record.strname());
    challenger->rank = record.nrank();
    challenger->ranktime = record.nranktime();
    challenger->strsnsid = record.strsnsid();
    challenger->userdbid = playerIdOf(record.nuserdbid());
    challenger->iconUrl = contentLocation(headPath(record.nheadid()));
    return challenger;
}

std::string AllChallengerCMD::headPath(std::int32_t headId) {
    if (GlobalConfig::g_bForAudit) {
        // The count is made signed because an unsigned modulo would turn a negative head into a
        // huge number. Head 8 gives index 2, \"1996\"; head -1 gives -1, then 5, \"1999\".
        const auto heads = static_cast<std::int32_t>(REVIEW_HEADS.size());
        // A negative head still picks one of the pictures.
        const auto index = ((headId % heads) + heads) % heads;
        return "res/pilot/pilot" + std::string(REVIEW_HEADS[static_cast<std::size_t>(index)]) + ".png";
    }
    return "res/pilot/pilot" + GlobalFunction::patchIntStr(headId, 3) + ".png";
}

} // namespace vexar
