// What the world-boss answers build alike: a boss record (mech and pilot from their tables), the
// next boss, the damage ranking rows with their shares, and the award rows of an amount.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace google::protobuf {
template <typename T> class RepeatedPtrField;
}

namespace protocol {
class msgHurtBossRank;
}

namespace vexar {

class GiftGroupVO;
class PilotConfig;
class RankInfoVO;
class VexarConfig;
class VexarWithPilotVO;

class BossRecords final {
public:
    BossRecords() = delete;

    // A new boss: the mech of the table's id at that level, the pilot of the table's id (empty
    // records for ids the tables lack), the full health given.
    static std::shared_ptr<VexarWithPilotVO> makeBoss(const VexarConfig& vexars, const PilotConfig& pilots,
                                                      std::int32_t organId, std::int32_t pilotId,
                                                      std::int32_t level, std::int32_t maxHP);
    // The rows in the server's order, ranked from 1, each with its damage's share of maxHP. With no
    // health to divide by (no boss, maxHP 0 or below) a row of no damage has share 0 and any other
    // the whole boss, as the own share reads then.
    static std::vector<std::shared_ptr<RankInfoVO>>
    makeRanks(const google::protobuf::RepeatedPtrField<protocol::msgHurtBossRank>& ranks, const VexarWithPilotVO* boss);
    // The share a damage is of the boss (see makeRanks).
    static double shareOf(double hurt, const VexarWithPilotVO* boss);
    // a + b wrapped to 32 bits as the game's integers do, never overflowing.
    static std::int32_t wrappedSum(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    // Appends a row of that kind when the amount is above 0.
    static void appendAmount(GiftGroupVO& group, std::int32_t type, std::int32_t amount);
};

} // namespace vexar
