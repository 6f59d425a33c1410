// A draw's answer ("4490", Channel2U_OpenHello): on success the draws left and the drawn number
// (appended to today's numbers), UPDATE_LOTTERY_TODAYREC, and for a lucky award its toast; a
// refusal shows the error and changes nothing.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_OpenHello;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LotteryModel;

class OpenHelloCMD : public MessageCommand<protocol::Channel2U_OpenHello> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_OpenHello& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<LotteryModel> m_lotteryModel;
};

} // namespace vexar
