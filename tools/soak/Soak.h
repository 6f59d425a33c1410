// The soak: the sandbox and the headless desktop edition in this one process, the client logging
// in with the own account, taking the game server's stream of pushes and sending its pings, and
// coming back through server selection and the login after each forced disconnect (content/soak/
// adds the stream and the disconnect to the game server's answer to the login). The client runs
// on a clock of its own that moves FRAME_MS per frame, frame after frame as fast as they run, so
// that a run holds many more rounds than its wall-clock time would. Every sampleSeconds of wall
// time it samples the process's resident memory and open descriptors with the client's counts,
// prints a row of the table, and at the end the run's figures and the verdict (SoakVerdict).
// The run ends when its time is up, or, when asked, once the client has entered the game so many
// times; SIGINT and SIGTERM end it early, with its figures.
#pragma once

#include "platform/signal/Connection.h"
#include "platform/time/Clock.h"
#include "soak/ClientDriver.h"
#include "soak/HarnessRun.h"
#include "soak/SoakSample.h"
#include "soak/SoakSettings.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace platform {
class Container;
}

namespace vexar {
class DesktopEdition;
} // namespace vexar

namespace vexar::soak {

class Soak {
public:
    static constexpr std::int64_t FRAME_MS = 16;
    // The exit codes of run().
    static constexpr int HELD_STEADY = 0;
    static constexpr int GREW_OR_STUCK = 1;
    static constexpr int CANNOT_START = 2;

    // The table and the figures go to out.
    Soak(SoakSettings settings, std::FILE* out);
    ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    int run();

private:
    struct Counts {
        std::uint64_t frames = 0;
        std::uint64_t pings = 0;
        std::uint32_t forcedDisconnects = 0;
        std::uint32_t gameEntries = 0;
        std::uint64_t warnings = 0;
        std::uint64_t errors = 0;
    };

    bool start();
    bool startSandbox();
    void startClient();
    void listenTo(platform::Container& client);
    void runFrame();
    void sample();
    void stop();
    void note(std::string_view line);
    bool enteredOftenEnough() const;
    double wallSeconds() const;

    SoakSettings m_settings;
    std::FILE* m_out;
    HarnessRun m_run;
    std::chrono::steady_clock::time_point m_startedAt;
    platform::ManualClock m_clock;
    std::unique_ptr<DesktopEdition> m_edition;
    std::unique_ptr<ClientDriver> m_driver;
    platform::ConnectionBag m_listening;
    Counts m_counts;
    std::vector<SoakSample> m_samples;
};

} // namespace vexar::soak
