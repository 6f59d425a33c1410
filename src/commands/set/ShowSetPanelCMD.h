// Opens SetWnd on SHOW_SETPANEL, a dialog over the dimmed city, showing the player's account id
// and the running language anew at every opening.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class SelfModel;
class TQViewManager;

class ShowSetPanelCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
