// Opens yesterday's record on SHOW_LOTTERYLASTRECORD, a dialog over the lottery window, filled
// anew from yesterday's prize slots and the player's id.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class LotteryModel;
class SelfModel;
class TQViewManager;

class ShowLotteryLastRecordCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<LotteryModel> m_lotteryModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
