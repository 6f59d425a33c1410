/*
 * Turns each "build" row and its nested "level" rows into one record filed under the building's
 * id. getBuildByID looks in the map that load fills, so until then it returns null for any id.
 */
#include "configs/GuildBuildConfig.h"

#include "configs/TableRow.h"
#include "models/vo/BuildBaseVO.h"

#include <string>

namespace vexar {

GuildBuildConfig::GuildBuildConfig() : ConfigReader("GuildBuildConfig") {}

void GuildBuildConfig::load() {
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    const OwnedAttributeName infoAttribute(localisedAttribute("txt"));
    readKeyedRows(LOADER, "build", "id", [&](const TableRow& row) {
        auto build = std::make_shared<BuildBaseVO>();
        build->id = row.int32("id");
        build->maxLv = row.int32("maxlv");
        build->canLvUp = row.int32("canLvUp");
        build->name = std::string(row.text(nameAttribute));
        build->info = std::string(row.text(infoAttribute));
        // One reservation covers the pushes below. levelVec is not created here, so a new
        // BuildBaseVO must already hold one.
        build->levelVec->reserve(row.childCount("level"));
        row.forEachChild("level", [&](const TableRow& level) {
            BuildLevelVO entry;
            entry.level = level.int32("lv");
            entry.cost = level.int32("cost");
            entry.needUserLv = level.int32("needGuildLv");
            entry.addUserExp = level.int32("addUserExp");
            entry.effectType = level.int32("effectType");
            entry.effect = level.int32("effect");
            entry.refreshTime = level.int32("refrashtime");
            entry.effect1 = level.int32("effect1");
            entry.effect2 = level.int32("effect2");
            entry.effect3 = level.int32("effect3");
            entry.effect4 = level.int32("effect4");
            // Levels keep their table order and are neither sorted nor checked against "lv", so an
            // index into levelVec is a position, not a level number.
            build->levelVec->push_back(entry);
        });
        fileRow(m_dict, build->id, std::move(build));
    });
}

std::shared_ptr<BuildBaseVO> GuildBuildConfig::getBuildByID(std::int32_t type) const {
    const auto found = m_dict.find(type);
    return found == m_dict.end() ? nullptr : found->second;
}

} // namespace vexar
