// The last step of the start-up chain, run once on INIT_PLATFORM: starts the platform kit the
// platform model chose, which raises SHOW_ZONE when the server selection may begin (at once
// when the edition has no kit).
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class PlatformModel;

class InitPlatformCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<PlatformModel> m_platformModel;
};

} // namespace vexar
