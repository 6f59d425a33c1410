// What a request to exchange for a shop's article carries: the article's configuration id and
// how many.
#pragma once

#include <cstdint>

namespace vexar {

struct ExchangeItemParam {
    std::int32_t id = 0;
    std::int32_t num = 0;
};

} // namespace vexar
