/*
 * Marks one winner's row as taken in the list that AllBingoUserCMD stored. The rank is the only
 * key, so the row is found by position and not by player.
 */
#include "commands/service/cs/egg/AwardBingoEggCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/EggModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/egg.pb.h"

#include <string>

namespace vexar {

void AwardBingoEggCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_eggModel);
}

void AwardBingoEggCMD::answered(const protocol::Channel2U_AwardBingoEgg& answer) {
    auto& board = m_eggModel->arrBingo;
    // Ranks count from 1 and rows from 0, so rank 3 is row 2 and rank 0 gives -1, which the range
    // test rejects.
    const std::int64_t index = static_cast<std::int64_t>(answer.nrank()) - 1;
    // The board itself is tested first, since there may be none yet to ask for its size.
    if (!board || index < 0 || index >= static_cast<std::int64_t>(board->size())) {
        platform::logWarning("AwardBingoEggCMD: the claimed rank " + std::to_string(answer.nrank()) +
                             " is not on the board");
        return;
    }
    (*board)[static_cast<std::size_t>(index)].baward = 1;
    m_dispatcher->dispatch(EnumEventType::UPDATE_EGGREWARD);
}

} // namespace vexar
