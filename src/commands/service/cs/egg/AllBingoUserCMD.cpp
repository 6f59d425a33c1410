/*
 * Replaces both halves of the reward board in EggModel and raises one event once both are in
 * place. The winners keep the order of the push, because AwardBingoEggCMD later finds a row by its
 * position.
 */
#include "commands/service/cs/egg/AllBingoUserCMD.h"

#include "configs/VexarConfig.h"
#include "enums/EnumEventType.h"
#include "models/EggModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/egg.pb.h"

#include <string>
#include <vector>

namespace vexar {

void AllBingoUserCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_eggModel);
    injector.inject(m_vexarConf);
}

void AllBingoUserCMD::execute(const protocol::Channel2U_AllBingoUser& push) {
    const std::int32_t id = push.nactiveorganid();
    // The sign is tested before the cast, which would turn -1 into 4294967295. A null also
    // overwrites the former target, so the mech of an earlier push does not linger.
    m_eggModel->vexarTarget = id > 0 ? m_vexarConf->getVexar(static_cast<std::uint32_t>(id)) : nullptr;
    if (!m_eggModel->vexarTarget) {
        platform::logWarning("AllBingoUserCMD: the featured mech id " + std::to_string(id) + " is unknown");
    }
    std::vector<EggModel::BingoUser> winners;
    winners.reserve(static_cast<std::size_t>(push.vusers_size()));
    for (const auto& user : push.vusers()) {
        winners.push_back({playerIdOf(user.nuserdbid()), user.strname(), user.ncost(), user.baward()});
    }
    m_eggModel->arrBingo = std::move(winners);
    m_dispatcher->dispatch(EnumEventType::UPDATE_EGGREWARD);
}

} // namespace vexar
