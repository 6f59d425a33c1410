// The market's rows, read from "shopconf", which carry the player's state of each offer while
// the program runs: goods held, VIP packs bought, purchases of limited offers. NOTE: reads the
// rows' numbers so far; the market adds the goods and the limited shop's dates.
#pragma once

#include "configs/ConfigReader.h"

#include <memory>
#include <vector>

namespace vexar {

class ShopVO;

class ShopConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "shopconf";

    using ShopList = std::vector<std::shared_ptr<ShopVO>>;

    ShopConfig();

    // The rows in file order, the same records for the whole run; callers change their state in
    // place.
    const ShopList& vec() const { return m_vec; }

    // The daily reset: rows with a daily limit count no purchase any more; rows with only a total
    // limit keep their count.
    void resetDailyCount();

private:
    void load() override;

    ShopList m_vec;
};

} // namespace vexar
