/*
 * load() turns each "talent" element into a record filed by id, and lookups hand out that same
 * shared record. The language is used twice: it picks the attributes that hold the texts, and it
 * decides how the level is taken off the name. The icon location is composed last, because it
 * needs the type and level already read into the record.
 */
#include "configs/TalentConfig.h"

#include "configs/TableRow.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "models/vo/TalentVO.h"
#include "platform/num/Number.h"
#include "platform/text/Text.h"

namespace vexar {
namespace {

struct Columns {
    AttributeName name;
    AttributeName info;
};

// Languages not listed here fall back to the unprefixed pair, so a new language needs its own
// branch only if the table has its own columns for it.
Columns columnsOf(std::string_view language) {
    if (language == "cn_t") {
        return {"twname", "twTxt"};
    }
    if (language == "en") {
        return {"enname", "enTxt"};
    }
    if (language == "de") {
        return {"gename", "geTxt"};
    }
    if (language == "es") {
        return {"esname", "esTxt"};
    }
    return {"name", "txt"};
}

// Each marker starts with a blank, so the cut name keeps none at its end: "Aim Level 3" becomes
// "Aim". An empty marker tells shortName() to count characters instead.
std::string_view levelMarkerOf(std::string_view language) {
    if (language == "en") {
        return " Level";
    }
    if (language == "de") {
        return " Lv.";
    }
    if (language == "es") {
        return " Nvl.";
    }
    return {};
}

} // namespace

TalentConfig::TalentConfig() : ConfigReader("TalentConfig") {}

std::string TalentConfig::shortName(std::string_view name, std::string_view language) {
    const std::string_view marker = levelMarkerOf(language);
    if (marker.empty()) {
        return platform::text::substr(name, 0, 2);
    }
    const std::size_t cut = name.find(marker);
    return cut == std::string_view::npos ? std::string() : std::string(name.substr(0, cut));
}

// Dividing by 2.0 keeps the half: level 1 gives 1.0, level 2 gives 1.5 and level 3 gives 2.0, cut
// to bands 1, 1 and 2. An integer division would put level 1 into band 0.
std::int32_t TalentConfig::iconBand(std::int32_t level) {
    return platform::num::toInt32(level / 2.0 + 0.5);
}

void TalentConfig::load() {
    const std::string& language = GlobalConfig::g_language;
    const Columns columns = columnsOf(language);
    readKeyedRows(LOADER, "talent", "id", [&](const TableRow& row) {
        auto talent = std::make_shared<TalentVO>();
        talent->id = row.int32("id");
        talent->name = row.text(columns.name);
        talent->nameNolv = shortName(talent->name, language);
        talent->info = GlobalFunction::stringWrapTransform(row.text(columns.info));
        talent->type = row.int32("type");
        talent->effecttype = row.int32("effecttype");
        talent->effect = row.int32("effectparam");
        talent->level = row.int32("level");
        talent->cost = row.int32("levelupcost");
        talent->nextLvId = row.int32("nextLvId");
        talent->url = getUrl(joined({"res/talent/talent", std::to_string(talent->type), "_",
                                     std::to_string(iconBand(talent->level)), ".png"}));
        fileRow(m_dict, talent->id, std::move(talent));
    });
}

std::shared_ptr<TalentVO> TalentConfig::getTalentByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
