// The strengthening prices: a base price by level ("strongconf") and a whole-number magnifier by
// equipment kind and quality ("strongMagconf"). The equipment firm shows one level's price, the
// auto-strengthen rows each step's, and the detail popup adds a tenth of the steps taken to a
// piece's sale price.
#pragma once

#include "configs/ConfigReader.h"
#include "enums/EnumEquip.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vexar {

class StrongVO;

class StrongConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "strongconf";
    static constexpr const char* MAG_LOADER = "strongMagconf";
    // Magnifiers read from a kind's row: those of qualities 1 to 5.
    static constexpr std::size_t QUALITY_COUNT = 5;

    StrongConfig();

    // The silver of strengthening a piece of that kind (EnumEquip 0 to 4) and quality (1 to 5)
    // from the stored level to the next: costSilver of the row for level + 1 times the
    // magnifier. 0 without that row (any level from the last row on); NaN for a kind or quality
    // without a magnifier, which the callers' cut to an integer turns into 0.
    double getCostSilver(std::int32_t level, std::int32_t kind, std::int32_t quality) const;
    // The highest level the table has a row for, 0 for an empty table: no step from this level
    // on has a price, so a sum over a piece's steps can stop there whatever level it names.
    std::int32_t lastLevel() const { return m_lastLevel; }

private:
    void load() override;
    void loadMagnifiers();

    std::unordered_map<std::int32_t, std::shared_ptr<StrongVO>> m_levels;
    std::int32_t m_lastLevel = 0;
    // By kind; empty for a kind without a row, else QUALITY_COUNT entries.
    std::array<std::vector<std::int32_t>, EnumEquip::SLOT_COUNT> m_magnifiers{};
};

} // namespace vexar
