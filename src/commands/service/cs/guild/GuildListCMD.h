// One piece of the guild list ("4293", Channel2U_AllGuildlist): the guilds join the list being
// gathered (the model's listGathering), numbered in order; the piece that finishes the list makes
// it the model's list and its copy by war score, and marks the guilds applied to.
// UPDATE_GUILDLIST follows every piece.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AllGuildlist;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class GuildListCMD : public MessageCommand<protocol::Channel2U_AllGuildlist> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AllGuildlist& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
