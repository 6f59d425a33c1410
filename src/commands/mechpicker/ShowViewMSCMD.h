// Opens the mech preview on SHOW_VIEWMS: the cached popup, modal over the dimmed windows below
// it, given the request with the player's record.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ViewMSParam.h"

#include <memory>

namespace vexar {

class SelfModel;
class TQViewManager;

class ShowViewMSCMD : public platform::TypedCommand<ViewMSParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ViewMSParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
