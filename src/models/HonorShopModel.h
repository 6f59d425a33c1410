// The honour shop's entries with the player's buy counts, in table order; empty until the
// server's first buy-count list. NOTE: holds only the entries so far; the honour shop adds
// filling them from its table and the server's lists.
#pragma once

#include "platform/container/Bean.h"

#include <memory>
#include <vector>

namespace vexar {

class HonorShopVO;

class HonorShopModel : public platform::Bean {
public:
    std::vector<std::shared_ptr<HonorShopVO>> data;
};

} // namespace vexar
