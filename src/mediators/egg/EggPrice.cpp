/*
 * Looks up what an egg opening costs and answers whether a player can pay it and which alert fits
 * if not. An opening is mapped to a row name, the row becomes a price, and the price is then
 * tested. The last two methods switch on the same type, so a new currency needs a case in both.
 */
#include "mediators/egg/EggPrice.h"

#include "configs/CostConfig.h"
#include "enums/EnumCostType.h"
#include "enums/EnumQuality.h"
#include "global/GlobalString.h"
#include "models/vo/CostVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/log/Log.h"

namespace vexar {

const char* EggPrice::rowOf(const OpenEggParam& opening) {
    // The count is looked at before the quality, so ten eggs get the pack row whatever quality
    // they name.
    if (opening.count != 1) {
        return "EGG_SS_X10";
    }
    switch (opening.quality) {
    case EnumQuality::QUALITY_SS:
        return "EGG_SS";
    case EnumQuality::QUALITY_S:
        return "EGG_S";
    default:
        return "EGG_A";
    }
}

EggPrice EggPrice::of(const CostConfig& costs, const OpenEggParam& opening) {
    const char* id = rowOf(opening);
    const auto row = costs.getCostByID(id);
    if (!row) {
        platform::logWarning(std::string("EggPrice: no price row ") + id);
        return {};
    }
    return {row->type, row->count};
}

bool EggPrice::affordable(const PlayerVO& player) const {
    switch (type) {
    case EnumCostType::SILVER:
        return player.silver >= count;
    case EnumCostType::YUELI:
        return player.yueli >= count;
    default:
        // Holding exactly the price is enough: 300 pays for 300. Types other than silver and yueli
        // are compared with gold.
        return player.gold >= count;
    }
}

const std::string& EggPrice::shortText() const {
    switch (type) {
    case EnumCostType::SILVER:
        return GlobalString::SILVER_NOT_ENOUGH;
    case EnumCostType::YUELI:
        return GlobalString::WISDOM_NOT_ENOUGH;
    default:
        return GlobalString::GOLD_NOT_ENOUGH;
    }
}

} // namespace vexar
