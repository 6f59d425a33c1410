// The answer to a reward-board claim ("4441", Channel2U_AwardBingoEgg): closes the wait; a
// success marks the row of its rank taken and refreshes the reward tab, a refusal shows the
// error. A rank that names no row of the board is logged and changes nothing.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AwardBingoEgg;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class EggModel;

class AwardBingoEggCMD : public MessageCommand<protocol::Channel2U_AwardBingoEgg> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AwardBingoEgg& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<EggModel> m_eggModel;
};

} // namespace vexar
