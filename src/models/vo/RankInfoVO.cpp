#include "models/vo/RankInfoVO.h"

namespace vexar {

std::shared_ptr<RankInfoVO> RankInfoVO::clone() const {
    return std::make_shared<RankInfoVO>(*this);
}

} // namespace vexar
