/*
 * Writes a granted training into the shared player state: the answer names a pair and a slot, and
 * both receive the same end time so that either can be asked for it. Both lookups come before the
 * first write, so an answer that fails one leaves the model as it was. The events go out last,
 * when slot, pair, mech and order are all up to date.
 */
#include "commands/service/cs/evolution/StartTrainingAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingModeVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/evolution.pb.h"

#include <optional>
#include <string>

namespace vexar {
namespace {

constexpr double kSecondsPerHour = 3600;

} // namespace

void StartTrainingAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
    injector.inject(m_vexarExpConf);
}

void StartTrainingAckCMD::answered(const protocol::Channel2U_TrainVexar& answer) {
    PlayerVO& player = *m_selfModel->playerVO;
    const auto pair = player.getVexarWithPilotByDBID(static_cast<std::uint32_t>(answer.nvexardbid()));
    const std::int32_t index = answer.ntrainindex();
    auto& slots = m_selfModel->vecTraining;
    if (!pair) {
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size() || !slots[static_cast<std::size_t>(index)]) {
        platform::logWarning("StartTrainingAckCMD: no training slot " + std::to_string(index) + "; nothing started");
        return;
    }
    const bool inMainTroop = player.checkVexarInMainTroop(pair->vexarDBID);
    // Taken before the new level is written, because the event at the end carries this earlier
    // power. An empty value marks a mech outside the main troop, and no effect is raised for it.
    const std::optional<std::int32_t> powerBefore = inMainTroop ? std::optional(player.getTroopPower()) : std::nullopt;

    const auto& slot = slots[static_cast<std::size_t>(index)];
    // The message counts modes from 1 and the model from 0, so an answered mode 3 is stored as 2.
    pair->trainingMode = answer.ntrainmode() - 1;
    const auto mode = slot->modeAt(pair->trainingMode);
    const double now = m_pingModel->serverTime();
    slot->vexarWithPilot = pair;
    // A mode of 8 hours started at 1000 ends at 1000 + 8 * 3600 = 29800. An unknown mode counts as
    // 0 hours, so its end equals its start.
    slot->endTime = now + (mode ? mode->time : 0) * kSecondsPerHour;
    pair->endTime = slot->endTime;
    pair->startTime = now;
    if (pair->vexar) {
        pair->vexar->level = answer.norganlv();
        pair->vexar->allLevelExp = answer.norganexp();
        pair->vexar->updateLevelExp(*m_vexarExpConf);
    }
    m_selfModel->orderVexarByPower();
    m_dispatcher->dispatch(EnumEventType::UPDATE_TRAINING);
    if (powerBefore) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, *powerBefore);
    }
}

} // namespace vexar
