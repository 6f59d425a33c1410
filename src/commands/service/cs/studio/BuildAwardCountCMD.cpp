/*
 * Overwrites the shared levy counter with the pushed total instead of adding to it, so the same
 * push arriving twice leaves the same count.
 */
#include "commands/service/cs/studio/BuildAwardCountCMD.h"

#include "models/SelfModel.h"
#include "models/vo/CollectVO.h"
#include "platform/container/Injector.h"
#include "protocol/studio.pb.h"

namespace vexar {

void BuildAwardCountCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void BuildAwardCountCMD::execute(const protocol::Channel2U_BuildAwardCount& push) {
    m_selfModel->collectVO->count = push.nawardcount();
}

} // namespace vexar
