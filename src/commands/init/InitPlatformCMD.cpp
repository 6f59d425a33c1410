/*
 * Hands over to the platform model's init(), which needs the model already added by the
 * INIT_MODELS step.
 */
#include "commands/init/InitPlatformCMD.h"

#include "models/PlatformModel.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"

namespace vexar {

void InitPlatformCMD::inject(platform::Injector& injector) {
    injector.inject(m_platformModel);
}

void InitPlatformCMD::execute() {
    platform::logInfo("initplatformcmd");
    m_platformModel->init();
}

} // namespace vexar
