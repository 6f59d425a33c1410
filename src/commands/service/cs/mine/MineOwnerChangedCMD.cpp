/*
 * Passes a mine to its new holder and keeps the player's held marks in step. The grade is settled
 * first, because the counters are looked up by it and a loss has to be booked even when the mine
 * itself is not listed.
 */
#include "commands/service/cs/mine/MineOwnerChangedCMD.h"

#include "commands/service/cs/mine/MineWire.h"
#include "configs/MineConfig.h"
#include "enums/EnumEventType.h"
#include "models/MineModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/MineBattleInfo.h"
#include "models/vo/MineVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/mine.pb.h"

namespace vexar {

void MineOwnerChangedCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mineModel);
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
}

void MineOwnerChangedCMD::execute(const protocol::Channel2U_MineOwnerChg& answer) {
    const auto& owner = answer.tmineowner();
    const std::uint32_t self = m_selfModel->playerVO ? m_selfModel->playerVO->dbID : 0;
    const auto mine = m_mineModel->getMineByDBID(MineWire::idOf(owner.nminedbid()));
    std::int32_t grade = 0;
    // A listed mine knows its grade; for another the table row of its kind supplies it. If neither
    // is found the grade stays 0.
    if (mine) {
        grade = mine->type1;
    } else if (const auto row = m_mineModel->mineConf->getMineByID(owner.nmineid())) {
        grade = row->type1;
    }
    auto* counters = m_mineModel->userMineInfo ? m_mineModel->userMineInfo->counters(grade) : nullptr;
    if (mine) {
        // The false keeps the name the server sent for a mine without a player owner.
        MineWire::applyOwner(*mine, owner, m_pingModel->serverTime(), self, false);
        if (mine->bSelf && counters) {
            counters->bOwned = true;
        }
        m_dispatcher->dispatch(EnumEventType::UPDATE_MINEINFO);
    }
    // Without a player record self is 0, which would equal an old owner of 0; the test for 0 keeps
    // such a change from clearing a mark.
    if (counters && self != 0 && MineWire::idOf(answer.noldowner()) == self) {
        counters->bOwned = false;
    }
}

} // namespace vexar
