// The fixture of the troop message tests: the message tests' client over a fake game socket
// (GameServerMessages) hearing the troop events, the alerts' texts and the powers shown, and the
// pushes of owned pairs.
#pragma once

#include "platform/container/Container.h"
#include "support/client/GameServerMessages.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
class PlayerVO;
class SelfModel;
class VexarWithPilotVO;
} // namespace vexar

namespace formationtest {

// A pair of an owned mech of the sample mech table (dbid = pair dbid + 1000 for its mech).
struct Pair {
    std::int32_t dbid = 0;
    std::int32_t mechId = 101;
    std::int32_t pos = 0;
    std::int32_t troop = 0;
    std::int32_t level = 10;
};

class FormationClient : public testsupport::GameServerMessages {
protected:
    void SetUp() override;
    std::vector<std::string> heard() const override;

    // The pairs' mechs, then the pairs in one push.
    void receivePairs(std::initializer_list<Pair> pairs);
    // The pair dbid of each main or help slot, 0 for an empty one.
    std::vector<std::uint32_t> mainTroop() const;
    std::vector<std::uint32_t> helpTroop() const;
    std::shared_ptr<vexar::VexarWithPilotVO> pairOf(std::uint32_t dbid) const;
    const std::vector<std::string>& alerts() const { return m_alerts; }
    // The powers SHOW_ZHANLIEFFECT carried, in order.
    const std::vector<std::int32_t>& powerEffects() const { return m_powers; }

    std::shared_ptr<vexar::SelfModel> selfModel;

private:
    std::vector<std::string> m_alerts;
    std::vector<std::int32_t> m_powers;
};

} // namespace formationtest
