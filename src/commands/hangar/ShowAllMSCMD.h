// Opens the hangar on SHOW_ALLMS: the cached window (made and given its tabs on its first
// showing), full screen over the hidden windows below it, switched to the pane the request names
// and given the request with the player's record, the bag's fragments and the mech book's lists.
// The mech picker's modes are not built yet; a request for one is logged and opens nothing.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ShowAllMSParam.h"

#include <memory>

namespace vexar {

class PackModel;
class SelfModel;
class TQViewManager;
class VexarConfig;

class ShowAllMSCMD : public platform::TypedCommand<ShowAllMSParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ShowAllMSParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PackModel> m_packModel;
    std::shared_ptr<VexarConfig> m_vexarConf;
};

} // namespace vexar
