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
    // The price in the edition's currency, with cents where it has them.
    double rmb = 0;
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
};

} // namespace vexar
