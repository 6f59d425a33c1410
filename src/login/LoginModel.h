// The one long-lived model of the login road. It reads the server list ("serverconfig") once at
// start-up, decides which zones the player may see on this platform, in this mode and at this
// moment, remembers the chosen zone, and holds the account (name, password digest, token, login
// type, account type) and what the login server hands over for the game-server login. The
// login commands, the login, server-selection and role windows, the platform services and the
// game-server login all read and write it.
//
// Stored values: the chosen zone ("zone") and the account name ("username") in the local store
// "VexarMobile" (in store-review mode the account name in the launcher's info record instead,
// and the zone not at all); the password digest and the token only in the protected store
// (CredentialStore).
#pragma once

#include "login/CredentialStore.h"
#include "models/vo/PlayerId.h"
#include "platform/container/Bean.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace platform {
class WallClock;
}

namespace vexar {

class Cookie;
class TableSource;
class ZoneVO;

class LoginModel : public platform::Bean {
public:
    using ZoneList = std::vector<std::shared_ptr<ZoneVO>>;

    static constexpr const char* LOADER = "serverconfig";
    // Login types.
    static constexpr const char* LOCAL = "local";
    static constexpr const char* SNS = "sns";
    // Keys of the local store.
    static constexpr const char* ZONE_KEY = "zone";
    static constexpr const char* USERNAME_KEY = "username";

    // Opening times are compared with the device clock, the system's unless one is given.
    LoginModel();
    explicit LoginModel(std::shared_ptr<const platform::WallClock> clock);
    ~LoginModel() override;

    void inject(platform::Injector& injector) override;
    // Reads the server list, computes zones and picks the initial current zone.
    void postConstruct() override;

    // The zones to show at this moment, in the model's order (the reverse of the file's). It
    // does not assign zones; its callers do.
    ZoneList getOpenedZones() const;
    // The zone of zones with that id, or null.
    std::shared_ptr<ZoneVO> getZone(std::int32_t id) const;

    // The chosen zone, or null.
    const std::shared_ptr<ZoneVO>& currZone() const { return m_currZone; }
    // Outside store-review mode also stores the zone's id under "zone"; a zone that cannot be
    // stored (none given, no store) is logged and stays chosen.
    void currZone(std::shared_ptr<ZoneVO> zone);

    // Reads the remembered account into account, passwd and token, each only where a value is
    // stored: in store-review mode the launcher's info record gives the name, otherwise the
    // local store's "username"; the secrets come from the protected store.
    void restoreAccount();
    // The account name in the local store (in store-review mode in the launcher's info record,
    // which then holds only the name).
    void storeAccount(const std::string& name);
    // The secrets go to the protected store only.
    void storePassword(const std::string& digest);
    void storeToken(const std::string& value);

    std::string account;
    // The password as the client keeps it: a digest, the one the login server gave at
    // registration, or empty for a guest. Never logged.
    std::string passwd;
    // The account service's token. Never logged.
    std::string token;
    // The account id sent to the login server; the accepted login answer replaces it with the
    // id the game server knows.
    std::string snsID;
    // LOCAL, SNS, or empty while no login has begun.
    std::string loginType;
    // The account type that selects the zones: "and" on "nuvel", "ios" on "ios", else empty at
    // start; the platform services replace it after their login.
    std::string type;
    // The zones shown, as last computed by getOpenedZones.
    ZoneList zones;
    // From the accepted login answer.
    std::uint32_t authenCode = 0;
    PlayerId dbID = 0;
    std::string channelIP;
    std::uint32_t channelPort = 0;
    // The game server's id, from its login answer.
    std::uint32_t csID = 0;
    // The local store "VexarMobile"; null in store-review mode.
    std::shared_ptr<Cookie> cookie;

private:
    void readServerList();
    void readZones(const pugi::xml_document& document);
    bool isShown(const ZoneVO& zone, double now) const;
    void pickInitialZone();
    std::shared_ptr<ZoneVO> storedZone() const;
    std::optional<std::string> storedAccount() const;

    std::shared_ptr<const platform::WallClock> m_clock;
    std::shared_ptr<TableSource> m_tables;
    CredentialStore m_credentials;
    // The whole server list, in the model's order.
    ZoneList m_allZones;
    std::shared_ptr<ZoneVO> m_currZone;
};

} // namespace vexar
