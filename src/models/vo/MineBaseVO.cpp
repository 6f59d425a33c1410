/*
 * Derives a mine's picture, name, product frame, yield and level multiplier from its table values.
 * The name is chosen through picIndex(), so the order of the cases in mineName() has to match that
 * formula, and asking for the name of an unknown size or product also logs the warning. The
 * multiplier comes from a fixed table shared by all mines.
 */
#include "models/vo/MineBaseVO.h"

#include "global/GlobalString.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace vexar {

const std::array<double, 80> MineBaseVO::s_levelParam = [] {
    constexpr std::array<double, 8> runs = {1, 1.25, 1.5, 2, 2.5, 3, 4, 5};
    std::array<double, 80> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Integer division gives each run ten entries: 0 to 9 hold 1, 10 to 19 hold 1.25, 70 to 79
        // hold 5.
        table[i] = runs[i / 10];
    }
    return table;
}();

void MineBaseVO::clone(const MineBaseVO* row) {
    if (!row) {
        return;
    }
    id = row->id;
    type1 = row->type1;
    type2 = row->type2;
    type3 = row->type3;
    maxTime = row->maxTime;
    goldParam = row->goldParam;
    silverParam = row->silverParam;
    yueliParam = row->yueliParam;
}

std::int32_t MineBaseVO::picIndex() const {
    const bool knownSize = type2 == SIZE_LARGE || type2 == SIZE_SMALL;
    const bool knownProduct = type3 >= PRODUCT_GOLD && type3 <= PRODUCT_YUELI;
    if (!knownSize || !knownProduct) {
        platform::logWarning("MineBaseVO: the mine " + std::to_string(id) + " of size " + std::to_string(type2) +
                             " and product " + std::to_string(type3) + " has no picture");
        return -1;
    }
    // Small mines take 0 to 2 and large ones 3 to 5: a large silver mine gives (2 - 1) * 3 + 2 - 1
    // = 4.
    return (2 - type2) * 3 + type3 - 1;
}

std::string MineBaseVO::mineName() const {
    switch (picIndex()) {
    case 0:
        return GlobalString::NORMAL_GOLD_MINE;
    case 1:
        return GlobalString::NORMAL_SILVER_MINE;
    case 2:
        return GlobalString::NORMAL_YUELI_MINE;
    case 3:
        return GlobalString::SUPRE_GOLD_MINE;
    case 4:
        return GlobalString::SUPRE_SILVER_MINE;
    case 5:
        return GlobalString::SUPRE_YUELI_MINE;
    default:
        return {};
    }
}

std::int32_t MineBaseVO::productFrame() const {
    return type3 >= PRODUCT_GOLD && type3 <= PRODUCT_YUELI ? type3 - 1 : 0;
}

double MineBaseVO::yieldPerMinute() const {
    switch (type3) {
    case PRODUCT_GOLD:
        return goldParam;
    case PRODUCT_SILVER:
        return silverParam;
    case PRODUCT_YUELI:
        return yueliParam;
    default:
        return 0;
    }
}

double MineBaseVO::levelParam(std::int32_t level) {
    // Widened before the subtraction so that a very low level cannot overflow. Levels up to 21 use
    // the first entry and levels from 100 the last; level 35 gives index 14, so 1.25.
    const std::int64_t index = std::clamp<std::int64_t>(std::int64_t{level} - 21, 0, 79);
    return s_levelParam[static_cast<std::size_t>(index)];
}

} // namespace vexar
