// The one place where the game records turn a double into an integer, with the runtime's int()
// rule, so no record casts a double directly.
// NOTE: stands in for the platform's number conversions until they land; then this forwards to
// them or goes.
#pragma once

#include <cstdint>

namespace vexar {

class RecordNumber final {
public:
    RecordNumber() = delete;

    // NaN and infinities give 0; otherwise the value is truncated toward zero and wrapped to 32
    // bits, so 2147483648 gives -2147483648.
    static std::int32_t toInt32(double value);
};

} // namespace vexar
