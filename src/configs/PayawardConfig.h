// The top-up reward table, read from "payawardconf": the first-top-up gift and the tiers of the
// single, daily, timed and total top-ups and of the daily red packet, by gift id and by kind.
// NOTE: reads each tier's kind, gift id and amount so far; the activities add the rewards and
// the time windows.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vexar {

class PayAwardVO;

class PayawardConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "payawardconf";

    using PayAwardList = std::vector<std::shared_ptr<PayAwardVO>>;

    PayawardConfig();

    // The row of the gift id (the later of two with one id), or null.
    std::shared_ptr<PayAwardVO> getPayAwardByID(std::int32_t id) const;
    // A new list of the rows of one kind (an EnumPayAwardType value), in reading order.
    PayAwardList getPayAwardByType(std::int32_t type) const;

private:
    void load() override;
    void enter(std::shared_ptr<PayAwardVO> row);

    std::unordered_map<std::int32_t, std::shared_ptr<PayAwardVO>> m_dict;
    // First-top-up row, then the tiers kind by kind, each kind in file order.
    PayAwardList m_rows;
};

} // namespace vexar
