/*
 * Builds the model's mine list of one grade from the server's owner records and then shows the
 * map. The list is filled apart and moved into the model in one step, so the old one stands until
 * the new one is complete. EnterMineReqCMD later reuses a non-empty list without asking again.
 */
#include "commands/service/cs/mine/EnterMineAckCMD.h"

#include "commands/service/cs/mine/MineWire.h"
#include "configs/MineConfig.h"
#include "enums/EnumEventType.h"
#include "models/MineModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/MineVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/mine.pb.h"

namespace vexar {

void EnterMineAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mineModel);
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
}

void EnterMineAckCMD::execute(const protocol::Channel2U_MineOwnerInfo& answer) {
    // Comes before the grade check, so a skipped answer still removes the wait window.
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    const std::int32_t grade = answer.nminequality();
    if (!MineModel::validGrade(grade, "EnterMineAckCMD")) {
        return;
    }
    // One clock reading serves the whole list, so holding times and double marks refer to the same
    // moment.
    const double now = m_pingModel->serverTime();
    // 0 stands for no player record; applyOwner then marks no mine as the player's own.
    const std::uint32_t self = m_selfModel->playerVO ? m_selfModel->playerVO->dbID : 0;
    MineModel::MineList list;
    list.reserve(static_cast<std::size_t>(answer.vmineowners_size()));
    for (const auto& owner : answer.vmineowners()) {
        const auto row = m_mineModel->mineConf->getMineByID(owner.nmineid());
        if (!row) {
            platform::logWarning("EnterMineAckCMD: the mine " + std::to_string(MineWire::idOf(owner.nminedbid())) +
                                 " is of the kind " + std::to_string(owner.nmineid()) +
                                 ", which the mine table lacks; shown without a picture or yield");
        }
        auto mine = std::make_shared<MineVO>(row.get());
        mine->dbID = MineWire::idOf(owner.nminedbid());
        MineWire::applyOwner(*mine, owner, now, self, true);
        list.push_back(std::move(mine));
    }
    // Grades count from 1 and the array from 0, so grade 2 goes to vecMine[1]; validGrade above
    // keeps the index in range.
    m_mineModel->vecMine[static_cast<std::size_t>(grade - 1)] = std::move(list);
    MineWire::openMineMap(*m_dispatcher);
}

} // namespace vexar
