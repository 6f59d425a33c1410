// Today's winners pushed by the server ("4493", Channel2U_TodayBingoHello): they fill today's
// prize slots, then UPDATE_LOTTERY_TODAYBINGO. The push leaves the wait window alone.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_TodayBingoHello;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LotteryModel;

class TodayBingoHelloCMD : public MessageCommand<protocol::Channel2U_TodayBingoHello> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_TodayBingoHello& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<LotteryModel> m_lotteryModel;
};

} // namespace vexar
