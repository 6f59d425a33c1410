/*
 * Applies a new kind or new double-output windows to a mine the model already lists. The kind's
 * values come from the mine table, the windows from the answer and the time from PingModel. An
 * unlisted mine is skipped without a redraw.
 */
#include "commands/service/cs/mine/MineAttrChangedCMD.h"

#include "commands/service/cs/mine/MineWire.h"
#include "configs/MineConfig.h"
#include "enums/EnumEventType.h"
#include "models/MineModel.h"
#include "models/PingModel.h"
#include "models/vo/MineBattleInfo.h"
#include "models/vo/MineVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/mine.pb.h"

namespace vexar {

void MineAttrChangedCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mineModel);
    injector.inject(m_pingModel);
}

// The player no longer holds a mine of the grade, so a rob there is no longer refused.
void MineAttrChangedCMD::releaseHeldMark(std::int32_t grade) {
    if (auto* counters = m_mineModel->userMineInfo ? m_mineModel->userMineInfo->counters(grade) : nullptr) {
        counters->bOwned = false;
    }
}

void MineAttrChangedCMD::execute(const protocol::Channel2U_MineAttrChg& answer) {
    const auto mine = m_mineModel->getMineByDBID(MineWire::idOf(answer.nminedbid()));
    if (!mine) {
        return;
    }
    const auto row = m_mineModel->mineConf->getMineByID(answer.nmineid());
    if (!row) {
        platform::logWarning("MineAttrChangedCMD: the mine " + std::to_string(mine->dbID) + " turned into the kind " +
                             std::to_string(answer.nmineid()) + ", which the mine table lacks; its kind stays");
    } else if (row->id != mine->id) {
        // Must run before the clone and the reset of bSelf below: the mark belongs to the grade
        // the mine had until now, and the new row may bring another.
        if (mine->bSelf) {
            releaseHeldMark(mine->type1);
        }
        mine->clone(row.get());
        mine->bSelf = false;
        // An owner id of 0 means that no player holds the mine.
        mine->ownerDBID = 0;
        mine->ownerName.clear();
        mine->ownerTime = 0;
    }
    // Stands outside the kind test because the windows can change while the kind stays; an empty
    // list in the answer clears the old ones.
    mine->arrDBEndTime.assign(answer.vdoubleendtime().begin(), answer.vdoubleendtime().end());
    // Needs the windows assigned just above, or the mark would follow the replaced ones.
    mine->bDouble = MineVO::doubleAt(mine->arrDBEndTime, m_pingModel->serverTime());
    m_dispatcher->dispatch(EnumEventType::UPDATE_MINEINFO);
}

} // namespace vexar
