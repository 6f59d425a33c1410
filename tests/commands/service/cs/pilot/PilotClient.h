// The fixture of the pilot tests: the message tests' client over a fake game socket
// (GameServerMessages) hearing the pilot events, the alerts it showed, and builders of pilot
// records.
#pragma once

#include "platform/container/Container.h"
#include "support/client/GameServerMessages.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace protocol {
class msgPilot;
}

namespace vexar {
class PilotVO;
class PlayerVO;
class SelfModel;
class VexarWithPilotVO;
} // namespace vexar

namespace pilottest {

// An owned pilot of the sample pilot table.
struct Pilot {
    std::int32_t dbid = 0;
    std::int32_t id = 1001;
    std::int32_t wash = 0;
    std::vector<std::int32_t> talents = {};
    std::int32_t pendingWash = 0;
    std::int32_t lock = 0;
    std::uint32_t lockEnd = 0;
};

void fill(protocol::msgPilot& record, const Pilot& pilot);

class PilotClient : public testsupport::GameServerMessages {
protected:
    void SetUp() override;

    // One part of the roster.
    void receiveRoster(std::initializer_list<Pilot> pilots, std::int32_t finished);

    // The database ids of the player's pilots, in list order.
    std::vector<std::int32_t> pilotIds() const;
    // A pair of the player's holding the mech and the pilot, optionally placed in a troop.
    std::shared_ptr<vexar::VexarWithPilotVO> pair(std::uint32_t dbid, std::uint32_t mechDbid, std::int32_t pilotDbid,
                                                  std::int32_t troopId = 0, std::int32_t pos = 0);
    // The texts of the alerts shown since the start, in order.
    const std::vector<std::string>& alerts() const { return m_alerts; }

    std::vector<std::string> heard() const override;

    std::shared_ptr<vexar::SelfModel> selfModel;

private:
    std::vector<std::string> m_alerts;
};

} // namespace pilottest
