// What the receipt and order commands and the top-up window share: which editions keep store
// proofs, the owner part of a pending record's id, new ids, the purchases kept for naming their
// proofs, and the sending of one pending record.
#pragma once

#include "models/PingModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
// Whether the record waits for a name: an App Store receipt without id, a Google Play purchase
// without owner.
bool isUnnamed(const PingModel::PayReceipt& record);
// The owner, "_" and the device clock's milliseconds; a millisecond that a kept record's id has
// already is passed over for the next free one, so that every answer names one record.
std::string newId(const std::string& owner, const std::vector<PingModel::PayReceipt>& kept);
// On the editions that keep store proofs: the product's purchase is kept with its buyer and order
// number (PayReceiptStore::keepOrder), so that its proof is named for that buyer even when the
// store reports it while nobody is in the game.
void keepOrder(const LoginModel& loginModel, const SelfModel& selfModel, std::int32_t product,
               const std::string& order);
// 4498 for an App Store receipt, 4512 for a Google Play purchase.
void send(SocketService& socketServ, const PingModel::PayReceipt& record);

} // namespace PayReceipts
} // namespace vexar
