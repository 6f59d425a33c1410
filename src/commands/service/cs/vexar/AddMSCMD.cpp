#include "commands/service/cs/vexar/AddMSCMD.h"

#include "commands/service/cs/egg/OpenEggAckCMD.h"
#include "commands/service/cs/vexar/OrganismTables.h"
#include "configs/AdvanceConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "protocol/vexar.pb.h"

#include <string>

namespace vexar {

void AddMSCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_vexarConf);
    injector.inject(m_vexarExpConf);
    injector.inject(m_advanceConf);
    injector.inject(m_chargeConf);
}

// During an egg opening the sort waits until one reply or none is still expected, so a batch of
// ten is sorted in once its last mechs arrive.
void AddMSCMD::execute(const protocol::Channel2U_AddOrganism& push) {
    PlayerVO& player = *m_selfModel->playerVO;
    const auto tables = organismTables(*m_vexarConf, *m_vexarExpConf, *m_advanceConf, *m_chargeConf);
    auto mech = VexarVO::fromOrganism(push.torganism(), tables, player, VexarVO::EquipLink::FitOnly);
    if (!mech) {
        platform::logWarning("AddMSCMD: mech " + std::to_string(push.torganism().ndbid()) + " of the unknown mech id " +
                             std::to_string(push.torganism().nid()) + " left out");
        return;
    }
    if (mech->bGoldEgg) {
        player.vexarWithGoldVec.push_back(mech);
    }
    player.vexarVec.push_back(std::move(mech));
    if (OpenEggAckCMD::s_count() < 2) {
        m_selfModel->orderVexarByPower();
    }
}

} // namespace vexar
