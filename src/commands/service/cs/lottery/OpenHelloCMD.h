// A draw's answer ("4490", Channel2U_OpenHello): on success the draws left and the drawn number
// (appended to today's numbers), UPDATE_LOTTERY_TODAYREC, and for a lucky award its toast; a
// refusal shows the error and changes nothing.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_OpenHello;
}

namespace vexar {

class LotteryModel;

class OpenHelloCMD : public WaitedAnswerCMD<protocol::Channel2U_OpenHello> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_OpenHello& answer) override;

    std::shared_ptr<LotteryModel> m_lotteryModel;
};

} // namespace vexar
