/*
 * Brings up the content, login and game servers as one unit, the latter two on a shared
 * io_context. Each start leads to launch, which hands out a sandbox only when startServers has
 * gone through; otherwise the half-built one is destroyed and the reason logged. From then on the
 * caller drives it with poll, which returns, or runUntilStopped, which blocks. Both take turns
 * between the io_context's handlers and sendDuePushes, so timed pushes go out only while one of
 * them is being called.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/ContentSite.h"
#include "sandbox/DatedTables.h"
#include "sandbox/MessageCatalogue.h"
#include "sandbox/SandboxLog.h"
#include "sandbox/ScriptedReplies.h"
#include "sandbox/ScriptedServer.h"
#include "sandbox/ServerTime.h"
#include "sandbox/SiteServer.h"

#include <asio.hpp>
#include <fstream>

namespace vexar::sandbox {
namespace {

std::string listOf(const std::vector<std::uint16_t>& ids) {
    std::string text;
    for (const auto id : ids) {
        text += (text.empty() ? "" : ", ") + std::to_string(id);
    }
    return text.empty() ? "none" : text;
}

// ", replies to 4097, 4612", and ", pushes on connection" with a connection's script.
std::string servesWhat(const ScriptedReplies& replies) {
    return ", replies to " + listOf(replies.scriptedIds()) +
           (replies.greetsConnections() ? ", pushes on connection" : "");
}

bool writeUrlFile(const std::filesystem::path& path, const std::string& url, std::string& error) {
    std::ofstream file(path, std::ios::trunc);
    file << url << '\n';
    // A file that could not be opened leaves the stream failed, so this check catches that as
    // well.
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace

// The two clock references bind either to the caller's clocks or to the sandbox's own, which the
// class declares ahead of them so that they exist by then.
Sandbox::Sandbox(SandboxLog& log, const platform::MonotonicClock* clock, const platform::WallClock* wallClock)
    : m_log(log), m_clock(clock != nullptr ? *clock : m_systemClock),
      m_wallClock(wallClock != nullptr ? *wallClock : m_systemWallClock),
      m_io(std::make_unique<asio::io_context>()) {}

// Defined here because the header only declares the classes its unique_ptr members own, and
// deleting them needs the full types.
Sandbox::~Sandbox() = default;

std::unique_ptr<Sandbox> Sandbox::start(const SandboxSettings& settings, SandboxLog& log) {
    return launch(settings, log, nullptr, nullptr);
}

std::unique_ptr<Sandbox> Sandbox::start(const SandboxSettings& settings, SandboxLog& log,
                                        const platform::MonotonicClock& clock) {
    return launch(settings, log, &clock, nullptr);
}

std::unique_ptr<Sandbox> Sandbox::start(const SandboxSettings& settings, SandboxLog& log,
                                        const platform::MonotonicClock& clock,
                                        const platform::WallClock& wallClock) {
    return launch(settings, log, &clock, &wallClock);
}

std::unique_ptr<Sandbox> Sandbox::launch(const SandboxSettings& settings, SandboxLog& log,
                                         const platform::MonotonicClock* clock,
                                         const platform::WallClock* wallClock) {
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<Sandbox> sandbox(new Sandbox(log, clock, wallClock));
    std::string error;
    if (!sandbox->startServers(settings, error)) {
        log.write("sandbox: cannot start: " + error);
        return nullptr;
    }
    return sandbox;
}

bool Sandbox::startServers(const SandboxSettings& settings, std::string& error) {
    auto catalogue = MessageCatalogue::load(settings.catalogue, error);
    if (!catalogue) {
        return false;
    }
    // Moved to its lasting place before the replies are given a reference to it.
    m_catalogue = std::make_unique<MessageCatalogue>(std::move(*catalogue));
    // Both ports are bound before anything else is built: a port set to 0 is chosen by the system,
    // and the scripts' values and the site need the real number.
    m_login = ScriptedServer::listen(*m_io, "login", settings.loginPort, m_log, error);
    m_game = m_login ? ScriptedServer::listen(*m_io, "game", settings.gamePort, m_log, error) : nullptr;
    // One check serves both servers, since m_game stays null when the login server could not
    // listen.
    if (!m_game) {
        return false;
    }
    const ScriptedReplies::Values values = {{"LOGIN_HOST", HOST},
                                            {"LOGIN_PORT", std::to_string(m_login->port())},
                                            {"GAME_HOST", HOST},
                                            {"GAME_PORT", std::to_string(m_game->port())}};
    // Missing wars do not stop the start: it is logged, and the server time is made without them.
    auto wars = BossWars::served(settings.contentFolder);
    if (!wars) {
        m_log.write("sandbox: no world boss wars: cannot read tables/bossconf.xml");
    }
    m_time = std::make_unique<ServerTime>(m_wallClock, std::move(wars));
    const auto scripts =
        settings.scriptFolder.empty() ? settings.contentFolder / "sandbox" : settings.scriptFolder;
    m_loginReplies =
        std::make_unique<ScriptedReplies>("login", scripts / "login", *m_catalogue, values, m_log, *m_time);
    m_gameReplies =
        std::make_unique<ScriptedReplies>("game", scripts / "game", *m_catalogue, values, m_log, *m_time);

    // Taken once, so that the version and the day of the dated tables come from the same moment.
    const std::time_t now = m_time->now();
    const std::string version =
        settings.resourceVersion.empty()
            ? SandboxSettings::nextResourceVersion(settings.versionRecord, now)
            : settings.resourceVersion;
    auto site = ContentSite::build({settings.contentFolder, settings.generatedFolder, version, HOST,
                                    m_login->port(), settings.platformKey, DatedTables::dayOf(now)},
                                   error);
    // Read now, because the site is moved into its server below and must not be asked afterwards.
    const std::size_t fileCount = site ? site->files().size() : 0;
    const std::string basePath = site ? site->basePath() : "";
    m_site = site ? SiteServer::start(std::move(*site), settings.contentPort, m_log, error) : nullptr;
    if (!m_site) {
        return false;
    }
    // Serving begins only when the replies and the content server are there.
    m_login->serve(*m_loginReplies, m_clock);
    m_game->serve(*m_gameReplies, m_clock);
    m_log.write("sandbox: content server " + contentUrl() + "/" + basePath + " (" +
                std::to_string(fileCount) + " files, resource version " + version + ")");
    m_log.write("sandbox: login server " + std::string(HOST) + ":" + std::to_string(loginPort()) +
                servesWhat(*m_loginReplies));
    m_log.write("sandbox: game server " + std::string(HOST) + ":" + std::to_string(gamePort()) +
                servesWhat(*m_gameReplies));
    // Written last, so whoever finds the address in the file finds the servers started. If it
    // cannot be written, the whole start fails.
    return settings.urlFile.empty() || writeUrlFile(settings.urlFile, contentUrl(), error);
}

std::string Sandbox::contentUrl() const {
    return m_site->url();
}

std::uint16_t Sandbox::loginPort() const {
    return m_login->port();
}

std::uint16_t Sandbox::gamePort() const {
    return m_game->port();
}

void Sandbox::poll() {
    // What fell due since the last call goes out before newly arrived requests are handled.
    sendDuePushes();
    m_io->poll();
    // An io_context that runs out of work counts as stopped, and without this the next poll would
    // do nothing.
    m_io->restart();
}

void Sandbox::runUntilStopped() {
    asio::signal_set signals(*m_io, SIGINT, SIGTERM);
    signals.async_wait([this](const asio::error_code& error, int) {
        // The wait also ends with an error when it is cancelled, which is no request to stop.
        if (!error) {
            m_log.write("sandbox: stopped");
            m_io->stop();
        }
    });
    // One handler at a time, so that a push a request has just set going is waited for.
    while (!m_io->stopped()) {
        // The pending signal wait counts as work, so the context does not stop by itself; the loop
        // ends through stop() in the handler above. The wait is reckoned anew each turn.
        m_io->run_one_for(untilNextPush());
        sendDuePushes();
    }
}

void Sandbox::sendDuePushes() {
    m_login->sendDuePushes();
    m_game->sendDuePushes();
}

std::chrono::milliseconds Sandbox::untilNextPush() const {
    // Also the longest wait: with a push due in two hours the loop wakes after one, finds nothing
    // due and reckons again.
    constexpr std::chrono::milliseconds idle = std::chrono::hours(1);
    std::chrono::milliseconds wait = idle;
    // The nearer push decides, and an overdue one counts as 0: at 10000 on the clock, pushes due
    // at 12500 and 9000 give 2500 and 0, so there is no wait.
    for (const auto due : {m_login->nextPushDueMs(), m_game->nextPushDueMs()}) {
        if (due) {
            wait =
                std::min(wait, std::chrono::milliseconds(std::max<std::int64_t>(*due - m_clock.nowMs(), 0)));
        }
    }
    return wait;
}

} // namespace vexar::sandbox
