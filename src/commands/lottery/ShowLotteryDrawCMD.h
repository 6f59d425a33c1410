// Opens the draw window on SHOW_LOTTERYDRAW, full screen over the lottery window; opening only
// refreshes its texts, so the balls keep the digits of the last reveal.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class LotteryModel;
class TQViewManager;

class ShowLotteryDrawCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<LotteryModel> m_lotteryModel;
};

} // namespace vexar
