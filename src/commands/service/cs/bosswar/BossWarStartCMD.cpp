/*
 * Marks the war open before calling startWar, so whatever the model does there already finds the
 * flag set.
 */
#include "commands/service/cs/bosswar/BossWarStartCMD.h"

#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"

namespace vexar {

void BossWarStartCMD::inject(platform::Injector& injector) { injector.inject(m_bossWarModel); }

void BossWarStartCMD::execute() {
    m_bossWarModel->bossWarVO->bopen = true;
    m_bossWarModel->startWar();
}

} // namespace vexar
