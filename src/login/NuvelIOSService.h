// The platform service of the Chinese iOS editions ("ios", "ios_t"). On "ios" the player's
// account lives at the operator's account service, a web service reached by form POSTs with JSON
// replies: registration, login, guest registration and login, binding a mobile number with an
// SMS code, changing and resetting the password, and binding a guest account to a name. The
// login window, the guest registration and the binding and password windows ask for these
// operations through PlatformModel::accountOpForIOS; this class sends them, reads the replies,
// keeps the login record, updates the account in LoginModel and stores it on the device. On
// "ios_t" the operator's native kit logs in instead. On both, payment goes through the device's
// in-app store and the store receipt goes on to the game server. Every answer of the store to a
// purchase under way ends its wait (a success, an error, purchases switched off, or a report
// nobody expected); a purchase the store never answers ends its wait at the purchase deadline,
// with one warning.
//
// One request is on the wire at a time: every caller shows the modal wait window first, and each
// reply or failure removes it. Passwords travel and are kept only as MD5 digests; the digest and
// the token go to the protected store, and neither they nor receipts are ever logged.
#pragma once

#include "platform/events/Event.h"
#include "platform/signal/Connection.h"
#include "services/IPlatformService.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {
class EventDispatcher;
class HttpClient;
struct NativeStatus;
} // namespace platform

namespace vexar {

class HTTPLoader;
class InAppPurchaseExtension;
class LoginModel;
class NuvelIOSExtension;
class SocketService;
class TimerManager;

// The native side of NuvelIOSService. Missing ones are taken from the launcher when the client
// runs as an installed application: the in-app store always, the operator's kit on "ios_t" only.
struct NuvelIOSKits {
    InAppPurchaseExtension* inAppBilling = nullptr;
    NuvelIOSExtension* nuvel = nullptr;
};

class NuvelIOSService final : public IPlatformService {
public:
    static constexpr std::int32_t IOS_REG = 0;
    static constexpr std::int32_t IOS_LOGIN = 1;
    static constexpr std::int32_t IOS_AUTOREG = 2;
    static constexpr std::int32_t IOS_AUTOLOGIN = 3;
    static constexpr std::int32_t IOS_BINDMOBILE = 4;
    static constexpr std::int32_t IOS_VERIFYMOBILE = 5;
    static constexpr std::int32_t IOS_CHANGEPWD = 6;
    static constexpr std::int32_t IOS_VERIFY = 7;
    static constexpr std::int32_t IOS_RESETPWD = 8;
    static constexpr std::int32_t IOS_BIND = 9;
    static constexpr std::size_t OPERATION_COUNT = 10;

    // The application's id at the operator, sent with every request.
    static constexpr const char* APP_ID = "233336";
    // The month card (pay item 7) is sold in the store as product 8.
    static constexpr std::int32_t MONTH_CARD = 7;
    static constexpr std::int32_t MONTH_CARD_PRODUCT = 8;
    // The named timer of a purchase's deadline, in units of the timer manager (500 ms): 2 minutes,
    // time for the player to confirm the purchase at the store.
    static constexpr const char* PURCHASE_DEADLINE = "iap_purchase";
    static constexpr std::int32_t PURCHASE_DEADLINE_UNITS = 240;

    // The price of a pay item, or none; what the top-up's pay table gives.
    using PriceLookup = std::function<std::optional<double>(std::int32_t payItem)>;

    // The ten operations' paths, in code order.
    static const std::array<const char*, OPERATION_COUNT>& paths();
    // Whether the edition of the run ("ios" or "ios_t") has this service; elsewhere its
    // account operations are not offered.
    static bool servesEdition();
    // The store product of a pay item: the package name, "." and the item (7 as 8); the
    // package "com.tolque.krbt" sells under "com.tolque.korrabat.".
    static std::string productId(std::int32_t payItem);
    // The pay item a store product sells: its last digit, 8 as 7; 0 when it ends in no digit.
    static std::int32_t payItemOf(const std::string& product);
    // "iosroot" for a user id of exactly two parts split at "^" whose first is "91", "ky", "tbt"
    // or "pp"; "ios" otherwise.
    static std::string accountTypeOf(const std::string& userId);
    // A reply's or record's user id as text (a number written as the runtime writes numbers);
    // empty when there is none.
    static std::string userIdOf(const nlohmann::json* record);

    // The requests go to KitSettings::accountServiceHost followed by the paths; they travel
    // over the HTTP client given, or else the one the launcher's host polls every frame. Without
    // that address nothing is sent: each operation logs an error and fails as a network error.
    // The purchase deadline runs on the timer manager given, or else the client's.
    NuvelIOSService(PriceLookup payConf, std::shared_ptr<LoginModel> loginModel,
                    std::shared_ptr<SocketService> socketServ, NuvelIOSKits kits = {},
                    platform::HttpClient* http = nullptr, TimerManager* timers = nullptr);
    ~NuvelIOSService() override;

    // Keeps the dispatcher, raises SHOW_ZONE, then starts the in-app store and listens to it and
    // to the operator's kit.
    void init(platform::EventDispatcher& dispatcher) override;
    // With the operator's kit its login; otherwise the login window (SHOW_LOGIN).
    void login() override;
    // Drops the login record; the account and what is stored stay.
    void logout() override;
    // Buys the item's store product behind the wait window the caller has shown.
    void pay(const ChargeVO& item) override;
    void showPF(bool) override {}
    // With the operator's kit: the current zone's id.
    void updateRoleData(std::int32_t code) override;
    std::shared_ptr<const nlohmann::json> data() const override { return _data; }
    bool isLogined() const override { return _data != nullptr; }

    // Sends one operation with its parameters (texts) and the application id. The caller has
    // raised SHOW_WAIT. A binding and a password change also write what they send into the login
    // record, as "name" and "pwd".
    void accountOp(std::int32_t operation, const nlohmann::json& parameters) override;

private:
    void setUpHttp(platform::HttpClient* http);
    void onLoaded(const std::string& url, const std::string& body);
    void httpError();
    void onReply(std::int32_t operation, const std::optional<nlohmann::json>& reply);
    void onFailure(std::int32_t operation, const std::string& message);
    void onSuccess(std::int32_t operation, const nlohmann::json& reply);
    static bool isComplete(std::int32_t operation, const nlohmann::json& reply);

    void holdLogin(const nlohmann::json& reply);
    void takeToken(const nlohmann::json& reply);
    std::string requested(const char* name) const;
    // The account name, the password digest and the token onto the device.
    void saveInfo();
    void writeRecord(const char* member, const std::string& value);

    void plainAlert(const std::string& text);
    void forcedAlert(const std::string& text);
    template <typename T> void raise(const platform::EventKey<T>& key, std::type_identity_t<T> data) {
        raise(platform::Event(key.name(), std::any(std::move(data))));
    }
    void raise(const platform::EventKey<platform::NoData>& key) { raise(platform::Event(key.name())); }
    void raise(const platform::Event& event);

    void attachKits();
    void onIAPEvent(const platform::NativeStatus& status);
    void endPurchaseWait();
    void onPurchaseDeadline();
    void onPurchased(const std::string& payload);
    void reportPurchasePrice(const std::string& product);
    void onNuvelStatus(const platform::NativeStatus& status);

    PriceLookup _payConf;
    std::shared_ptr<LoginModel> _loginModel;
    std::shared_ptr<SocketService> _socketServ;
    InAppPurchaseExtension* _inAppBilling = nullptr;
    NuvelIOSExtension* _nuvelExt = nullptr;
    std::shared_ptr<nlohmann::json> _data;
    platform::EventDispatcher* _eventDispacher = nullptr;
    std::unique_ptr<HTTPLoader> _httpLD;
    std::array<std::string, OPERATION_COUNT> _arrUrl;
    nlohmann::json _reqData;
    TimerManager& m_timers;
    // Whether a purchase is under way behind the wait window.
    bool m_purchaseWaiting = false;
    platform::ConnectionBag m_connections;
};

} // namespace vexar
