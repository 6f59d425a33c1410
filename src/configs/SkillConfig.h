// The mech skills with their levels: the texts, the items that raise each level and the effects
// of each level. Read from "skillconf"; the mech table links each mech to its skill.
#pragma once

#include "configs/ConfigReader.h"
#include "configs/IdMap.h"

#include <cstdint>
#include <memory>

namespace vexar {

class ItemConfig;
class SkillBaseVO;
class SkillLevelVO;
class AttributeName;
class TableRow;

class SkillConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "skillconf";

    using Dict = IdMap<std::uint32_t, std::shared_ptr<SkillBaseVO>>;

    SkillConfig();

    // The skill, or null.
    std::shared_ptr<SkillBaseVO> getSkill(std::uint32_t id) const;
    const Dict& dict() const { return m_dict; }

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;
    void readLevel(SkillLevelVO& level, const TableRow& row, const AttributeName& textAttribute) const;

    std::shared_ptr<ItemConfig> m_itemConfig;
    Dict m_dict;
};

} // namespace vexar
