// The lottery information ("4488", Channel2U_HelloInfo): the draws left, today's numbers and
// top-award bonus, yesterday's biggest number and the winners of yesterday and of today fill the
// lottery record; UPDATE_LOTTERY follows. With nflag 1 today's winners that the answer named are
// blanked again once the windows have heard it.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_HelloInfo;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LotteryModel;

class HelloInfoCMD : public MessageCommand<protocol::Channel2U_HelloInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_HelloInfo& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<LotteryModel> m_lotteryModel;
};

} // namespace vexar
