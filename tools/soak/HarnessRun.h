// What the soak and the monkey set up around a run of the sandbox and the headless client in this
// one process, and take down after it: the run's log file, the client's trace and log lines handed
// to the run, a work folder of its own below the temporary folder, the sandbox logging into the
// file, and SIGINT and SIGTERM asking the run to stop.
#pragma once

#include "app/DesktopEdition.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class MonotonicClock;
}

namespace vexar::sandbox {
class Sandbox;
class SandboxLog;
struct SandboxSettings;
} // namespace vexar::sandbox

namespace vexar::soak {

class HarnessRun {
public:
    // The name ("soak") names the program in what it prints ("vexar_soak: …") and the work folder
    // ("vexar-soak-…").
    explicit HarnessRun(std::string name);
    ~HarnessRun();
    HarnessRun(const HarnessRun&) = delete;
    HarnessRun& operator=(const HarnessRun&) = delete;

    // Opens the log file (lines go nowhere without one), hands every trace and log line to
    // onLine and makes the work folder; false, with a line on stderr, when the file or the folder
    // cannot be had.
    bool open(const std::filesystem::path& logFile, std::function<void(std::string_view)> onLine);
    // Starts the sandbox on the clock of its timed pushes, which must outlive the run; false, with
    // a line on stderr, when it does not start (the log file says why).
    bool startSandbox(const sandbox::SandboxSettings& settings, const platform::MonotonicClock& clock);
    // Stops the sandbox, takes the lines back, closes the log file and removes the work folder
    // with what is in it. The client goes first: it talks to the sandbox.
    void close();

    // Whether SIGINT or SIGTERM has come since the first run was opened.
    static bool stopAsked();
    // The open log file, or null.
    std::FILE* log() const { return m_log; }
    const std::filesystem::path& workFolder() const { return m_workFolder; }
    // The started sandbox, or null.
    sandbox::Sandbox* sandbox() const { return m_sandbox.get(); }
    // The headless desktop edition in English on the sandbox's content, keeping its data and its
    // cache in the work folder, for as long as the run lasts.
    DesktopEdition::Options clientOptions(const std::filesystem::path& applicationFolder) const;

private:
    std::string m_name;
    std::FILE* m_log = nullptr;
    std::filesystem::path m_workFolder;
    bool m_routing = false;
    std::unique_ptr<sandbox::SandboxLog> m_sandboxLog;
    std::unique_ptr<sandbox::Sandbox> m_sandbox;
};

} // namespace vexar::soak
