// Opens the bag window on SHOW_STOREHOUSE (raised once "gnakugroup" has loaded): the cached
// window full screen over the hidden windows below it, given its tabs on its first showing, and
// filled with the bag's stacks without fragments. The tab and page last shown stay.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class PackModel;
class TQViewManager;

class ShowStoreHouseCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<PackModel> m_packModel;
};

} // namespace vexar
