// The answer to a gift claim (4269): a refusal shows the server's error text; a granted claim
// shows the gift's rewards from the table that knows its id, then raises RETURN_GIFT with the id,
// whether or not a table knew it: a level gift its row's gift (one of level 3, 5 or 10 moving the
// tutorial on first), a new-server activity its gold, silver and awards, a top-up reward its
// row's bundle (none for a red packet), each table that knows the id its own popup. A gift no
// table knows is logged once.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_GetGift;
}

namespace vexar {

class LevelItemConfig;
class NewServerActModel;
class PayawardConfig;

class GetGiftAckCommand : public WaitedAnswerCMD<protocol::Channel2U_GetGift> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_GetGift& answer) override;

    std::shared_ptr<NewServerActModel> m_newServerActModel;
    std::shared_ptr<PayawardConfig> m_payawardConfig;
    std::shared_ptr<LevelItemConfig> m_levelItemConfig;
};

} // namespace vexar
