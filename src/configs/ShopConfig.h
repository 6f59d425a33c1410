// The market's rows, read from "shopconf" after the mech, pilot, equipment and item tables that
// name their goods, with the limited shop's window. The rows carry the player's state of each
// offer while the program runs: goods held, VIP packs bought, purchases of limited offers.
#pragma once

#include "configs/ConfigReader.h"
#include "global/NewLoginHooks.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class WallClock;
}

namespace vexar {

class EquipConfig;
class ItemConfig;
class PilotConfig;
class ShopVO;
class VexarConfig;

class ShopConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "shopconf";
    // The goods id's bounds of this table: below the first a mech, then a pilot, then equipment;
    // from the last on an item.
    static constexpr std::int32_t FIRST_PILOT_ID = 1000;
    static constexpr std::int32_t FIRST_EQUIP_ID = 2000;
    static constexpr std::int32_t FIRST_ITEM_ID = 3000;

    using ShopList = std::vector<std::shared_ptr<ShopVO>>;

    // The dates are read in the zone of the clock; without one, the device's.
    explicit ShopConfig(std::shared_ptr<const platform::WallClock> clock = nullptr);

    // The rows in file order, the same records for the whole run; callers change their state in
    // place.
    const ShopList& vec() const { return m_vec; }

    // The first row in file order whose goods have that id (rows without goods passed over), or
    // with byRowId the first row of that own id; nullptr when none.
    std::shared_ptr<ShopVO> getShopByID(std::int32_t id, bool byRowId = false) const;

    // The daily reset: rows with a daily limit count no purchase any more; rows with only a total
    // limit keep their count.
    void resetDailyCount();
    // Quitting to the login screen: no row keeps a held count, a bought mark or a purchase count
    // of the account that quit.
    void quitGame();

    // The limited shop's window (milliseconds since the epoch): the dates of the file's last
    // type-3 row; NaN without one, so the shop never counts as open.
    double beginTime = std::numeric_limits<double>::quiet_NaN();
    double overTime = std::numeric_limits<double>::quiet_NaN();

    // A date text, six numbers joined by "-" (year, month 1 to 12, day, hour, minute, second), as
    // that moment in the clock's zone, in milliseconds since the epoch. A missing part counts as
    // 0, a year below 100 means 1900 plus it, a part beyond its range rolls into the next unit; a
    // part that is no number gives NaN.
    static double dateToMs(std::string_view text, const platform::WallClock& clock);

    // Whether the limited shop is open at that moment (milliseconds): strictly after its start
    // and before its end.
    bool limitOpenAt(double nowMs) const;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;

    ShopList m_vec;
    std::shared_ptr<const platform::WallClock> m_clock;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Account, "ShopConfig", [this] { quitGame(); });
};

} // namespace vexar
