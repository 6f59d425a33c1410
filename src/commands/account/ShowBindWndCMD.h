// Opens the window BindWnd on SHOW_BIND, as the account windows open (openAccountWindow).
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowBindWndCMD : public platform::TypedCommand<platform::NoData> {
public:
    static constexpr const char* VIEW_NAME = "BindWnd";

    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
