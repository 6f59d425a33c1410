// An owned pilot, or a pilot shown as a reward or flying an enemy unit: the configuration plus
// washed attributes, a pending wash, a fire lock and its talents. Its attributes feed the combat
// power of the mech it flies, and its rating talents that mech's ratings.
#pragma once

#include "models/vo/PilotBaseVO.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class TalentVO;

class PilotVO : public PilotBaseVO {
public:
    // Talent types that raise the three attributes by a share.
    static constexpr std::int32_t TALENT_FIGHT = 1;
    static constexpr std::int32_t TALENT_SHOT = 2;
    static constexpr std::int32_t TALENT_AGILE = 3;

    explicit PilotVO(const PilotBaseVO* config = nullptr);

    // Copies every configuration field; nothing when no configuration is given.
    void clone(const PilotBaseVO* config);

    // The object-pool hook: empties the talents and zeroes id, the wash values, the pending wash
    // and the lock; dbid and the other configuration fields stay.
    void clear();

    // The sum of the effects of the talents of that type; 0 without such talents.
    std::int32_t getTalentForVexar(std::int32_t type) const;
    // 1 plus effect / 10000 for each talent of that type.
    double getTalentPencent(std::int32_t type) const;

    // The attributes with washing and talents, truncated; the pending wash does not count.
    std::int32_t getFight() const;
    std::int32_t getShot() const;
    std::int32_t getAgile() const;

    std::int32_t washFight = 0;
    std::int32_t washShot = 0;
    std::int32_t washAgile = 0;
    // The last wash's result, waiting to be accepted or refused; all 0 when none is pending.
    std::int32_t nprewashfight = 0;
    std::int32_t nprewashshot = 0;
    std::int32_t nprewashagile = 0;
    // The fire lock and its end, as the server sends them.
    std::int32_t lock = 0;
    std::int32_t locktime = 0;
    // 0 for the default pilot and for reward records.
    std::int32_t dbid = 0;
    // Shared rows of the talent table, in the server's order.
    std::vector<std::shared_ptr<TalentVO>> vecTalent;
    // How many, when the record stands for a reward.
    std::int32_t count = 0;

private:
    std::int32_t attribute(std::int32_t base, std::int32_t wash, std::int32_t talentType) const;
};

} // namespace vexar
