// Opens the window BindMobileWnd on SHOW_BINDMOBILE, as the account windows open (openAccountWindow).
#pragma once

#include "platform/container/Command.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowBindMobileCMD : public platform::Command {
public:
    static constexpr const char* VIEW_NAME = "BindMobileWnd";

    void inject(platform::Injector& injector) override;
    void execute(const platform::Event& event) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
