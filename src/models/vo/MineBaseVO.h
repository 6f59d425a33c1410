// One row of the mine table "mineconf": a mine's grade, size, product and yields per minute, and
// the rules drawn from them alone (the mine's picture, its name, the viewer's level multiplier).
// MineVO extends it with the mine's holder on the map.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vexar {

class MineBaseVO {
public:
    static constexpr std::int32_t SIZE_LARGE = 1;
    static constexpr std::int32_t SIZE_SMALL = 2;
    static constexpr std::int32_t PRODUCT_GOLD = 1;
    static constexpr std::int32_t PRODUCT_SILVER = 2;
    static constexpr std::int32_t PRODUCT_YUELI = 3;
    static constexpr std::int32_t PICTURE_COUNT = 6;
    // The level multipliers by viewer level − 21: eight runs of ten.
    static const std::array<double, 80> s_levelParam;

    virtual ~MineBaseVO() = default;

    // Takes the table values of the row; no row changes nothing.
    void clone(const MineBaseVO* row);

    // (2 − type2) × 3 + type3 − 1: 0 to 5 for a known size and product, −1 (logged) otherwise.
    std::int32_t picIndex() const;
    // The mine's name by its picture; empty for a picture outside 0..5.
    std::string mineName() const;
    // The clip frame of the product (type3 − 1), 0 for a product outside 1..3.
    std::int32_t productFrame() const;
    // The yield per minute of the mine's own product; 0 for a product outside 1..3.
    double yieldPerMinute() const;
    bool isGold() const { return type3 == PRODUCT_GOLD; }

    // The multiplier of a viewer of that level; gold mines use none of it.
    static double levelParam(std::int32_t level);

    std::int32_t id = 0;
    // The grade: 1 or 2.
    std::int32_t type1 = 0;
    // The size: 1 large, 2 small.
    std::int32_t type2 = 0;
    // The product: 1 gold, 2 silver, 3 wisdom.
    std::int32_t type3 = 0;
    std::int32_t maxTime = 0;
    double goldParam = 0;
    double silverParam = 0;
    double yueliParam = 0;
};

} // namespace vexar
