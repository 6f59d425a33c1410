// Opens the window BindMobileWnd on SHOW_BINDMOBILE, as the account windows open (openAccountWindow).
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowBindMobileCMD : public platform::TypedCommand<platform::NoData> {
public:
    static constexpr const char* VIEW_NAME = "BindMobileWnd";

    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
