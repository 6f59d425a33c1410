/*
 * Runs sandbox and client in turns from one loop and judges the samples gathered on the way.
 * start() prepares the run, then each runFrame() moves the client's clock, the client, the sandbox
 * and the driver one step, while event listeners and the log sinks raise the totals in m_counts.
 * sample() copies those totals with the process's usage into m_samples. Both outlive stop(), so
 * run() takes everything down first and prints the figures and the verdict afterwards.
 */
#include "soak/Soak.h"

#include "app/DesktopEdition.h"
#include "commands/init/RegProtosCMD.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "sandbox/Sandbox.h"
#include "services/ids/LoginIds.h"
#include "soak/HarnessRun.h"
#include "soak/ProcessUsage.h"
#include "soak/SoakScripts.h"
#include "soak/SoakTable.h"
#include "soak/SoakVerdict.h"

#include <malloc.h>
#include <string>

namespace vexar::soak {
namespace {

constexpr const char* ACCOUNT = "soak";
constexpr const char* PASSWORD = "Soak2016";

// Flushed line by line, so that a row shows when it is taken even if the output goes to a pipe or
// a file.
void print(std::FILE* out, const std::string& line) {
    std::fprintf(out, "%s\n", line.c_str());
    std::fflush(out);
}

} // namespace

Soak::Soak(SoakSettings settings, std::FILE* out)
    : m_settings(std::move(settings)), m_out(out), m_run("soak") {}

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
           !HarnessRun::stopAsked()) {
        runFrame();
        // The due time moves by a fixed step, so a sample taken late at 5.3 s leaves the next one
        // due at 10 s. The second test keeps a sample due at the very end from doubling the last
        // row: 600 s at 5 s each gives rows up to 595 and then the closing one.
        if (wallSeconds() >= nextSample && wallSeconds() < m_settings.seconds) {
            sample();
            nextSample += m_settings.sampleSeconds;
        }
    }
    // The last row, as the run ends.
    sample();
    // Copied, because stop() destroys the driver that owns the text.
    const std::string missedStep = m_driver->missedStep();
    // The sinks stay in place until the end of stop(), so warnings and errors logged while the
    // client goes down are still in the counts printed below.
    stop();

    // Two entries are the first login and one return after it.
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

// The wall clock starts before the set-up, so starting the sandbox and the client uses up part of
// the run's seconds. open() must come before startSandbox(), which puts its scripts in the work
// folder. What a failure leaves behind is taken down by run().
bool Soak::start() {
    m_startedAt = std::chrono::steady_clock::now();
    if (!m_run.open(m_settings.logFile, [this](std::string_view line) { note(line); }) || !startSandbox()) {
        return false;
    }
    startClient();
    return true;
}

bool Soak::startSandbox() {
    auto settings = sandbox::SandboxSettings::defaults();
    std::string error;
    settings.scriptFolder = m_run.workFolder() / "scripts";
    if (!SoakScripts::compose(settings.contentFolder / "sandbox", VEXAR_SOAK_SCRIPTS_DIR,
                              settings.scriptFolder, error)) {
        print(stderr, "vexar_soak: " + error);
        return false;
    }
    return m_run.startSandbox(settings, m_clock);
}

// The driver needs the edition's application and is therefore made second, yet the callback uses
// m_driver: it must not be called while the edition is still being constructed.
void Soak::startClient() {
    auto options = m_run.clientOptions(VEXAR_SOAK_APPLICATION_FOLDER);
    options.beforeStartUp = [this](platform::Container& client) { listenTo(client); };
    m_edition = std::make_unique<DesktopEdition>(m_clock, std::move(options));
    m_driver = std::make_unique<ClientDriver>(m_edition->application(), ACCOUNT, PASSWORD);
}

// The frames counted here are server messages, one for each event under a registered id, and not
// the drawn frames of runFrame().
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

// The clock moves first, so the client's frame runs at the new time, and the driver acts last, on
// what that frame has left showing. At 16 ms a call, 1000 calls are 16 s for the client, however
// long they really take.
void Soak::runFrame() {
    m_clock.advance(FRAME_MS);
    m_edition->http().waitForActivity(2);
    m_edition->application().runFrame();
    m_run.sandbox()->poll();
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

// Safe to repeat, as run() calls it and the destructor calls it again. The listeners and the
// driver go before the edition, whose application the driver refers to. m_run closes last, since
// note() writes to its log until the sinks are reset.
void Soak::stop() {
    m_listening.disconnectAll();
    m_driver.reset();
    // The HTTP client goes before the servers it talks to.
    m_edition.reset();
    GlobalVar::g_Dispather.reset();
    GlobalVar::g_Views.clear();
    m_run.close();
}

// The level is read from the prefix that HarnessRun puts before each log message; a trace line
// that begins the same way counts too. The precision in the format is needed because a string_view
// need not end in a null.
void Soak::note(std::string_view line) {
    if (line.starts_with("[WARN]")) {
        ++m_counts.warnings;
    } else if (line.starts_with("[ERRO]") || line.starts_with("[FATL]")) {
        ++m_counts.errors;
    }
    std::fprintf(m_run.log(), "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool Soak::enteredOftenEnough() const {
    return m_settings.untilGameEntries > 0 && m_counts.gameEntries >= m_settings.untilGameEntries;
}

double Soak::wallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_startedAt).count();
}

} // namespace vexar::soak
