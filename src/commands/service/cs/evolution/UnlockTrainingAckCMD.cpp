#include "commands/service/cs/evolution/UnlockTrainingAckCMD.h"

#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/TrainingVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/evolution.pb.h"

#include <string>

namespace vexar {

void UnlockTrainingAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
}

void UnlockTrainingAckCMD::execute(const protocol::Channel2U_ActiveTrainIndex& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    const std::int32_t index = answer.ntrainindex();
    auto& slots = m_selfModel->vecTraining;
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size() || !slots[static_cast<std::size_t>(index)]) {
        platform::logWarning("UnlockTrainingAckCMD: no training slot " + std::to_string(index) + "; nothing opened");
        return;
    }
    slots[static_cast<std::size_t>(index)]->bOpen = true;
    m_dispatcher->dispatch(EnumEventType::UPDATE_TRAINING);
}

} // namespace vexar
