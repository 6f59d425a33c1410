#include "configs/SkillConfig.h"

#include "configs/ItemConfig.h"
#include "configs/TableRow.h"
#include "global/GlobalFunction.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/SkillLevelEffectVO.h"
#include "models/vo/SkillLevelVO.h"
#include "platform/container/Injector.h"

namespace vexar {

SkillConfig::SkillConfig() : ConfigReader("SkillConfig") {}

void SkillConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_itemConfig);
}

void SkillConfig::load() {
    const auto document = openTable(LOADER);
    if (!document) {
        return;
    }
    const std::string nameAttribute = localisedAttribute("name");
    const std::string textAttribute = localisedAttribute("txt");
    for (const pugi::xml_node node : TableRow::rows(*document, "skill")) {
        const TableRow row(node);
        auto skill = std::make_shared<SkillBaseVO>();
        skill->id = row.uint32("id");
        skill->name = row.text(nameAttribute);
        skill->info = GlobalFunction::stringWrapTransform(row.text(textAttribute));
        skill->maxSP = row.int32("maxsp");
        skill->url = getUrl(joined({"res/skill/skill", std::to_string(skill->id), ".png"}));
        for (const pugi::xml_node level : node.children("lv")) {
            readLevel(skill->levelVec.emplace_back(), TableRow(level), textAttribute);
        }
        m_dict[skill->id] = std::move(skill);
    }
}

void SkillConfig::readLevel(SkillLevelVO& level, const TableRow& row,
                            const std::string& textAttribute) const {
    level.id = row.int32("id");
    level.info = row.text(textAttribute);
    for (const pugi::xml_node itemNode : row.node().child("lvUpItem").children("item")) {
        const TableRow item(itemNode);
        level.lvUpItem.push_back(m_itemConfig->getItemByID(item.int32("id")));
        level.lvUpItemCount.push_back(item.int32("num"));
    }
    for (const pugi::xml_node effectNode : row.node().children("effect")) {
        const TableRow effectRow(effectNode);
        const std::int32_t target = effectRow.int32("target");
        const std::int32_t type = effectRow.int32("type");
        if (type == 0) {
            continue;
        }
        SkillLevelEffectVO& effect = level.vecEffectVO.emplace_back();
        effect.target = target;
        effect.effectType = type;
        effect.pos = effectRow.int32("pos");
        effect.param = effectRow.real("param");
        effect.round = effectRow.int32("round");
    }
}

std::shared_ptr<SkillBaseVO> SkillConfig::getSkill(std::uint32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
