// The quick registration of a guest account (AUTO_REG, from the login window): asks the
// operator's account service for it with the device's advertising identifier, behind the wait
// window. Only that service acts on it; on every other edition the wait window ends by its own
// time-out.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class PlatformModel;

class AutoRegReqCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<PlatformModel> m_platformModel;
};

} // namespace vexar
