// The quick registration of a guest account (AUTO_REG, from the login window): asks the
// operator's account service for it with the device's advertising identifier, behind the wait
// window. On an edition without that service the player is told at once that it is not offered
// (NOT_OPEN), and no wait window shows.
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
