/*
 * Turns each row of the shop table into a shared ShopVO and links it to the goods its itemid
 * names, the id's range deciding which of four other tables is asked. injectTables has to run
 * before load, because load calls those tables without a null check. Date texts pass through
 * dateToMs, and the dates of a limited row are copied into the window that limitOpenAt tests.
 * resetDailyCount and quitGame change counters inside the records and leave the list itself alone.
 */
#include "configs/ShopConfig.h"

#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/ShopVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"
#include "platform/time/Clock.h"

#include <array>
#include <cmath>

namespace vexar {
namespace {

// The market section of the limited shop, whose rows give the shop its window.
constexpr std::int32_t TYPE_LIMIT = 3;
constexpr std::size_t DATE_PARTS = 6;
constexpr double MS_PER_SECOND = 1000;
constexpr double SECONDS_PER_DAY = 86400;

// Days from 1970-01-01 to the first of that month of the proleptic Gregorian calendar.
double daysFromCivil(double year, double month) {
    // Years are counted from March here, which puts the leap day at the end of the year; January
    // and February therefore belong to the year before.
    const double y = month <= 2 ? year - 1 : year;
    const double era = std::floor(y / 400);
    const double yoe = y - era * 400;
    const double mp = month > 2 ? month - 3 : month + 9;
    // Days from 1 March to the first of the month: March (mp 0) gives 0, April (mp 1) gives 155 /
    // 5 = 31.
    const double doy = std::floor((153 * mp + 2) / 5);
    const double doe = yoe * 365 + std::floor(yoe / 4) - std::floor(yoe / 100) + doy;
    // For January 1970, y is 1969, era 4, yoe 369 and doy 306, so doe is 135080; 4 * 146097 +
    // 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

} // namespace

// A null clock is replaced by the system one, so load can dereference m_clock unchecked.
ShopConfig::ShopConfig(std::shared_ptr<const platform::WallClock> clock)
    : ConfigReader("ShopConfig"), m_clock(clock ? std::move(clock) : std::make_shared<platform::SystemWallClock>()) {}

void ShopConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
}

void ShopConfig::load() {
    readKeyedRows(LOADER, "item", "id", [&](const TableRow& row) {
        auto shop = std::make_shared<ShopVO>();
        shop->id = row.int32("id");
        shop->price = row.int32("price");
        shop->oldprice = row.int32("oldprice");
        shop->flag = row.int32("flag");
        shop->beginTime = dateToMs(row.text("beginTime"), *m_clock);
        shop->overTime = dateToMs(row.text("overTime"), *m_clock);
        shop->dailyTime = row.int32("dailyTime");
        shop->totalTime = row.int32("totalTime");
        shop->type = row.int32("type");
        shop->needVipLevel = row.int32("needVipLevel");
        const std::int32_t itemid = row.int32("itemid");
        // The bounds are tested in ascending order, so each branch needs only its upper one: 999
        // is looked up as a mech, 1000 as a pilot.
        if (itemid < FIRST_PILOT_ID) {
            // A negative id names no mech; the mech table's ids are unsigned.
            shop->item = itemid < 0 ? HonorShopGoods{}
                                    : shopGoods(m_vexarConfig->getVexar(static_cast<std::uint32_t>(itemid)));
        } else if (itemid < FIRST_EQUIP_ID) {
            shop->item = shopGoods(m_pilotConfig->getPilotByID(itemid));
        } else if (itemid < FIRST_ITEM_ID) {
            shop->item = shopGoods(m_equipConfig->getEquipByID(itemid));
        } else {
            shop->item = shopGoods(m_itemConfig->getItemByID(itemid));
        }
        // The window is copied before the record is moved into the list, since shop is empty after
        // that move.
        if (shop->type == TYPE_LIMIT) {
            beginTime = shop->beginTime;
            overTime = shop->overTime;
        }
        m_vec.push_back(std::move(shop));
    });
}

double ShopConfig::dateToMs(std::string_view text, const platform::WallClock& clock) {
    std::array<double, DATE_PARTS> parts{};
    std::size_t at = 0;
    std::size_t index = 0;
    // Parts not reached keep their 0, and text after the sixth part is ignored.
    while (index < DATE_PARTS) {
        const std::size_t dash = text.find('-', at);
        const std::string_view piece = text.substr(at, dash == std::string_view::npos ? std::string_view::npos : dash - at);
        const double value = TableRow::toReal(piece);
        if (!std::isfinite(value)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        parts[index++] = std::trunc(value);
        if (dash == std::string_view::npos) {
            break;
        }
        at = dash + 1;
    }
    double year = parts[0];
    // The century is added before the months roll over, so year 99 with month 13 becomes January
    // 2000.
    if (year >= 0 && year <= 99) {
        year += 1900;
    }
    // Months roll over into years, then days, hours, minutes and seconds count on from the
    // month's first, as the runtime's dates do.
    const double monthIndex = parts[1] - 1;
    // Flooring also handles months below 1: month 14 gives index 13, so February of the next year;
    // month 0 gives index -1, so December of the year before.
    year += std::floor(monthIndex / 12);
    const double month = monthIndex - std::floor(monthIndex / 12) * 12 + 1;
    const double days = daysFromCivil(year, month) + parts[2] - 1;
    const double localSeconds = days * SECONDS_PER_DAY + parts[3] * 3600 + parts[4] * 60 + parts[5];
    // The zone's offset at the moment itself: first guessed at the local reading, then taken at
    // the moment that guess gives, so a date beside a change of summer time reads right.
    const double guess = localSeconds - clock.utcOffsetMinutes(localSeconds) * 60.0;
    // With an offset of 480 minutes, a local reading of 08:00 becomes 00:00 UTC of the same day.
    const double seconds = localSeconds - clock.utcOffsetMinutes(guess) * 60.0;
    return seconds * MS_PER_SECOND;
}

bool ShopConfig::limitOpenAt(double nowMs) const {
    // A comparison with NaN is false, so one unreadable date is enough to keep the shop closed.
    return nowMs > beginTime && nowMs < overTime;
}

std::shared_ptr<ShopVO> ShopConfig::getShopByID(std::int32_t id, bool byRowId) const {
    for (const auto& shop : m_vec) {
        if (byRowId ? shop->id == id : shop->goodsId() == id) {
            return shop;
        }
    }
    return nullptr;
}

void ShopConfig::resetDailyCount() {
    for (const auto& shop : m_vec) {
        if (shop->dailyTime > 0) {
            shop->buycount = 0;
        }
    }
}

// Also run by the hook held in m_newLogin. The records are changed in place because callers share
// them.
void ShopConfig::quitGame() {
    for (const auto& shop : m_vec) {
        shop->count = 0;
        shop->bBuy = false;
        shop->buycount = 0;
    }
}

} // namespace vexar
