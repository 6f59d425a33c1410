#include "commands/service/cs/evolution/AllTrainingCMD.h"

#include "configs/TrainingConfig.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "protocol/evolution.pb.h"

#include <string>

namespace vexar {
namespace {

constexpr std::int32_t kOpenState = 1;

} // namespace

void AllTrainingCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_trainingConf);
}

void AllTrainingCMD::execute(const protocol::Channel2U_TrainIndexInfo& push) {
    auto& slots = m_selfModel->vecTraining;
    for (const auto& record : push.vindexinfo()) {
        const std::int32_t index = record.ntrainindex();
        if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) {
            platform::logWarning("AllTrainingCMD: no training slot " + std::to_string(index) + "; record skipped");
            continue;
        }
        slots[static_cast<std::size_t>(index)] = slotFrom(record);
    }
}

// NOTE: a slot index without a table row still gets a record, without prices or modes, so the
// tab shows it locked rather than leaving a hole in the six slots.
std::shared_ptr<TrainingVO> AllTrainingCMD::slotFrom(const protocol::msgTrainIndexInfo& record) const {
    const auto row = m_trainingConf->getTrainingByIndex(record.ntrainindex());
    auto slot = row ? std::make_shared<TrainingVO>(*row) : std::make_shared<TrainingVO>();
    if (!row) {
        platform::logWarning("AllTrainingCMD: the training table has no slot " + std::to_string(record.ntrainindex()));
        slot->id = record.ntrainindex();
    }
    slot->bOpen = record.nstate() == kOpenState;
    slot->endTime = record.nendtime();
    slot->vexarWithPilot = m_selfModel->playerVO->getVexarWithPilotByDBID(record.ntrainvexar());
    return slot;
}

} // namespace vexar
