// Opens today's winners on SHOW_LOTTERYTODAYRECORD: a new dialog at every opening over the lottery
// window, filled from today's prize slots.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class LotteryModel;
class TQViewManager;

class ShowLotteryTodayRecordCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<LotteryModel> m_lotteryModel;
};

} // namespace vexar
