// Opens the formation window on SHOW_FORMATION: the cached window (given its panes on its first
// showing), full screen over the hidden windows below it, on the pane the data names ("-1" keeps
// the pane shown). At the tutorial's technology step it shows the embattle pane, from which the
// tutorial goes on to the technology tab.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>
#include <string>

namespace vexar {

class SelfModel;
class TQViewManager;

class ShowFormationCMD : public platform::TypedCommand<std::string> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::string& pane) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
