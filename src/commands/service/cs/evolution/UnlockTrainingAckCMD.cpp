/*
 * Marks the slot named by the answer as open in the shared training list, then tells the pane.
 * UnlockTrainingReqCMD reads the same mark to decide whether the next slot may be unlocked.
 */
#include "commands/service/cs/evolution/UnlockTrainingAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/TrainingVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/evolution.pb.h"

#include <string>

namespace vexar {

void UnlockTrainingAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void UnlockTrainingAckCMD::answered(const protocol::Channel2U_ActiveTrainIndex& answer) {
    const std::int32_t index = answer.ntrainindex();
    auto& slots = m_selfModel->vecTraining;
    // The bounds are tested before the element is read. Indices count from 0, so with six slots 5
    // passes and 6 is logged.
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size() || !slots[static_cast<std::size_t>(index)]) {
        platform::logWarning("UnlockTrainingAckCMD: no training slot " + std::to_string(index) + "; nothing opened");
        return;
    }
    slots[static_cast<std::size_t>(index)]->bOpen = true;
    m_dispatcher->dispatch(EnumEventType::UPDATE_TRAINING);
}

} // namespace vexar
