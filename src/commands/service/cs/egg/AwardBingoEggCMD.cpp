#include "commands/service/cs/egg/AwardBingoEggCMD.h"

#include "enums/EnumEventType.h"
#include "models/EggModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/egg.pb.h"

#include <string>

namespace vexar {

void AwardBingoEggCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_eggModel);
}

void AwardBingoEggCMD::execute(const protocol::Channel2U_AwardBingoEgg& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    auto& board = m_eggModel->arrBingo;
    const std::int64_t index = static_cast<std::int64_t>(answer.nrank()) - 1;
    if (!board || index < 0 || index >= static_cast<std::int64_t>(board->size())) {
        platform::logWarning("AwardBingoEggCMD: the claimed rank " + std::to_string(answer.nrank()) +
                             " is not on the board");
        return;
    }
    (*board)[static_cast<std::size_t>(index)].baward = 1;
    m_dispatcher->dispatch(EnumEventType::UPDATE_EGGREWARD);
}

} // namespace vexar
