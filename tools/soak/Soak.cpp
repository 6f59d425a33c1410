#include "soak/Soak.h"

#include "app/DesktopEdition.h"
#include "commands/init/RegProtosCMD.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "platform/console/Trace.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxLog.h"
#include "services/ids/LoginIds.h"
#include "soak/ProcessUsage.h"
#include "soak/SoakScripts.h"
#include "soak/SoakTable.h"
#include "soak/SoakVerdict.h"

#include <csignal>
#include <malloc.h>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace vexar::soak {
namespace {

constexpr const char* ACCOUNT = "soak";
constexpr const char* PASSWORD = "Soak2016";
// Longer than any soak: the soak ends the run, not the edition's headless timer.
constexpr double HEADLESS_SECONDS = 365.0 * 24 * 3600;

// Set by SIGINT and SIGTERM: the run ends early, with its figures, and leaves no folder behind.
volatile std::sig_atomic_t stopAsked = 0;

void askToStop(int) {
    stopAsked = 1;
}

std::filesystem::path makeWorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexar-soak-XXXXXX").string();
    return ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

void print(std::FILE* out, const std::string& line) {
    std::fprintf(out, "%s\n", line.c_str());
    std::fflush(out);
}

} // namespace

Soak::Soak(SoakSettings settings, std::FILE* out) : m_settings(std::move(settings)), m_out(out) {}

Soak::~Soak() {
    stop();
}

int Soak::run() {
    if (!start()) {
        stop();
        return CANNOT_START;
    }
    print(m_out, SoakTable::header());
    sample();
    double nextSample = m_settings.sampleSeconds;
    while (wallSeconds() < m_settings.seconds && !enteredOftenEnough() && m_driver->missedStep().empty() &&
           stopAsked == 0) {
        runFrame();
        if (wallSeconds() >= nextSample && wallSeconds() < m_settings.seconds) {
            sample();
            nextSample += m_settings.sampleSeconds;
        }
    }
    // The last row, as the run ends.
    sample();
    const std::string missedStep = m_driver->missedStep();
    stop();

    const SoakVerdict::Limits limits{.warmUpSeconds = m_settings.warmUpSeconds,
                                     .residentMarginKiB = m_settings.residentMarginKiB,
                                     .minGameEntries = 2};
    const auto verdict = SoakVerdict::judge(m_samples, limits);
    for (const auto& line : SoakTable::figures(m_samples)) {
        print(m_out, line);
    }
    print(m_out, "client log: " + std::to_string(m_counts.warnings) + " warnings, " +
                     std::to_string(m_counts.errors) + " errors");
    for (const auto& line : verdict.explain(limits)) {
        print(m_out, line);
    }
    if (!missedStep.empty()) {
        print(m_out, "the driver's tap did not do what it meant: " + missedStep);
    }
    const bool passed = verdict.passed() && missedStep.empty();
    print(m_out, passed ? "soak: held steady" : "soak: FAILED");
    return passed ? HELD_STEADY : GREW_OR_STUCK;
}

bool Soak::start() {
    m_startedAt = std::chrono::steady_clock::now();
    std::signal(SIGINT, askToStop);
    std::signal(SIGTERM, askToStop);
    m_log = std::fopen(m_settings.logFile.empty() ? "/dev/null" : m_settings.logFile.c_str(), "w");
    if (m_log == nullptr) {
        print(stderr, "vexar_soak: cannot write " + m_settings.logFile.string());
        return false;
    }
    platform::setTraceSink([this](std::string_view line) { note(line); });
    platform::setLogSink([this](platform::LogLevel level, std::string_view message) {
        note(std::string(platform::logPrefix(level)) + " " + std::string(message));
    });
    m_workFolder = makeWorkFolder();
    if (m_workFolder.empty()) {
        print(stderr, "vexar_soak: cannot make a temporary folder");
        return false;
    }
    if (!startSandbox()) {
        return false;
    }
    startClient();
    return true;
}

bool Soak::startSandbox() {
    auto settings = sandbox::SandboxSettings::defaults();
    std::string error;
    settings.scriptFolder = m_workFolder / "scripts";
    if (!SoakScripts::compose(settings.contentFolder / "sandbox", VEXAR_SOAK_SCRIPTS_DIR,
                              settings.scriptFolder, error)) {
        print(stderr, "vexar_soak: " + error);
        return false;
    }
    m_sandboxLog = std::make_unique<sandbox::SandboxLog>(m_log);
    m_sandbox = sandbox::Sandbox::start(settings, *m_sandboxLog, m_clock);
    if (!m_sandbox) {
        print(stderr, "vexar_soak: the sandbox did not start (see the log)");
        return false;
    }
    return true;
}

void Soak::startClient() {
    DesktopEdition::Options options;
    options.settings.contentUrl = m_sandbox->contentUrl();
    options.settings.headlessSeconds = HEADLESS_SECONDS;
    options.runtime.language = "en";
    options.runtime.applicationFolder = VEXAR_SOAK_APPLICATION_FOLDER;
    options.runtime.storageFolder = m_workFolder / "data";
    options.runtime.cacheFolder = m_workFolder / "cache";
    options.runtime.networkConnected = true;
    options.beforeStartUp = [this](platform::Container& client) { listenTo(client); };
    m_edition = std::make_unique<DesktopEdition>(m_clock, std::move(options));
    m_driver = std::make_unique<ClientDriver>(m_edition->application(), ACCOUNT, PASSWORD);
}

void Soak::listenTo(platform::Container& client) {
    m_driver->attach(client);
    auto& events = client.dispatcher();
    for (const auto& registration : RegProtosCMD::registrations()) {
        m_listening +=
            events.addEventListener(registration.id, [this](const platform::Event&) { ++m_counts.frames; });
    }
    m_listening += events.addEventListener(EnumEventType::CHECK_NOTIFY,
                                           [this](const platform::Event&) { ++m_counts.pings; });
    m_listening += events.addEventListener(EnumEventType::SHOW_CITY,
                                           [this](const platform::Event&) { ++m_counts.gameEntries; });
    m_listening += events.addEventListener(EnumProto::S2U_NMID_FORCEDISCONNECT.name(),
                                           [this](const platform::Event&) { ++m_counts.forcedDisconnects; });
}

void Soak::runFrame() {
    m_clock.advance(FRAME_MS);
    m_edition->http().waitForActivity(2);
    m_edition->application().runFrame();
    m_sandbox->poll();
    if (const auto step = m_driver->act(); !step.empty()) {
        note("soak: " + step);
    }
}

void Soak::sample() {
    // Free pages the allocator keeps for later go back first, so that the resident figure follows
    // what is in use rather than where the heap's free space happens to lie.
    ::malloc_trim(0);
    const auto usage = ProcessUsage::ofSelf().value_or(ProcessUsage{});
    SoakSample sample;
    sample.wallSeconds = wallSeconds();
    sample.clientSeconds = static_cast<double>(m_clock.nowMs()) / 1000;
    sample.residentKiB = usage.residentKiB;
    sample.openDescriptors = usage.openDescriptors;
    sample.frames = m_counts.frames;
    sample.pings = m_counts.pings;
    sample.forcedDisconnects = m_counts.forcedDisconnects;
    sample.gameEntries = m_counts.gameEntries;
    m_samples.push_back(sample);
    print(m_out, SoakTable::row(sample));
}

void Soak::stop() {
    m_listening.disconnectAll();
    m_driver.reset();
    // The HTTP client goes before the servers it talks to.
    m_edition.reset();
    m_sandbox.reset();
    GlobalVar::g_Dispather.reset();
    GlobalVar::g_Views.clear();
    platform::resetTraceSink();
    platform::resetLogSink();
    m_sandboxLog.reset();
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

void Soak::note(std::string_view line) {
    if (line.starts_with("[WARN]")) {
        ++m_counts.warnings;
    } else if (line.starts_with("[ERRO]") || line.starts_with("[FATL]")) {
        ++m_counts.errors;
    }
    std::fprintf(m_log, "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool Soak::enteredOftenEnough() const {
    return m_settings.untilGameEntries > 0 && m_counts.gameEntries >= m_settings.untilGameEntries;
}

double Soak::wallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_startedAt).count();
}

} // namespace vexar::soak
