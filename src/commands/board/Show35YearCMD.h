// Opens the announcement board on SHOW_35YEAR, full screen over the windows below: the cached
// board, or a new one filled from AnnounceConfig. A board without pages opens nothing.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class AnnounceConfig;
class TQViewManager;

class Show35YearCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<AnnounceConfig> m_announceConfig;
};

} // namespace vexar
