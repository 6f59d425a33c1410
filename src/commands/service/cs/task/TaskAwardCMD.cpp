/*
 * Retires the claimed task in the model, tells the listeners, then builds a gift group from the
 * amounts of the task's table row. The row is read from TaskConfig and not from the model, so the
 * award can still be found once the task has been removed.
 */
#include "commands/service/cs/task/TaskAwardCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "configs/TaskConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGiftType.h"
#include "global/GlobalString.h"
#include "models/TaskModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/TaskVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/task.pb.h"
#include "uis/common/ViewGiftParam.h"

#include <string>

namespace vexar {
namespace {

// Leaves out zero and negative amounts. A row with addEnergy 0, addExp 50, addGold 0 and addSilver
// 200 gives two items, EXP 50 and then SILVER 200.
void addAmount(GiftGroupVO& gift, std::int32_t type, std::int32_t amount) {
    if (amount <= 0) {
        return;
    }
    auto reward = std::make_shared<GiftItemVO>();
    reward->type = type;
    reward->count = amount;
    gift.vecGift.push_back(std::move(reward));
}

} // namespace

void TaskAwardCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_taskConfig);
    injector.inject(m_taskModel);
}

void TaskAwardCMD::answered(const protocol::Channel2U_TaskAward& message) {
    const std::int32_t id = message.ntaskid();
    m_taskModel->removeTask(id);
    // The lookup follows the removal, so listeners get what the model holds under this id
    // afterwards.
    m_dispatcher->dispatch(EnumEventType::UPDATE_TASK, m_taskModel->getTask(id));
    // The award shown is the table's; the server's amounts arrive with its own pushes.
    const auto row = m_taskConfig->getTaskByID(id);
    if (!row) {
        platform::logWarning("TaskAwardCMD: the claimed task " + std::to_string(id) +
                             " is not in the task table; no award to show");
        return;
    }
    // A row without a positive amount still reaches the dispatch below, with no item added to the
    // group.
    auto gift = std::make_shared<GiftGroupVO>();
    addAmount(*gift, EnumGiftType::ENERGY, row->addEnergy);
    addAmount(*gift, EnumGiftType::EXP, row->addExp);
    addAmount(*gift, EnumGiftType::GOLD, row->addGold);
    addAmount(*gift, EnumGiftType::SILVER, row->addSilver);
    m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(gift, TextKey::GOODS_SHOW));
}

} // namespace vexar
