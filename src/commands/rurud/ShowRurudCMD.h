// Opens the mech detail window on SHOW_RURUD: the cached window (made and given its tabs on its
// first showing), full screen over the hidden windows below it, switched to the pane the request
// names and showing the request's mech where it stands in the player's list now.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/RurudParam.h"

#include <memory>

namespace vexar {

class SelfModel;
class TQViewManager;

class ShowRurudCMD : public platform::TypedCommand<RurudParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const RurudParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
