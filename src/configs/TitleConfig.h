// The arena titles with the honour each needs, its salary, price and bonus. Read from
// "titleconf".
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vexar {

class TitleVO;
class VexarConfig;

class TitleConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "titleconf";

    using TitleList = std::vector<std::shared_ptr<TitleVO>>;

    TitleConfig();

    // The title, or null.
    std::shared_ptr<TitleVO> getTitle(std::int32_t id) const;
    // Walking the titles in ascending id order, the last one before the first that needs more
    // honour than given; null when the first already does.
    std::shared_ptr<TitleVO> getTitleByHonor(std::int32_t honor) const;
    // The titles in ascending id order; with onlyGivingVexar only those that give a mech.
    TitleList getTitles(bool onlyGivingVexar = true) const;
    // Every title in table order (the title upgrade list), each id once: a repeated id's later row
    // stands where its first row stood; empty without the table.
    const TitleList& vecTitles() const { return m_vecTitles; }

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;

    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::map<std::int32_t, std::shared_ptr<TitleVO>> m_dict;
    TitleList m_vecTitles;
};

} // namespace vexar
