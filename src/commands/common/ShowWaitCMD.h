// Shows the wait window (SHOW_WAIT, raised by a request before it is sent): the cached window, made
// when absent, goes to the mask layer with the ordinary add, which starts its watchdog; a window
// already on the display tree is only made visible, so the watchdog of its first show runs on.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowWaitCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
