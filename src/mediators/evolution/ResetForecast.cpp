/*
 * Adds up the silver and the returned item over the advance steps a mech has taken, then turns
 * those sums and its experience into what a reset gives back. The rates are read beforehand by
 * ratesOf and kept by value, while the three tables are held by reference and must outlive the
 * forecast.
 */
#include "mediators/evolution/ResetForecast.h"

#include "configs/AdvanceConfig.h"
#include "configs/CostConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/CostVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/num/Number.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr std::uint32_t kGradeS = 4;

std::int32_t countOf(const CostConfig& costs, const char* id) {
    const auto row = costs.getCostByID(id);
    return row ? row->count : 0;
}

// The share, in doubles and truncated toward zero.
std::int32_t percentOf(double amount, std::int32_t percent) {
    // With an amount of 1999 and 50 percent this is 999.5, which gives 999.
    return platform::num::toInt32(amount * (percent / 100.0));
}

} // namespace

ResetForecast::Rates ResetForecast::ratesOf(const CostConfig& costs) {
    return {countOf(costs, "RESETMS_RETURNSILVER"), countOf(costs, "RESETMS_RETURNITEM"),
            countOf(costs, "RESETMS_RETURNEXP"), countOf(costs, "RESET_S"), countOf(costs, "RESET_SS")};
}

ResetForecast::ResetForecast(Rates rates, const AdvanceConfig& advances, const VexarConfig& vexars,
                             const VexarExpConfig& exps)
    : m_rates(rates), m_advances(advances), m_vexars(vexars), m_exps(exps) {}

// NOTE: only the first entry of the returned item counts in each advance step.
ResetReturnVO ResetForecast::of(const VexarVO& mech) const {
    const auto quality = static_cast<std::int32_t>(mech.quality);
    ResetReturnVO result;
    double silverSpent = 0;
    double itemsSpent = 0;
    for (std::int32_t level = 1; level <= mech.plusLv; ++level) {
        const auto step = m_advances.getAdvanceByLv(quality, level);
        // A level without a row in the advance table adds nothing, and the sum goes on with the
        // next level.
        if (!step) {
            continue;
        }
        silverSpent += step->costSilver;
        const auto item = std::find_if(step->vecMaterial.begin(), step->vecMaterial.end(),
                                       [](const auto& material) { return material && material->id == RETURN_ITEM; });
        if (item != step->vecMaterial.end()) {
            itemsSpent += (*item)->count;
            // The last step that consumed the item sets the icon.
            result.itemurl = (*item)->url;
        }
    }
    const double experience = mech.allLevelExp;
    // Experience counts as silver one for one, on top of the silver the steps cost, before the
    // percentage is taken.
    result.silver = percentOf(silverSpent + experience, m_rates.silver);
    result.itemcount = percentOf(itemsSpent, m_rates.item);
    const bool gradeS = mech.quality == kGradeS;
    // Every quality other than grade S takes the SS price here and the SS experience mech below.
    result.gold = gradeS ? m_rates.goldS : m_rates.goldSS;
    const auto expMech = m_vexars.getVexar(gradeS ? EXP_MECH_S : EXP_MECH_SS);
    result.msurl = expMech ? expMech->urlSmallIcon : std::string();
    // The experience mech already has its base experience, so that comes off the share: 10000 at
    // 80 percent with a base of 500 carries 7500. A share below the base is raised to 0 before the
    // level lookup.
    const double carried = experience * (m_rates.exp / 100.0) - (expMech ? expMech->baseExp : 0);
    result.mslevel = m_exps.getMaxLevel(std::max(0, platform::num::toInt32(carried)), quality);
    return result;
}

} // namespace vexar
