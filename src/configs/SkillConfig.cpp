/*
 * Builds one SkillBaseVO per skill row, with its levels nested inside, and files it by id for
 * getSkill. Each level is filled in place by readLevel, which also looks up the upgrade items; the
 * item table must therefore be injected before load runs. The localised attribute names are made
 * once per load and shared by all rows.
 */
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
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    const OwnedAttributeName textAttribute(localisedAttribute("txt"));
    readKeyedRows(LOADER, "skill", "id", [&](const TableRow& row) {
        auto skill = std::make_shared<SkillBaseVO>();
        skill->id = row.uint32("id");
        skill->name = row.text(nameAttribute);
        // Only the skill's own text goes through the wrap transform; readLevel stores a level's
        // text as it is read.
        skill->info = GlobalFunction::stringWrapTransform(row.text(textAttribute));
        skill->maxSP = row.int32("maxsp");
        skill->url = getUrl(joined({"res/skill/skill", std::to_string(skill->id), ".png"}));
        skill->levelVec.reserve(row.childCount("lv"));
        row.forEachChild("lv", [&](const TableRow& level) {
            // The reference from emplace_back stays valid during the call because readLevel adds
            // nothing to levelVec.
            readLevel(skill->levelVec.emplace_back(), level, textAttribute);
        });
        fileRow(m_dict, skill->id, std::move(skill));
    });
}

void SkillConfig::readLevel(SkillLevelVO& level, const TableRow& row,
                            const AttributeName& textAttribute) const {
    level.id = row.int32("id");
    level.info = row.text(textAttribute);
    // A level without this child gets an empty row, so its count is 0 and both item lists stay
    // empty.
    const TableRow upgrade = row.child("lvUpItem");
    const std::size_t items = upgrade.childCount("item");
    level.lvUpItem.reserve(items);
    level.lvUpItemCount.reserve(items);
    level.vecEffectVO.reserve(row.childCount("effect"));
    upgrade.forEachChild("item", [&](const TableRow& item) {
        // The two lists run in parallel: lvUpItemCount[i] is the number needed of lvUpItem[i], so
        // they must be filled together.
        level.lvUpItem.push_back(m_itemConfig->getItemByID(item.int32("id")));
        level.lvUpItemCount.push_back(item.int32("num"));
    });
    row.forEachChild("effect", [&](const TableRow& effectRow) {
        const std::int32_t target = effectRow.int32("target");
        const std::int32_t type = effectRow.int32("type");
        // Type 0 stands for no effect. The test comes before emplace_back, so such a row leaves no
        // blank entry behind.
        if (type == 0) {
            return;
        }
        SkillLevelEffectVO& effect = level.vecEffectVO.emplace_back();
        effect.target = target;
        effect.effectType = type;
        effect.pos = effectRow.int32("pos");
        effect.param = effectRow.real("param");
        effect.round = effectRow.int32("round");
    });
}

std::shared_ptr<SkillBaseVO> SkillConfig::getSkill(std::uint32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
