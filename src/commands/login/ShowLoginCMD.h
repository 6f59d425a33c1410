// Opens the login window on SHOW_LOGIN: the login model takes the remembered account (the name
// from the local store, or in store review from the launcher's info record, and the secrets
// from the protected store), and a new window with that name goes over the user-interface
// layer as a modal window, the windows below staying visible behind the dim layer.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class LoginModel;
class TQViewManager;

class ShowLoginCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
