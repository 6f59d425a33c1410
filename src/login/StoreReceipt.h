// A completed store purchase for the game server to verify, the data of the request events
// U2CHANEL_NMID_IOSPay (the App Store receipt as Base64 text) and U2CHANEL_NMID_GooglePay (Google
// Play's purchase data and its signature, as the kit reports them).
#pragma once

#include <string>

namespace vexar {

struct StoreReceipt {
    std::string receipt;
    std::string purchaseData;
    std::string dataSignature;
};

} // namespace vexar
