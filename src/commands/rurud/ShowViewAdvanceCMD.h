// Opens the advance preview on SHOW_VIEWADVANCE: the cached popup over the windows below it, filled with
// the event's mech.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class TQViewManager;
class VexarVO;

class ShowViewAdvanceCMD : public platform::TypedCommand<std::shared_ptr<VexarVO>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<VexarVO>& mech) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
