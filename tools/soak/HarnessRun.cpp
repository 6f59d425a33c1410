/*
 * Surrounds one run with what it needs and undoes it afterwards. open() comes first, since
 * startSandbox() logs into the file it opened; clientOptions() takes its content URL from the
 * started sandbox and its folders from the work folder. close() may follow a failure at any of
 * these points and may be called twice, because each step tests what was set up, and the
 * destructor relies on that.
 */
#include "soak/HarnessRun.h"

#include "platform/console/Trace.h"
#include "platform/log/Log.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxLog.h"

#include <csignal>
#include <stdlib.h>
#include <system_error>

namespace vexar::soak {
namespace {

// Longer than any run: the run ends itself, not the edition's headless timer.
constexpr double HEADLESS_SECONDS = 365.0 * 24 * 3600;

// A signal handler may write a volatile sig_atomic_t, where it may not lock or allocate. Nothing
// clears the flag, so a later run in the same process sees the stop too.
volatile std::sig_atomic_t stopSignalled = 0;

void askToStop(int) {
    stopSignalled = 1;
}

// mkdtemp writes the chosen name over the X's, hence the writable string. An empty path means
// failure, and both open() and close() test for it.
std::filesystem::path makeWorkFolder(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("vexar-" + name + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

void complain(const std::string& name, const std::string& what) {
    std::fprintf(stderr, "vexar_%s: %s\n", name.c_str(), what.c_str());
    std::fflush(stderr);
}

} // namespace

HarnessRun::HarnessRun(std::string name) : m_name(std::move(name)) {}

HarnessRun::~HarnessRun() {
    close();
}

bool HarnessRun::open(const std::filesystem::path& logFile, std::function<void(std::string_view)> onLine) {
    std::signal(SIGINT, askToStop);
    std::signal(SIGTERM, askToStop);
    // Without a file name the stream leads to /dev/null, so log() is not null and can be written
    // to without a test.
    m_log = std::fopen(logFile.empty() ? "/dev/null" : logFile.c_str(), "w");
    if (m_log == nullptr) {
        complain(m_name, "cannot write " + logFile.string());
        return false;
    }
    platform::setTraceSink([onLine](std::string_view line) { onLine(line); });
    platform::setLogSink([onLine](platform::LogLevel level, std::string_view message) {
        onLine(std::string(platform::logPrefix(level)) + " " + std::string(message));
    });
    m_routing = true;
    m_workFolder = makeWorkFolder(m_name);
    if (m_workFolder.empty()) {
        complain(m_name, "cannot make a temporary folder");
        return false;
    }
    return true;
}

bool HarnessRun::startSandbox(const sandbox::SandboxSettings& settings,
                              const platform::MonotonicClock& clock) {
    m_sandboxLog = std::make_unique<sandbox::SandboxLog>(m_log);
    m_sandbox = sandbox::Sandbox::start(settings, *m_sandboxLog, clock);
    if (!m_sandbox) {
        complain(m_name, "the sandbox did not start (see the log)");
        return false;
    }
    return true;
}

// The order matters: the sandbox was given the log object, that object was given m_log, and lines
// routed by the sinks may end in m_log too, so the file is closed after all of them are gone.
void HarnessRun::close() {
    m_sandbox.reset();
    m_sandboxLog.reset();
    if (m_routing) {
        platform::resetTraceSink();
        platform::resetLogSink();
        m_routing = false;
    }
    if (m_log != nullptr) {
        std::fclose(m_log);
        m_log = nullptr;
    }
    if (!m_workFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_workFolder, ignored);
        m_workFolder.clear();
    }
}

bool HarnessRun::stopAsked() {
    return stopSignalled != 0;
}

DesktopEdition::Options HarnessRun::clientOptions(const std::filesystem::path& applicationFolder) const {
    DesktopEdition::Options options;
    options.settings.contentUrl = m_sandbox ? m_sandbox->contentUrl() : "";
    options.settings.headlessSeconds = HEADLESS_SECONDS;
    options.runtime.language = "en";
    options.runtime.applicationFolder = applicationFolder;
    options.runtime.storageFolder = m_workFolder / "data";
    options.runtime.cacheFolder = m_workFolder / "cache";
    options.runtime.networkConnected = true;
    return options;
}

} // namespace vexar::soak
