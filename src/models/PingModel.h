// The client's copy of the server clock and the keep-alive of the game-server connection. The
// server's time message starts the clock (initServerTime); from then on it runs with the display
// frames, is published in GlobalVar::g_ServerTime, and raises UPDATE_SERVER_TIME (data: the time
// in Unix seconds as a double, fraction included) in each frame in which it passes a whole second.
// While pinging is on, from the game-server login until quitting, it pings the game server after
// each 20 s of frame time or a little more and raises CHECK_NOTIFY, then CHECK_PAY while store
// receipts wait for confirmation. A model bean; ServerTimeCMD feeds it.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/anim/Animatable.h"
#include "platform/container/Bean.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
class EventDispatcher;
class Juggler;
} // namespace platform

namespace vexar {

class SocketService;

class PingModel : public platform::Bean,
                  public platform::Animatable,
                  public std::enable_shared_from_this<PingModel> {
public:
    // A store's proof of purchase the server has not confirmed yet, as the top-up feature keeps
    // it (PayReceiptStore). A credential of the purchase: only its id is ever logged.
    struct PayReceipt {
        // App Store receipts: zone id, "_", player database id, "_", time in milliseconds; empty
        // for one that came while nobody was in the game, named at the next check. Google Play
        // purchases: the purchase's signature.
        std::string id;
        // The App Store receipt (Base64 text) or Google Play's purchase data.
        std::string receipt;
        // Google Play purchases only: zone id, "_", player database id of the buyer.
        std::string owner = {};
        bool google = false;

        bool operator==(const PayReceipt&) const = default;
    };

    // Seconds of frame time after which the next ping goes out.
    static constexpr double PING_INTERVAL = 20;

    PingModel();
    ~PingModel() override;

    // The clock runs on the program's frame clock, the injected platform::Juggler.
    void inject(platform::Injector& injector) override;

    // Sets the clock and its whole-second mark to the time, and from then on advances it once per
    // display frame on the frame clock.
    void initServerTime(double seconds);
    // Pinging on. Outside store-review mode the receipts the server committed earlier in this run
    // whose removal could not be written are removed from their protected store first
    // (PayReceiptStore), then the pending receipts are read from it.
    void startCSPing();
    // Pinging off; the pending receipts are forgotten in memory (their store keeps them).
    void stopCSPing();
    // One display frame of the given seconds.
    void advanceTime(double seconds) override;

    // NaN until the first time message.
    double serverTime() const { return m_serverTime; }
    // Also sets GlobalVar::g_ServerTime.
    void serverTime(double seconds);

    // While pinging is on, the list as the top-up feature last read it from or wrote it to its
    // store (PayReceiptStore), which is the one copy; those the server committed are left out.
    void keepPending(std::vector<PayReceipt> stored);
    // Whether the server committed the receipt of this id in this run.
    bool isCommitted(const std::string& id) const { return m_committed.contains(id); }
    // The server committed the receipt; it is never sent again in this run, and until its removal
    // is written (forgetCommitted) each start of pinging removes it from the store again.
    void committed(const std::string& id);
    void forgetCommitted(const std::string& id) { m_committed.erase(id); }

    // The pending receipts of the device, of every zone and player, while pinging is on; empty
    // while it is off. Written through keepPending.
    std::vector<PayReceipt> arrPay;

private:
    void advanceClock(double seconds);
    void advancePing(double seconds);

    std::shared_ptr<platform::Juggler> m_juggler;
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
    double m_serverTime;
    // The server time at which UPDATE_SERVER_TIME was last due.
    double m_lastSecond = 0;
    void removeCommitted();

    // Seconds since the last ping; negative while pinging is off.
    double m_pingCounter = -1;
    // Of the whole run, not of one login: receipts belong to the device.
    std::set<std::string> m_committed;

    // Stops pinging and drops the pending receipts at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Ping, "PingModel", [this] { stopCSPing(); });
};

} // namespace vexar
