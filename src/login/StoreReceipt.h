// A completed store purchase for the game server to verify, the data of the request events
// U2CHANEL_NMID_IOSPay (the App Store receipt as Base64 text) and U2CHANEL_NMID_GooglePay (Google
// Play's purchase data and its signature, as the kit reports them). A store that redelivers an
// unfinished purchase until told otherwise gives finishTransaction: the receipt command calls it
// once the proof is kept in the protected store (or, in store-review mode, once it is sent), so a
// proof that could not be kept comes again from the store. payItem names the top-up product bought
// when the store says which (0 when it does not), so that the proof is named for the player who
// started that purchase.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vexar {

struct StoreReceipt {
    std::string receipt;
    std::string purchaseData;
    std::string dataSignature;
    std::function<void()> finishTransaction = {};
    std::int32_t payItem = 0;
};

} // namespace vexar
