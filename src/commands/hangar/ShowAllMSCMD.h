// Opens the hangar or the mech picker on SHOW_ALLMS, as the request's mode says, each the cached
// window full screen over the hidden windows below it. The hangar (given its tabs on its first
// showing) is switched to the pane the request names and given the request with the player's
// record, the bag's fragments and the mech book's lists; the picker gets it with the player's
// record.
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
    void showHangar(ShowAllMSParam& request);

    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PackModel> m_packModel;
    std::shared_ptr<VexarConfig> m_vexarConf;
};

} // namespace vexar
