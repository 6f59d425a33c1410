// The mechs: one configuration record per mech kind (stats, growths, skill, advance plan, art
// and attack effects) and the four series lists of the mech book. Read from "vexarresconf" (art
// and effects) and then "vexarconf".
#pragma once

#include "configs/ConfigReader.h"
#include "configs/IdMap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexar {

class AdvancePlanConfig;
class SkillConfig;
class VexarBaseVO;
class VexarVO;

class VexarConfig : public ConfigReader {
public:
    static constexpr const char* ART_LOADER = "vexarresconf";
    static constexpr const char* LOADER = "vexarconf";
    static constexpr std::size_t SERIES_COUNT = 4;

    using SeriesList = std::vector<std::shared_ptr<VexarVO>>;

    VexarConfig();

    // The mech, or null.
    std::shared_ptr<VexarBaseVO> getVexar(std::uint32_t id) const;
    // The mech book's lists of series 1, 2, 3 and 4 or higher: level-0 copies of the mechs,
    // highest quality first, mechs of one quality in table order. Copied at the first call, when
    // the book first opens, rather than at start-up.
    const std::array<SeriesList, SERIES_COUNT>& vecSeries() const;

private:
    // A mech's art base name and the names of its four attack effects.
    struct Art {
        std::string base;
        std::string normal;
        std::string normalHurt;
        std::string skill;
        std::string skillHurt;
    };
    using ArtRows = IdMap<std::uint32_t, Art>;

    void injectTables(platform::Injector& injector) override;
    void load() override;
    ArtRows readArt();
    void setLocations(VexarBaseVO& vexar, const Art& art) const;
    void copySeries() const;

    std::shared_ptr<SkillConfig> m_skillConfig;
    std::shared_ptr<AdvancePlanConfig> m_advancePlanConfig;
    IdMap<std::uint32_t, std::shared_ptr<VexarBaseVO>> m_dict;
    // The mechs of a series, in table order, until the series lists are copied from them.
    std::vector<std::shared_ptr<VexarBaseVO>> m_inBook;
    mutable std::optional<std::array<SeriesList, SERIES_COUNT>> m_vecSeries;
};

} // namespace vexar
