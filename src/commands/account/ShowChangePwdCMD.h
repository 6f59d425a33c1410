// Opens the window ChangePwdWnd on SHOW_CHANGEPWD, as the account windows open (openAccountWindow).
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowChangePwdCMD : public platform::TypedCommand<platform::NoData> {
public:
    static constexpr const char* VIEW_NAME = "ChangePwdWnd";

    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
