// Opens the server selection on SHOW_SELSERVER: a new window over everything else on the
// user-interface layer, showing the login model's zone (its first zone when none is chosen yet,
// which then becomes the model's) and its zones; then it starts the platform kit's login. On
// "xiaomi" the kit first hears the zone chosen so far.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class LoginModel;
class PlatformModel;
class TQViewManager;

class ShowSelServeCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
