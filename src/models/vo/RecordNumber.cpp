#include "models/vo/RecordNumber.h"

#include <cmath>

namespace vexar {

std::int32_t RecordNumber::toInt32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double twoTo32 = 4294967296.0;
    double wrapped = std::fmod(std::trunc(value), twoTo32);
    if (wrapped < 0) {
        wrapped += twoTo32;
    }
    // wrapped now lies in [0, 2^32), where the conversion is exact; the conversion to the signed
    // type is modular.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

} // namespace vexar
