// The fixture of the guild-war lobby tests: the guild tests' whole client over the sample tables
// and layouts, talking to a scripted game server on loopback, with the player a member of the
// sample guild 7 and the guild home entered; the war's events are noted in order, and the war
// layouts are loaded as the guild window's ship button loads them.
#pragma once

#include "support/client/GuildClient.h"

#include "platform/signal/Connection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace protocol {
class Channel2U_GuildWarRec;
}

namespace vexar {
class GuildWarModel;
class GuildWarVO;
} // namespace vexar

namespace warlobbytest {

class WarLobbyClient : public guildtest::GuildClient {
protected:
    void SetUp() override;

    // The war events raised since the last call, in order.
    std::vector<std::string> warEvents();
    // "guildwargroup" loads, then the lobby opens as the ship button opens it.
    void openLobby();
    // A bracket answer of the guilds (ids and names) and matches (round, a, b, time, winner).
    struct Match {
        std::int32_t round;
        std::int32_t a;
        std::int32_t b;
        std::int32_t time;
        std::int32_t winner;
    };
    static protocol::Channel2U_GuildWarRec bracket(std::int32_t guilds, const std::vector<Match>& matches);
    vexar::GuildWarVO& war() const;

    std::shared_ptr<vexar::GuildWarModel> warModel;

private:
    std::vector<std::string> m_warEvents;
    platform::ConnectionBag m_listening;
};

} // namespace warlobbytest
