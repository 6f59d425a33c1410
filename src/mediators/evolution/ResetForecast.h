// The reset pane's forecast of what resetting a mech returns: the silver and the returned item
// from the advance steps it took and its experience, the gold price of its grade, and the level
// the experience mech of its grade reaches. The percentages and prices come from the price table.
#pragma once

#include "models/vo/ResetReturnVO.h"

#include <cstdint>
#include <memory>

namespace vexar {

class AdvanceConfig;
class CostConfig;
class VexarConfig;
class VexarExpConfig;
class VexarVO;

class ResetForecast {
public:
    // The item an advance consumes of which a reset gives a share back.
    static constexpr std::int32_t RETURN_ITEM = 3511;
    // The experience mechs a reset of grade S and of grade SS returns.
    static constexpr std::uint32_t EXP_MECH_S = 77;
    static constexpr std::uint32_t EXP_MECH_SS = 78;

    // Percentages of the silver, the item and the experience returned, and the gold prices of a
    // grade S and a grade SS reset.
    struct Rates {
        std::int32_t silver = 0;
        std::int32_t item = 0;
        std::int32_t exp = 0;
        std::int32_t goldS = 0;
        std::int32_t goldSS = 0;
    };
    // From the price rows "RESETMS_RETURNSILVER", "RESETMS_RETURNITEM", "RESETMS_RETURNEXP",
    // "RESET_S" and "RESET_SS"; a missing row counts 0.
    static Rates ratesOf(const CostConfig& costs);

    ResetForecast(Rates rates, const AdvanceConfig& advances, const VexarConfig& vexars, const VexarExpConfig& exps);

    ResetReturnVO of(const VexarVO& mech) const;

private:
    Rates m_rates;
    const AdvanceConfig& m_advances;
    const VexarConfig& m_vexars;
    const VexarExpConfig& m_exps;
};

} // namespace vexar
