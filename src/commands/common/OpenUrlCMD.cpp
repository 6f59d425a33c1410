/*
 * Hands the event's address unchanged to the platform runtime, which inject must have set before
 * execute runs.
 */
#include "commands/common/OpenUrlCMD.h"

#include "platform/app/AppRuntime.h"
#include "platform/container/Injector.h"

#include <string>

namespace vexar {

void OpenUrlCMD::inject(platform::Injector& injector) {
    injector.inject(m_runtime);
}

void OpenUrlCMD::execute(const std::string& url) {
    m_runtime->openUrl(url);
}

} // namespace vexar
