// The monkey: the sandbox and the headless desktop edition in this one process, the client on a
// clock of its own that moves FRAME_MS per frame, logged in by the soak's driver as the walk's
// account (MonkeyAccount), then walked by a seeded random stream of moves (MonkeyMoves) over
// whatever the display tree offers. Outside the game the driver leads (server selection, the
// login, the role) and the walk joins in only when the driver has found nothing to answer for a
// while. A back key that quits the client is followed by a new client on the same folders.
//
// The walk fails, with the seed and the last events, on an error the client logs as a fault
// (LogFaults; an uncaught error is logged as one), a tap of the driver that missed what it meant,
// a stuck screen (StuckWatch, watched after the driver's steps as after the walk's), or resident
// memory rising past its bound over its level after the warm-up; a sanitizer report or an
// uncaught exception ends the process, after the same report. SIGINT and SIGTERM end a walk
// early, with its figures.
#pragma once

#include "monkey/EventTrail.h"
#include "monkey/MonkeyMoves.h"
#include "monkey/MonkeySettings.h"
#include "monkey/ScreenSurvey.h"
#include "monkey/StuckWatch.h"
#include "platform/signal/Connection.h"
#include "platform/time/Clock.h"
#include "soak/HarnessRun.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace platform {
class Container;
class Stage;
} // namespace platform

namespace vexar {
class DesktopEdition;
class TQViewManager;
namespace soak {
class ClientDriver;
}
} // namespace vexar

namespace vexar::monkey {

class Monkey {
public:
    static constexpr std::int64_t FRAME_MS = 16;
    // The exit codes of run().
    static constexpr int PASSED = 0;
    static constexpr int FOUND_FAULT = 1;
    static constexpr int CANNOT_START = 2;
    // Client time the driver may find nothing to answer outside the game before the walk joins in.
    static constexpr std::int64_t DRIVER_IDLE_MS = 5000;

    // The seed, the figures and any failure go to out.
    Monkey(MonkeySettings settings, std::FILE* out);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    int run();

private:
    bool start();
    void startClient();
    void replaceQuitClient();
    void stopClient();
    void listenTo(platform::Container& client);
    void frame();
    void step();
    void walk(bool inGame);
    // Surveys the screen for the stuck-screen watch, whoever tapped last (the driver or the
    // walk); nothing when no stage shows or the screen is stuck, which fails the walk.
    std::optional<ScreenSurvey> watchScreen();
    void play(const Move& move);
    void tapAt(platform::Point point);
    void drag(platform::Point from, platform::Point to);
    void type(const Move& move);
    void raiseOnClient(const std::string& event);
    // Adds the event to the trail, and to the log among the client's lines.
    void record(const std::string& event);
    void sampleMemory();
    void printStatus();
    void fail(const std::string& reason);
    void printFailure();
    void note(std::string_view line);
    void stop();
    platform::Stage* stage() const;
    std::shared_ptr<TQViewManager> views() const;
    double wallSeconds() const;

    MonkeySettings m_settings;
    std::uint64_t m_seed;
    MonkeyAccount m_account;
    std::FILE* m_out;
    soak::HarnessRun m_run;
    std::chrono::steady_clock::time_point m_startedAt;
    platform::ManualClock m_clock;
    std::unique_ptr<DesktopEdition> m_edition;
    std::unique_ptr<soak::ClientDriver> m_driver;
    platform::Container* m_client = nullptr;
    platform::ConnectionBag m_listening;
    MonkeyMoves m_moves;
    EventTrail m_trail;
    StuckWatch m_stuck;
    std::optional<std::string> m_failure;
    std::set<std::string> m_windows;
    bool m_ready = false;
    bool m_inGame = false;
    std::int64_t m_driverLastActedMs = 0;
    std::int32_t m_framesToNextMove = 0;
    std::uint32_t m_gameEntries = 0;
    std::uint32_t m_clientsStarted = 0;
    std::optional<std::int64_t> m_residentBaselineKiB;
    std::int64_t m_residentKiB = 0;
    std::int64_t m_residentPeakKiB = 0;
    std::uint64_t m_logErrors = 0;
    // The expected error lines of the log, each once, for the figures at the end.
    std::set<std::string> m_expectedErrors;
};

} // namespace vexar::monkey
