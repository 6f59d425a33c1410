/*
 * Loads the opening period and the bets, and tells whether a server time falls inside that period.
 */
#include "configs/CasinoConfig.h"

#include "configs/ShopConfig.h"
#include "configs/TableRow.h"
#include "models/vo/CasinoVO.h"
#include "platform/time/Clock.h"

#include <cmath>

namespace vexar {

CasinoConfig::CasinoConfig() : ConfigReader("CasinoConfig") {}

void CasinoConfig::load() {
    const platform::SystemWallClock clock;
    readTable(LOADER, [&](const TableRow& root) {
        startTime = ShopConfig::dateToMs(root.text("begintime"), clock);
        overTimer = ShopConfig::dateToMs(root.text("overtime"), clock);
        root.forEachChild("casino", [&](const TableRow& row) {
            auto bet = std::make_shared<CasinoVO>();
            bet->id = row.int32("id");
            bet->costGold = row.int32("costGold");
            bet->getMaxGold = row.int32("getMaxGold");
            bet->getMinGold = row.int32("getMinGold");
            // A later row with the same number replaces the earlier one.
            dict[bet->id] = std::move(bet);
        });
    });
}

bool CasinoConfig::openAt(double serverTime) const {
    // The stored moments are milliseconds and serverTime is seconds. With a start of 10500 the
    // floor is 10, so 10 is still closed and 11 is open if the end's floor is above 11. A NaN
    // bound makes its comparison false.
    return serverTime > std::floor(startTime / 1000) && serverTime < std::floor(overTimer / 1000);
}

} // namespace vexar
