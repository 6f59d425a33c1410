// What the receipt commands share: which editions keep App Store receipts, the owner part of a
// pending record's id, and the sending of one pending record.
#pragma once

#include "models/PingModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vexar {

class LoginModel;
class SelfModel;
class SocketService;

namespace PayReceipts {

// "ios", "ios_t", "ios_en" and "ios_eur".
bool isAppStoreEdition();
// "and_t", whose Google Play proofs are kept like receipts.
bool isGooglePlayEdition();
// Zone id, "_", player database id of whoever is in the game, or nothing before both are known.
std::optional<std::string> currentOwner(const LoginModel& loginModel, const SelfModel& selfModel);
// The owner part of a record: for an App Store receipt the first two parts of its id.
std::string ownerOf(const PingModel::PayReceipt& record);
// 4498 for an App Store receipt, 4512 for a Google Play purchase.
void send(SocketService& socketServ, const PingModel::PayReceipt& record);

} // namespace PayReceipts
} // namespace vexar
