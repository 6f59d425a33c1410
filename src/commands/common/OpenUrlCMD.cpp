#include "commands/common/OpenUrlCMD.h"

#include "platform/app/AppRuntime.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"

#include <string>

namespace vexar {

void OpenUrlCMD::inject(platform::Injector& injector) {
    injector.inject(m_runtime);
}

void OpenUrlCMD::execute(const platform::Event& event) {
    const auto* url = event.dataAs<std::string>();
    if (url == nullptr) {
        platform::logWarning("OPEN_URL without an address as text; nothing is opened");
        return;
    }
    m_runtime->openUrl(*url);
}

} // namespace vexar
