// Where the store proofs of purchase that the game server has not confirmed yet are kept between
// runs: the protected store "VexarMobile", key "pay", as a list of {id, receipt} records, oldest
// first. Earlier versions kept the list in the clear, in the local store "VexarMobile" under the
// same key; such a copy is moved here at the next reading and erased where it lay, once this store
// holds it. Neither the receipts nor the store's contents are ever logged, only ids. Used by
// PingModel at the game-server login and by the receipt commands after every change.
#pragma once

#include "models/PingModel.h"

#include <optional>
#include <vector>

namespace vexar {

class PayReceiptStore {
public:
    static constexpr const char* STORE_NAME = "VexarMobile";
    static constexpr const char* KEY = "pay";

    using Receipts = std::vector<PingModel::PayReceipt>;

    PayReceiptStore() = delete;

    // The kept list, or nothing when neither store holds one. Records that are no receipt records
    // are left out with a warning.
    static std::optional<Receipts> load();
    // Writes the whole list in one transaction; false, logged without the receipts, when the
    // protected store cannot take it (it then holds what it held before).
    static bool save(const Receipts& receipts);
};

} // namespace vexar
