#include "configs/PayConfig.h"

#include "configs/TableRow.h"
#include "global/GlobalConfig.h"
#include "models/vo/ChargeVO.h"

namespace vexar {
namespace {

bool isWesternLanguage(const std::string& language) {
    return language == "en" || language == "de" || language == "es";
}

} // namespace

PayConfig::PayConfig() : ConfigReader("PayConfig") {}

// The western editions' table keeps its prices in hundredths under "dollar"; the Chinese ones
// keep whole yuan under "rmb". Both are held in hundredths.
void PayConfig::load() {
    const std::string& language = GlobalConfig::g_language;
    const bool western = isWesternLanguage(language);
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    const bool keepsUrl = GlobalConfig::g_Platform == "ios";
    readKeyedRows(LOADER, "pay", "id", [&](const TableRow& row) {
        auto charge = std::make_shared<ChargeVO>();
        charge->id = row.int32("id");
        charge->rmb = western ? row.int32("dollar") : row.int32("rmb") * 100;
        charge->name = std::string(row.text(nameAttribute));
        charge->gain = row.int32("gain");
        charge->firstBonus = row.int32("firstBonus");
        charge->normalBonus = row.int32("normalBonus");
        if (keepsUrl) {
            charge->url = std::string(row.text("url"));
        }
        fileRow(m_dict, charge->id, std::move(charge));
    });
}

std::shared_ptr<ChargeVO> PayConfig::getChargeByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
