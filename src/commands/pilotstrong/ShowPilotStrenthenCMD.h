// Opens the pilot strengthening window on SHOW_PILOTSTRENGTHEN: the cached window (made and
// given its panes on its first showing), full screen over the hidden windows below it, on the
// pane asked for, showing the player's pilots from the one asked for (the first without one).
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ShowPilotStrengthenParam.h"

#include <memory>

namespace vexar {

class SelfModel;
class TQViewManager;

class ShowPilotStrenthenCMD : public platform::TypedCommand<ShowPilotStrengthenParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ShowPilotStrengthenParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
