// Opens the egg window on SHOW_EGG, full screen over the hidden windows below: the cached window,
// or a new one that builds its tabs once shown, on the tab the data names (EggWnd's panes; a
// negative one keeps the tab showing, so a new window shows the egg tab).
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>
#include <string>

namespace vexar {

class TQViewManager;

class ShowEggCMD : public platform::TypedCommand<std::string> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::string& pane) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
