/*
 * Reads the sign-in rows into shared SignItemVO records and resolves the reward text of each
 * through the mech, pilot, equipment or item table. injectTables has to run before load, since
 * readReward calls those tables without a null check. Every record goes into both vec and m_dict,
 * so a change made through one is seen through the other.
 */
#include "configs/SignItemConfig.h"

#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "enums/EnumGiftType.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/SignItemVO.h"
#include "platform/container/Injector.h"
#include "platform/num/Number.h"

#include <algorithm>

namespace vexar {
namespace {

// These bounds lie one above those of the shop table: id 2000 is a pilot here but equipment there.
constexpr std::int32_t FIRST_ITEM_ID = 3001;
constexpr std::int32_t FIRST_EQUIP_ID = 2001;
constexpr std::int32_t FIRST_PILOT_ID = 1001;
constexpr std::int32_t FIRST_VEXAR_ID = 2;

} // namespace

SignItemConfig::SignItemConfig() : ConfigReader("SignItemConfig") {}

void SignItemConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
}

void SignItemConfig::load() {
    // The name depends on the language, so it is built once here and must outlive the row callback
    // that uses it.
    const OwnedAttributeName txtAttribute(localisedAttribute("txt"));
    readKeyedRows(LOADER, "item", "id", [&](const TableRow& row) {
        auto day = std::make_shared<SignItemVO>();
        day->id = row.int32("id");
        day->needSignDay = row.int32("needSignDay");
        day->gold = row.int32("gold");
        day->silver = row.int32("silver");
        day->see = row.int32("see");
        day->txt = std::string(row.text(txtAttribute));
        readReward(*day, row.text("item"));
        vec.push_back(day);
        fileRow(m_dict, day->id, day);
    });
}

// "id,count": items from 3001, equipment from 2001, pilots from 1001, mechs from 2; 1 or less,
// or a text that is no pair, grants nothing.
void SignItemConfig::readReward(SignItemVO& row, std::string_view reward) const {
    const auto comma = reward.find(',');
    if (comma == std::string_view::npos) {
        return;
    }
    // "3005,10" gives id 3005 and count 10, so ten of that item.
    const std::int32_t id = platform::num::toInt32(platform::num::parseInt(reward.substr(0, comma), 10));
    const std::int32_t count = platform::num::toInt32(platform::num::parseInt(reward.substr(comma + 1), 10));
    if (id >= FIRST_ITEM_ID) {
        row.item = GiftItemVO::of(EnumGiftType::ITEM, m_itemConfig->getItemByID(id), count);
    } else if (id >= FIRST_EQUIP_ID) {
        row.item = GiftItemVO::of(EnumGiftType::EQUIP, m_equipConfig->getEquipByID(id), count);
    } else if (id >= FIRST_PILOT_ID) {
        // Pilots and mechs are stored without the count: "1003,5" sets the pilot alone.
        row.pilot = m_pilotConfig->getPilotByID(id);
    } else if (id >= FIRST_VEXAR_ID) {
        row.vexar = m_vexarConfig->getVexar(static_cast<std::uint32_t>(id));
    }
}

std::shared_ptr<SignItemVO> SignItemConfig::getSignItemByID(std::int32_t id) const { return lookup(m_dict, id); }

std::shared_ptr<SignItemVO> SignItemConfig::getSignItemByNeedDay(std::int32_t day) const {
    // A scan in file order, which makes the first match win. The null test is there because vec is
    // public and may be changed from outside.
    const auto found =
        std::find_if(vec.begin(), vec.end(), [day](const auto& row) { return row && row->needSignDay == day; });
    return found == vec.end() ? nullptr : *found;
}

} // namespace vexar
