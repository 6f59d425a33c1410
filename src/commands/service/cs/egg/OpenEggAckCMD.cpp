/*
 * Gathers the replies of one egg opening into a single result. OpenEggReqCMD empties the batch and
 * sets the count; each reply then lowers the count, and collect adds its mech, if it brings a
 * usable one. Count and batch are function-local statics, so they are shared by all instances of
 * the command and by the request.
 */
#include "commands/service/cs/egg/OpenEggAckCMD.h"

#include "commands/service/cs/vexar/OrganismTables.h"
#include "configs/AdvanceConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/NewLoginHooks.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/egg.pb.h"
#include "uis/egg/EggResultParam.h"

#include <string>

namespace vexar {

std::int32_t& OpenEggAckCMD::s_count() {
    static std::int32_t count = 0;
    // The static initialiser registers the reset hook once, on the first call; until then there is
    // no count to reset.
    [[maybe_unused]] static const bool hooked = NewLoginHooks::add("OpenEggAckCMD.s_count", [] { count = 0; });
    return count;
}

std::vector<std::shared_ptr<VexarVO>>& OpenEggAckCMD::s_vecVexar() {
    static std::vector<std::shared_ptr<VexarVO>> collected;
    [[maybe_unused]] static const bool hooked =
        NewLoginHooks::add("OpenEggAckCMD.s_vecVexar", [] { collected.clear(); });
    return collected;
}

void OpenEggAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_vexarConf);
    injector.inject(m_vexarExpConf);
    injector.inject(m_advanceConf);
    injector.inject(m_chargeConf);
}

void OpenEggAckCMD::execute(const protocol::Channel2U_OpenUserEgg& reply) {
    std::int32_t& count = s_count();
    // Lowered before the reply is examined, so a refusal counts as well and cannot leave the wait
    // open. After a request for ten, the replies leave 9, 8 and so on down to 0.
    --count;
    // Only an exact zero ends the opening: a reply that comes with nothing pending takes the count
    // to -1 and closes no wait.
    if (count == 0) {
        m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    }
    // Runs before the batch is tested, so the last reply's own mech is part of the result.
    collect(reply);
    // The batch shows what arrived, whatever the last reply held.
    auto& collected = s_vecVexar();
    // If every reply was refused the batch is empty, and neither the window nor the guide step is
    // raised.
    if (count == 0 && !collected.empty()) {
        m_dispatcher->dispatch(EnumEventType::SHOW_EGGRESULT,
                               EggResultParam{reply.nquality(), reply.ncost() == 0, collected});
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    }
}

void OpenEggAckCMD::collect(const protocol::Channel2U_OpenUserEgg& reply) {
    if (reply.eret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, reply.eret());
        return;
    }
    if (!reply.has_torganism()) {
        platform::logWarning("OpenEggAckCMD: a reply of quality " + std::to_string(reply.nquality()) +
                             " without its mech");
        return;
    }
    // The reply's mech is new: it wears nothing yet and has no charge slots.
    protocol::msgOrganism organism = reply.torganism();
    organism.clear_vcomponents();
    organism.clear_vslot();
    const auto tables = organismTables(*m_vexarConf, *m_vexarExpConf, *m_advanceConf, *m_chargeConf);
    auto mech = VexarVO::fromOrganism(organism, tables, *m_selfModel->playerVO, VexarVO::EquipLink::FitOnly);
    if (!mech) {
        platform::logWarning("OpenEggAckCMD: the hatched mech " + std::to_string(organism.ndbid()) +
                             " names the unknown mech id " + std::to_string(organism.nid()));
        return;
    }
    s_vecVexar().push_back(std::move(mech));
}

} // namespace vexar
