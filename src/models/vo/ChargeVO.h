// One top-up product: what it costs, what it gives and, once the game server has opened an
// order for it, the order's id. The top-up window keeps the one being bought as currItem of
// PlatformModel, which hands it to the platform kit's payment.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class ChargeVO {
public:
    // The product id.
    std::int32_t id = 0;
    // The price in hundredths of the edition's currency (499 for 4.99, 3000 for 30 yuan), so that
    // kits paid in hundredths get the table's figure exactly.
    std::int32_t rmb = 0;
    // In the client's language.
    std::string name;
    // Gold gained.
    std::int32_t gain = 0;
    std::int32_t firstBonus = 0;
    std::int32_t normalBonus = 0;
    // The game server's order id, written by the pay-order answer.
    std::string orderID;
    // Filled on the "ios" edition only.
    std::string url;

    // The price in whole units of the currency, for the kits that take it so.
    double price() const { return rmb / 100.0; }
    // The price as the window shows it: "4.99", "30", "1.5".
    std::string priceText() const;
};

} // namespace vexar
