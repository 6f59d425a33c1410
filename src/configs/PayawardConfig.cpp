/*
 * Reads the top-up rewards and turns their time windows into instants in the right zone. The
 * injected tables must be in place before load, because the reward lists are resolved against them
 * while the rows are read. Each record passes through enter, which shares it between m_dict and
 * m_rows, so a change made through one lookup shows in the other. The wall-clock times stay in the
 * record, and begintime and overtime are worked out from them, in enter or again at each lookup,
 * depending on the edition.
 */
#include "configs/PayawardConfig.h"

#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "enums/EnumGiftType.h"
#include "enums/EnumPayAwardType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PayAwardVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/RewardList.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"

#include <array>
#include <cmath>
#include <ctime>

namespace vexar {
namespace {

// One kind of tier: the element that holds its "award" rows, the type its records get, and whether
// those rows carry a time window.
struct TierKind {
    const char* element;
    std::int32_t type;
    bool timed;
};

// The order in which the kinds are entered, whatever order the file has.
constexpr std::array<TierKind, 5> kTierKinds = {{
    {"singlepay", EnumPayAwardType::singlepay, true},
    {"daypay", EnumPayAwardType::daypay, true},
    {"timepay", EnumPayAwardType::timepay, true},
    {"totalpay", EnumPayAwardType::totalpay, false},
    {"dailyRedPacket", EnumPayAwardType::dailyRedPacket, true},
}};

// The id ranges of the reward lists: mechs up to 1000, pilots to 2000, equipment to 3000, items
// to 5000, fragments above.
constexpr std::int32_t LAST_VEXAR_ID = 1000;
// The bounds are inclusive and tested in rising order, so 1000 is still a mech, 1001 a pilot and
// 5001 a fragment.
constexpr std::int32_t LAST_PILOT_ID = 2000;
constexpr std::int32_t LAST_EQUIP_ID = 3000;
constexpr std::int32_t LAST_ITEM_ID = 5000;

constexpr double MS_PER_HOUR = 3600.0 * 1000.0;
constexpr double WINTER_HOURS = 5;
constexpr double SUMMER_HOURS = 4;

// Selects the zone rule. The method enter leaves the instants out exactly where applyZone fills
// them in, so both must go by this same test.
bool isWesternEdition() {
    const std::string& language = GlobalConfig::g_language;
    return language == "en" || language == "de" || language == "es";
}

template <typename Record>
std::shared_ptr<GiftItemVO> rewardOf(std::int32_t type, std::int32_t count, std::shared_ptr<Record> record) {
    // An id that its table lacks arrives here as a null record and gives no reward, rather than
    // one without an item.
    if (!record) {
        return nullptr;
    }
    auto reward = std::make_shared<GiftItemVO>();
    reward->type = type;
    reward->count = count;
    reward->item = std::move(record);
    return reward;
}

} // namespace

PayawardConfig::PayawardConfig() : ConfigReader("PayawardConfig") {}

void PayawardConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
    injector.inject(m_crispConfig);
}

void PayawardConfig::load() {
    readTable(LOADER, [&](const TableRow& root) {
        // A missing first-top-up element still gives its row, with id 0.
        const TableRow firstPay = root.child("firstpay");
        auto first = std::make_shared<PayAwardVO>();
        first->type = EnumPayAwardType::fitstpay;
        first->id = firstPay.int32("giftid");
        first->giftGroup = rewardsOf(firstPay, true);
        enter(std::move(first));
        // The outer loop walks the kinds, not the file, and an element that occurs several times
        // adds all its awards to the same kind.
        for (const TierKind& kind : kTierKinds) {
            root.forEachChild(kind.element, [&](const TableRow& element) {
                element.forEachChild("award", [&](const TableRow& row) {
                    auto tier = std::make_shared<PayAwardVO>();
                    tier->type = kind.type;
                    tier->id = row.int32("giftID");
                    tier->money = row.int32("money");
                    if (kind.timed) {
                        tier->beginWallMs = wallClockMs(row.text("begintime"));
                        tier->overWallMs = wallClockMs(row.text("overtime"));
                    }
                    tier->giftGroup = rewardsOf(row, kind.type != EnumPayAwardType::dailyRedPacket);
                    enter(std::move(tier));
                });
            });
        }
    });
}

// Red packets grant no gold, whatever their "gold" says.
std::shared_ptr<GiftGroupVO> PayawardConfig::rewardsOf(const TableRow& row, bool withGold) const {
    auto group = std::make_shared<GiftGroupVO>();
    // The amounts go in before the listed gifts, which sets their order in the group.
    RewardList::appendAmounts(*group, withGold ? row.int32("gold") : 0, row.int32("silver"), row.int32("yueli"));
    RewardList::appendGifts(*group, row.text("item"), RewardList::Mode::ExactPairs,
                            [this](const RewardList::Entry& entry) -> std::shared_ptr<GiftItemVO> {
                                const std::int32_t id = entry.id;
                                if (id <= LAST_VEXAR_ID) {
                                    // Ids 0 to 1000 are looked up as mechs. A negative id is
                                    // turned away before the cast, which would make 4294967295 out
                                    // of -1.
                                    return id < 0 ? nullptr
                                                  : rewardOf(EnumGiftType::VEXAR, entry.count,
                                                             m_vexarConfig->getVexar(static_cast<std::uint32_t>(id)));
                                }
                                if (id <= LAST_PILOT_ID) {
                                    return rewardOf(EnumGiftType::PILOT, entry.count, m_pilotConfig->getPilotByID(id));
                                }
                                if (id <= LAST_EQUIP_ID) {
                                    return rewardOf(EnumGiftType::EQUIP, entry.count, m_equipConfig->getEquipByID(id));
                                }
                                if (id <= LAST_ITEM_ID) {
                                    return rewardOf(EnumGiftType::ITEM, entry.count, m_itemConfig->getItemByID(id));
                                }
                                // Only ids above 5000 get this far, so the cast to unsigned keeps
                                // the value.
                                return rewardOf(EnumGiftType::CRISP, entry.count,
                                                m_crispConfig->getCrispByID(static_cast<std::uint32_t>(id)));
                            });
    return group;
}

void PayawardConfig::enter(std::shared_ptr<PayAwardVO> row) {
    // On the western editions the instants are not set here, so a row's times can be used only
    // after a lookup has run applyZone on it.
    if (!isWesternEdition()) {
        // The device's zone is known now and does not depend on the server list.
        row->begintime = instantOf(row->beginWallMs, false);
        row->overtime = instantOf(row->overWallMs, false);
    }
    // The map must get the row before the list takes it over: after the move, row is null and
    // row->id could not be read.
    fileRow(m_dict, row->id, row);
    m_rows.push_back(std::move(row));
}

void PayawardConfig::applyZone(PayAwardVO& row) const {
    // Starts from the stored wall-clock times, not from the previous instants, so repeated lookups
    // do not add up offsets and a changed summer flag takes effect. The record is shared, so
    // holders of an earlier result see the new times too.
    if (isWesternEdition()) {
        row.begintime = instantOf(row.beginWallMs, GlobalVar::g_bSummer);
        row.overtime = instantOf(row.overWallMs, GlobalVar::g_bSummer);
    }
}

double PayawardConfig::wallClockMs(std::string_view text) {
    std::array<std::int32_t, 6> parts{};
    std::size_t index = 0;
    forEachPiece(text, '-', [&](std::string_view piece) {
        // Pieces after the sixth are counted but dropped, which keeps the write inside the array.
        if (index < parts.size()) {
            parts[index] = TableRow::toInt32(piece);
        }
        ++index;
    });
    std::tm date{};
    // The tm fields count years from 1900 and months from 0: "2015-3-1-10-30-0" gives tm_year 115
    // and tm_mon 2, hence 10:30 UTC on 1 March 2015.
    date.tm_year = parts[0] - 1900;
    date.tm_mon = parts[1] - 1;
    date.tm_mday = parts[2];
    date.tm_hour = parts[3];
    date.tm_min = parts[4];
    date.tm_sec = parts[5];
    return static_cast<double>(timegm(&date)) * 1000.0;
}

double PayawardConfig::instantOf(double wallMs, bool summer) {
    // NaN is handed back as it is, since converting it to time_t below would be undefined.
    if (std::isnan(wallMs)) {
        return wallMs;
    }
    if (isWesternEdition()) {
        // A clock behind UTC shows an earlier hour, so the offset is added: a reading of 10:00 is
        // 15:00 UTC, or 14:00 UTC in summer.
        return wallMs + (summer ? SUMMER_HOURS : WINTER_HOURS) * MS_PER_HOUR;
    }
    // The same wall-clock reading in the device's zone.
    const auto seconds = static_cast<std::time_t>(std::floor(wallMs / 1000.0));
    std::tm date{};
    // This recovers the plain date fields from the UTC reading, and mktime then takes the same
    // fields as local time. On a device 8 hours ahead of UTC, a reading of 10:00 becomes 02:00
    // UTC.
    gmtime_r(&seconds, &date);
    // With -1, mktime works out whether daylight saving holds on that date; the 0 set by gmtime_r
    // would claim standard time.
    date.tm_isdst = -1;
    return static_cast<double>(std::mktime(&date)) * 1000.0 + std::fmod(wallMs, 1000.0);
}

std::shared_ptr<PayAwardVO> PayawardConfig::getPayAwardByID(std::int32_t id) const {
    auto row = lookup(m_dict, id);
    if (row) {
        applyZone(*row);
    }
    return row;
}

PayawardConfig::PayAwardList PayawardConfig::getPayAwardByType(std::int32_t type) const {
    // Only the list is new: its records are the ones m_dict holds. A kind without rows gives an
    // empty list.
    PayAwardList rows;
    for (const auto& row : m_rows) {
        if (row->type == type) {
            applyZone(*row);
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace vexar
