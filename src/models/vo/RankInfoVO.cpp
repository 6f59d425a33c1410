/*
 * Copies ranking rows and reads their boss share, testing which type the variant holds.
 */
#include "models/vo/RankInfoVO.h"

namespace vexar {

std::shared_ptr<RankInfoVO> RankInfoVO::clone() const {
    return std::make_shared<RankInfoVO>(*this);
}

double RankInfoVO::hpShare() const {
    const auto* share = std::get_if<double>(&param);
    return share ? *share : 0;
}

} // namespace vexar
