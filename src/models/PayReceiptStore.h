// Where the store proofs of purchase that the game server has not confirmed yet are kept between
// runs: the protected store "VexarMobile", key "pay", as a list of {id, receipt} records, oldest
// first. The stored list is the one copy: every change reads it, changes it and writes it back in
// one transaction, so a writer never puts back a list it read earlier. Beside it, key
// "payorders", the purchases started on this device, one per product, each with the zone and
// player who started it, so that a proof the store reports while nobody is in the game is named
// for its buyer. Earlier versions kept the list in the clear, in the local store "VexarMobile"
// under the same key; such a copy is moved here at the next reading and erased where it lay, once
// this store holds it. Neither the receipts nor the store's contents are ever logged, only ids.
// Used by PingModel at the game-server login and by the receipt and order commands.
#pragma once

#include "models/PingModel.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexar {

class PayReceiptStore {
public:
    static constexpr const char* STORE_NAME = "VexarMobile";
    static constexpr const char* KEY = "pay";
    static constexpr const char* ORDERS_KEY = "payorders";

    using Receipts = std::vector<PingModel::PayReceipt>;

    // A purchase started on this device: the product, its buyer (zone id, "_", player database
    // id) and the game server's order number, empty on the editions that ask for none.
    struct PayOrder {
        std::int32_t product = 0;
        std::string owner;
        std::string order;

        bool operator==(const PayOrder&) const = default;
    };

    PayReceiptStore() = delete;

    // The kept list (empty when nothing is kept), or nothing when the protected store cannot be
    // opened. Records that are no receipt records are left out with a warning.
    static std::optional<Receipts> load();
    // Reads the kept list, lets edit change it and writes the result in one transaction. The list
    // as written, or nothing, logged without the receipts, when the protected store cannot be
    // read or take it; it then holds what it held before.
    static std::optional<Receipts> change(const std::function<void(Receipts&)>& edit);

    // Keeps the order in place of any earlier one of its product; false when it cannot be kept.
    static bool keepOrder(const PayOrder& order);
    // The kept order of the product, if any.
    static std::optional<PayOrder> orderOf(std::int32_t product);
    // Forgets the kept order of the product; false when the store cannot take the change.
    static bool dropOrder(std::int32_t product);
};

} // namespace vexar
