// Opens the mine map on SHOW_MINE: the cached window full screen over the hidden windows below it
// (given its tab on its first showing), on the page of the mine last robbed when there is one
// (which is then forgotten), filled from the mine model.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class MineModel;
class TQViewManager;

class ShowMineCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<MineModel> m_mineModel;
};

} // namespace vexar
