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
    const char* name;
    const char* text;
    // The level marker the short name ends before; none in the Chinese editions.
    std::string_view marker;
};

Columns columnsOfLanguage() {
    const std::string& language = GlobalConfig::g_language;
    if (language == "cn_t") {
        return {"twname", "twTxt", {}};
    }
    if (language == "en") {
        return {"enname", "enTxt", " Level"};
    }
    if (language == "de") {
        return {"gename", "geTxt", " Lv."};
    }
    if (language == "es") {
        return {"esname", "esTxt", " Nvl."};
    }
    return {"name", "txt", {}};
}

} // namespace

TalentConfig::TalentConfig() : ConfigReader("TalentConfig") {}

void TalentConfig::load() {
    const Columns columns = columnsOfLanguage();
    readRows(LOADER, "talent", [&](const TableRow& row) {
        auto talent = std::make_shared<TalentVO>();
        talent->id = row.int32("id");
        talent->name = row.text(columns.name);
        talent->nameNolv = shortName(talent->name);
        talent->info = GlobalFunction::stringWrapTransform(row.text(columns.text));
        talent->type = row.int32("type");
        talent->effecttype = row.int32("effecttype");
        talent->effect = row.int32("effectparam");
        talent->level = row.int32("level");
        talent->cost = row.int32("levelupcost");
        talent->nextLvId = row.int32("nextLvId");
        // Levels 1 and 2 share the first band of pictures, up to 9 and 10 in the fifth.
        const std::int32_t band = platform::num::toInt32(talent->level / 2.0 + 0.5);
        talent->url = getUrl(joined({"res/talent/talent", std::to_string(talent->type), "_", std::to_string(band), ".png"}));
        m_dict[talent->id] = std::move(talent);
    });
}

std::shared_ptr<TalentVO> TalentConfig::getTalentByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

std::string TalentConfig::shortName(std::string_view name) {
    const std::string_view marker = columnsOfLanguage().marker;
    if (marker.empty()) {
        return platform::text::substr(name, 0, 2);
    }
    const std::size_t cut = name.find(marker);
    return cut == std::string_view::npos ? std::string() : std::string(name.substr(0, cut));
}

} // namespace vexar
