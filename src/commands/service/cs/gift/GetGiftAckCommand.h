// The answer to a gift claim (4269): a refusal shows the server's error text; a granted claim
// shows the gift's rewards from the table that knows its id, then raises RETURN_GIFT with the id,
// whether or not a table knew it. A red packet's claim shows no rewards.
// A level gift of level 3, 5 or 10 moves the tutorial on first.
// NOTE: the new-server activities are asked between the level gifts and the top-up reward table
// once their rewards are read there.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_GetGift;
}

namespace vexar {

class LevelItemConfig;
class PayawardConfig;

class GetGiftAckCommand : public MessageCommand<protocol::Channel2U_GetGift> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GetGift& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<PayawardConfig> m_payawardConfig;
    std::shared_ptr<LevelItemConfig> m_levelItemConfig;
};

} // namespace vexar
