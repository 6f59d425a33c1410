// Runs on OPEN_URL (data: the address as text), raised by the OK of the top-up notice while
// payments inside the client are off: opens the address in the system browser and leaves the
// game as it was. The runtime opens only plain http and https addresses.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>
#include <string>

namespace platform {
class AppRuntime;
}

namespace vexar {

class OpenUrlCMD : public platform::TypedCommand<std::string> {
public:
    // The runtime is filed as platform::AppRuntime.
    void inject(platform::Injector& injector) override;
    void execute(const std::string& url) override;

private:
    std::shared_ptr<platform::AppRuntime> m_runtime;
};

} // namespace vexar
