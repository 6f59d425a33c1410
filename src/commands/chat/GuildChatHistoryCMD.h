// Replaces the guild chat list of SelfModel by the history the game server pushes
// (CHANEL2U_NMID_GuildChatAck, Channel2U_GuildChatRec), whole and without a row limit, the last
// record on top; UPDATE_CHAT follows each line. A refused history goes to ERROR_CODE and leaves
// the list as it was.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_GuildChatRec;
}

namespace vexar {

class SelfModel;

class GuildChatHistoryCMD : public MessageCommand<protocol::Channel2U_GuildChatRec> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildChatRec& history) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
