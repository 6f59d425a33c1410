// Opens the lottery window on SHOW_LOTTERY, full screen over the windows below it, filled from the
// lottery's state.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class LotteryModel;
class TQViewManager;

class ShowLotteryCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<LotteryModel> m_lotteryModel;
};

} // namespace vexar
