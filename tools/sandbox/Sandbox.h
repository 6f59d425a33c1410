// The local stand-in for the game's servers, for the desktop client and the end-to-end tests:
// the content server over the site made from content/ (ContentSite), and the login and game
// servers answering from the reply scripts of content/sandbox/login/ and content/sandbox/game/
// (ScriptedReplies). Every server binds to 127.0.0.1 only, nowhere else. The content server
// answers on its own threads; the login and game servers run on the thread that calls
// runUntilStopped() or poll(), and their timed pushes go by the monotonic clock the sandbox is
// given (the system's when none is: tests give a manual one). What the answers say of the time
// ("$NOW", the world boss's wars) goes by the wall clock it is given, the system's by default.
#pragma once

#include "platform/time/Clock.h"
#include "sandbox/SandboxSettings.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace asio {
class io_context;
}

namespace vexar::sandbox {

class MessageCatalogue;
class SandboxLog;
class ScriptedReplies;
class ScriptedServer;
class ServerTime;
class SiteServer;

class Sandbox {
public:
    static constexpr const char* HOST = "127.0.0.1";

    // Starts every server and logs where they listen; nothing, with the reason logged, when the
    // catalogue or the content cannot be read or a port cannot be bound.
    static std::unique_ptr<Sandbox> start(const SandboxSettings& settings, SandboxLog& log);
    // The same, with the clock of the timed pushes; it must outlive the sandbox.
    static std::unique_ptr<Sandbox> start(const SandboxSettings& settings, SandboxLog& log,
                                          const platform::MonotonicClock& clock);
    // The same, with the wall clock of the servers' time too; both must outlive the sandbox.
    static std::unique_ptr<Sandbox> start(const SandboxSettings& settings, SandboxLog& log,
                                          const platform::MonotonicClock& clock,
                                          const platform::WallClock& wallClock);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // "http://127.0.0.1:" and the content server's port: the client's content server.
    std::string contentUrl() const;
    std::uint16_t loginPort() const;
    std::uint16_t gamePort() const;
    const ScriptedReplies& loginReplies() const { return *m_loginReplies; }
    const ScriptedReplies& gameReplies() const { return *m_gameReplies; }

    // Sends the timed pushes that are due, handles what has arrived at the login and game
    // servers, and returns.
    void poll();
    // Handles it until the process is asked to stop (SIGINT or SIGTERM).
    void runUntilStopped();

private:
    // Without a clock, the sandbox keeps to the system's.
    static std::unique_ptr<Sandbox> launch(const SandboxSettings& settings, SandboxLog& log,
                                           const platform::MonotonicClock* clock,
                                           const platform::WallClock* wallClock);
    Sandbox(SandboxLog& log, const platform::MonotonicClock* clock, const platform::WallClock* wallClock);
    bool startServers(const SandboxSettings& settings, std::string& error);
    void sendDuePushes();
    // How long until the next timed push is due; an hour while none waits.
    std::chrono::milliseconds untilNextPush() const;

    SandboxLog& m_log;
    platform::SystemMonotonicClock m_systemClock;
    const platform::MonotonicClock& m_clock;
    platform::SystemWallClock m_systemWallClock;
    const platform::WallClock& m_wallClock;
    std::unique_ptr<ServerTime> m_time;
    std::unique_ptr<MessageCatalogue> m_catalogue;
    std::unique_ptr<ScriptedReplies> m_loginReplies;
    std::unique_ptr<ScriptedReplies> m_gameReplies;
    // Before the servers and after the replies: pending handlers refer to both.
    std::unique_ptr<asio::io_context> m_io;
    std::unique_ptr<ScriptedServer> m_login;
    std::unique_ptr<ScriptedServer> m_game;
    std::unique_ptr<SiteServer> m_site;
};

} // namespace vexar::sandbox
