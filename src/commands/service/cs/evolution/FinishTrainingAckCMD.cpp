/*
 * Clears the training state of the slot that the answer names and asks for a refresh. An index
 * outside the slots is logged, and a slot with nothing to end is left alone without a log line.
 */
#include "commands/service/cs/evolution/FinishTrainingAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/evolution.pb.h"

#include <string>

namespace vexar {

void FinishTrainingAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void FinishTrainingAckCMD::answered(const protocol::Channel2U_FinishTrain& answer) {
    const std::int32_t index = answer.ntrainindex();
    const auto& slots = m_selfModel->vecTraining;
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) {
        platform::logWarning("FinishTrainingAckCMD: no training slot " + std::to_string(index));
        return;
    }
    const auto& slot = slots[static_cast<std::size_t>(index)];
    // An empty slot, or one without a pair, ends here, so UPDATE_TRAINING is not raised for it.
    if (!slot || !slot->vexarWithPilot) {
        return;
    }
    slot->bReport = false;
    slot->endTime = 0;
    // The end time is held by the slot and by its pair, so both are zeroed to keep them in
    // agreement.
    slot->vexarWithPilot->startTime = 0;
    slot->vexarWithPilot->endTime = 0;
    slot->vexarWithPilot->trainingMode = 0;
    m_dispatcher->dispatch(EnumEventType::UPDATE_TRAINING);
}

} // namespace vexar
