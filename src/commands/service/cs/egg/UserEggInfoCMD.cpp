/*
 * Writes each pushed egg record into EggModel under its quality. A quality the push does not name
 * keeps its entry, so a partial push is enough.
 */
#include "commands/service/cs/egg/UserEggInfoCMD.h"

#include "models/EggModel.h"
#include "platform/container/Injector.h"
#include "protocol/egg.pb.h"

namespace vexar {

void UserEggInfoCMD::inject(platform::Injector& injector) { injector.inject(m_eggModel); }

void UserEggInfoCMD::execute(const protocol::Channel2U_UserEggInfo& push) {
    for (const auto& egg : push.veggs()) {
        m_eggModel->dictEgg[egg.nquality()] = EggModel::EggInfo{egg.nquality(), egg.nlastfreetime(), egg.ncount()};
    }
}

} // namespace vexar
