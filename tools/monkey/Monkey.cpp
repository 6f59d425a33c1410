/*
 * Runs the client and the sandbox by turns until the time is up, a stop is asked or something
 * fails. After start(), run() alternates frame(), which moves the client clock and both sides,
 * with step(), which lets the driver or the walk act on the screen. Faults come from the log
 * through note(), the screen watch, the driver and the memory samples, and meet in fail(), whose
 * m_failure ends the loop. A client that quits is replaced on the way, while the clock, the trail
 * and the figures carry on.
 */
#include "monkey/Monkey.h"

#include "app/DesktopEdition.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "monkey/LogFaults.h"
#include "monkey/ScreenSurvey.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "platform/ui/TextInput.h"
#include "sandbox/Sandbox.h"
#include "services/ids/LoginIds.h"
#include "services/ids/PlayerIds.h"
#include "soak/ClientDriver.h"
#include "soak/HarnessRun.h"
#include "soak/ProcessUsage.h"
#include "views/TQViewManager.h"

#include <exception>
#include <malloc.h>
#include <random>

// Present when the sanitizers are linked in: called once a report is written, before the exit.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace vexar::monkey {
namespace {

// The sandbox's accounts: any name logs into the sample player; "miner", at every login, into a
// level-30 leader of the guild 7.
constexpr const char* PLAYER_ACCOUNT = "pilot7";
constexpr const char* GUILD_MEMBER_ACCOUNT = "miner";
constexpr const char* PASSWORD = "Secret42";
constexpr double SAMPLE_SECONDS = 5;
constexpr double STATUS_SECONDS = 30;
constexpr int DRAG_STEPS = 6;
constexpr std::size_t MAX_EXPECTED_ERRORS_LISTED = 40;

// The walk in progress, for the reports written as the process dies.
Monkey* dying = nullptr;
// A pointer filled in by start(), because a free function cannot reach the private members of
// Monkey that the report needs.
void (*reportDeath)(Monkey&) = nullptr;

void onSanitizerDeath() {
    if (dying != nullptr && reportDeath != nullptr) {
        reportDeath(*dying);
    }
}

// Flushes after each line, so that what was printed is not lost in a buffer when the process dies.
void print(std::FILE* out, const std::string& line) {
    std::fprintf(out, "%s\n", line.c_str());
    std::fflush(out);
}

std::uint64_t seedOf(const MonkeySettings& settings) {
    if (settings.seed) {
        return *settings.seed;
    }
    std::random_device device;
    // Two 32-bit draws make the 64-bit seed: the shifted one fills the upper half, the other the
    // lower.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The moves that count as taps for the stuck-screen watch, and the only ones the walk plays
// outside the game.
bool isTap(MoveKind kind) {
    return kind == MoveKind::TapControl || kind == MoveKind::TapPoint || kind == MoveKind::Drag ||
           kind == MoveKind::Type;
}

} // namespace

// The members are initialised in the order the class declares them, which matters here: the seed
// reads m_settings, and the account reads the seed. The parameter has been moved from by then, so
// the later members read m_settings. The stuck limit goes over in milliseconds: 60 s becomes
// 60000.
Monkey::Monkey(MonkeySettings settings, std::FILE* out)
    : m_settings(std::move(settings)), m_seed(seedOf(m_settings)), m_account(m_settings.accountFor(m_seed)),
      m_out(out), m_run("monkey"), m_moves(m_seed),
      m_stuck(platform::num::toInt32(m_settings.stuckSeconds * 1000)) {}

// After run() this is a second stop(), so its steps have to bear being repeated.
Monkey::~Monkey() {
    stop();
}

int Monkey::run() {
    print(m_out,
          "monkey: seed " + std::to_string(m_seed) + " (replay: --seed " + std::to_string(m_seed) + "), as " +
              (m_account == MonkeyAccount::Player ? "the level-12 player" : "a level-30 guild member") +
              " (--account " + (m_account == MonkeyAccount::Player ? "player" : "guild") + ")");
    if (!start()) {
        stop();
        return CANNOT_START;
    }
    double nextSample = 0;
    double nextStatus = STATUS_SECONDS;
    while (wallSeconds() < m_settings.seconds && !m_failure && !soak::HarnessRun::stopAsked()) {
        frame();
        step();
        // Sampling stands before the status, so that a status line due in the same pass shows the
        // new figure. The due time moves by a fixed step, not from now: if a slow pass ends at 12
        // s with a sample due at 5 s, the next one is due at 10 s and follows in the next pass.
        if (wallSeconds() >= nextSample) {
            sampleMemory();
            nextSample += SAMPLE_SECONDS;
        }
        if (wallSeconds() >= nextStatus) {
            printStatus();
            nextStatus += STATUS_SECONDS;
        }
    }
    printStatus();
    // The client is taken down before m_failure is judged, so a fault that note() receives during
    // the teardown still decides the exit code.
    stop();
    print(m_out, "monkey: " + std::to_string(m_trail.total()) + " events, " + std::to_string(m_gameEntries) +
                     " game entries, " + std::to_string(m_clientsStarted) + " clients started, " +
                     std::to_string(m_logErrors) + " error lines in the log");
    std::string names;
    for (const auto& name : m_windows) {
        names += (names.empty() ? "" : ", ") + name;
    }
    print(m_out, "monkey: " + std::to_string(m_windows.size()) + " kinds of window opened: " + names);
    for (const auto& line : m_expectedErrors) {
        print(m_out, "monkey: expected error line: " + line);
    }
    if (m_failure) {
        printFailure();
        return FOUND_FAULT;
    }
    print(m_out, "monkey: passed (seed " + std::to_string(m_seed) + ")");
    return PASSED;
}

bool Monkey::start() {
    m_startedAt = std::chrono::steady_clock::now();
    dying = this;
    // Captures nothing, so that it converts to a plain function pointer; written inside a member
    // function, it may use the private members. It sets m_failure directly because fail() would
    // keep an earlier reason.
    reportDeath = [](Monkey& monkey) {
        monkey.m_failure = "the process died (the report above says why)";
        monkey.printFailure();
    };
    // A weak function that nothing defines has a null address, so a build without the sanitizers
    // skips this.
    if (__sanitizer_set_death_callback != nullptr) {
        __sanitizer_set_death_callback(onSanitizerDeath);
    }
    // A terminate handler must not return, hence the abort after the report.
    std::set_terminate([] {
        onSanitizerDeath();
        std::abort();
    });
    // The log opens first, and the sandbox is not started if that fails.
    if (!m_run.open(m_settings.logFile, [this](std::string_view line) { note(line); }) ||
        !m_run.startSandbox(sandbox::SandboxSettings::defaults(), m_clock)) {
        return false;
    }
    startClient();
    return true;
}

void Monkey::startClient() {
    auto options = m_run.clientOptions(VEXAR_MONKEY_APPLICATION_FOLDER);
    // The hook must not fire before this method has made m_driver: listenTo() attaches the driver
    // to the client, and the driver is built after the edition because it needs its application.
    options.beforeStartUp = [this](platform::Container& client) { listenTo(client); };
    m_ready = false;
    m_inGame = false;
    m_stuck.reset();
    ++m_clientsStarted;
    m_edition = std::make_unique<DesktopEdition>(m_clock, std::move(options));
    m_driver = std::make_unique<soak::ClientDriver>(
        m_edition->application(), m_account == MonkeyAccount::Player ? PLAYER_ACCOUNT : GUILD_MEMBER_ACCOUNT,
        PASSWORD);
}

// The order matters. The listeners go first because they capture this walk, then the driver, which
// was built on the edition's application. m_client only borrows, so it is cleared before the
// edition is destroyed, and stage() and views() answer null from then on. The globals outlive an
// edition and are emptied so that the next client does not meet the old one's entries.
void Monkey::stopClient() {
    m_listening.disconnectAll();
    m_driver.reset();
    m_client = nullptr;
    m_edition.reset();
    GlobalVar::g_Dispather.reset();
    GlobalVar::g_Views.clear();
}

void Monkey::replaceQuitClient() {
    record("the client quit; a new one starts");
    stopClient();
    startClient();
}

void Monkey::listenTo(platform::Container& client) {
    m_client = &client;
    m_driver->attach(client);
    auto& events = client.dispatcher();
    m_listening += events.addEventListener(EnumEventType::SHOW_ZONE, [this](const platform::Event&) {
        // Until this first arrives, step() makes no move on a new client.
        m_ready = true;
        m_inGame = false;
        // The idle time counts from here. Without this, coming back after 60 s in the game would
        // look like 60000 ms of an idle driver, and the walk would join in at once.
        m_driverLastActedMs = m_clock.nowMs();
    });
    m_listening += events.addEventListener(EnumEventType::SHOW_CITY, [this](const platform::Event&) {
        m_inGame = true;
        ++m_gameEntries;
        record("in the game");
    });
}

// Each call is FRAME_MS of client time however long it really takes, so client time and wall time
// drift apart. The clock moves before the client's frame, which therefore sees the new time, and
// the sandbox gets its turn after it. drag() calls this too, in the middle of a move.
void Monkey::frame() {
    m_clock.advance(FRAME_MS);
    m_edition->http().waitForActivity(2);
    m_edition->application().runFrame();
    m_run.sandbox()->poll();
}

void Monkey::step() {
    // Checked before anything else, so that no move is played on a client that has asked to exit.
    if (m_edition->runtime().exitRequested()) {
        replaceQuitClient();
        return;
    }
    if (!m_ready || m_failure) {
        return;
    }
    if (!m_inGame) {
        // A non-empty answer says what the driver did. It is counted as a tap and the screen is
        // watched, and the return keeps the walk from moving in the same frame.
        if (const auto done = m_driver->act(); !done.empty()) {
            record("driver: " + done);
            m_driverLastActedMs = m_clock.nowMs();
            m_stuck.countTap();
            watchScreen();
            return;
        }
        if (!m_driver->missedStep().empty()) {
            fail("the driver's tap did not do what it meant: " + m_driver->missedStep());
            return;
        }
    }
    // The limit has to be exceeded: at 16 ms a frame, 312 idle frames make 4992 ms and the 313th,
    // at 5008 ms, lets the walk in.
    const bool driverIdle = m_clock.nowMs() - m_driverLastActedMs > DRIVER_IDLE_MS;
    if (m_inGame || driverIdle) {
        walk(m_inGame);
    }
}

std::optional<ScreenSurvey> Monkey::watchScreen() {
    platform::Stage* shownOn = stage();
    const auto manager = views();
    if (shownOn == nullptr || !manager) {
        return std::nullopt;
    }
    ScreenSurvey survey = ScreenSurvey::of(*shownOn, *manager);
    // A set, so a window seen in many surveys counts once in the figures.
    m_windows.insert(survey.windows.begin(), survey.windows.end());
    if (m_stuck.observe(m_clock.nowMs(), survey.signature, survey.waitingForAnswer)) {
        fail("a stuck screen: unchanged for " + std::to_string(m_stuck.unchangedMs() / 1000) + " s under " +
             std::to_string(m_stuck.tapsSinceChange()) + " taps, no answer awaited");
        return std::nullopt;
    }
    return survey;
}

void Monkey::walk(bool inGame) {
    if (m_framesToNextMove > 0) {
        --m_framesToNextMove;
        return;
    }
    // The pause is drawn before the screen is looked at, so a pass without a stage also uses up a
    // draw and waits again. The order of draws is part of what a seed means.
    m_framesToNextMove = m_moves.framesBeforeNext();
    const std::optional<ScreenSurvey> shown = watchScreen();
    if (!shown) {
        return;
    }
    const ScreenSurvey& survey = *shown;
    // Not tested for null: a survey was returned only because a stage was there, and no frame has
    // run since.
    platform::Stage* shownOn = stage();
    Move move = m_moves.next(survey, shownOn->stageWidth(), shownOn->stageHeight());
    if (!inGame && !isTap(move.kind)) {
        // Outside the game the server has no session to push into or to leave.
        move.kind = MoveKind::TapPoint;
    }
    // Recorded before it is played, so that a move which kills the process is already in the
    // trail.
    record(MonkeyMoves::describe(move, survey));
    play(move);
    if (isTap(move.kind)) {
        m_stuck.countTap();
    }
}

void Monkey::play(const Move& move) {
    switch (move.kind) {
    case MoveKind::TapControl:
    case MoveKind::TapPoint:
        tapAt(move.from);
        break;
    case MoveKind::Drag:
        drag(move.from, move.to);
        break;
    case MoveKind::Type:
        type(move);
        break;
    case MoveKind::EditKey:
        if (const auto focused = platform::TextInput::focusedInput()) {
            focused->pressKey(move.key);
        }
        break;
    case MoveKind::BackKey:
        m_edition->runtime().pressBackKey();
        break;
    case MoveKind::NewDay:
        // Raised straight on the client's dispatcher; the sandbox takes no part in it.
        raiseOnClient(EnumProto::CHANEL2U_NMID_DayUpdate.name());
        break;
    case MoveKind::ForcedDisconnect:
        raiseOnClient(EnumProto::S2U_NMID_FORCEDISCONNECT.name());
        break;
    case MoveKind::SecondLogin:
        if (m_client != nullptr) {
            m_client->dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
        }
        break;
    }
}

// Both phases are sent without a frame between them, so the client's clock stands still during a
// tap.
void Monkey::tapAt(platform::Point point) {
    if (platform::Stage* on = stage()) {
        on->handleTouch(0, platform::TouchPhase::Began, point);
        on->handleTouch(0, platform::TouchPhase::Ended, point);
    }
}

void Monkey::drag(platform::Point from, platform::Point to) {
    platform::Stage* on = stage();
    if (on == nullptr) {
        return;
    }
    on->handleTouch(0, platform::TouchPhase::Began, from);
    for (int index = 1; index <= DRAG_STEPS; ++index) {
        frame();
        // The frame may have replaced the screen, or the client may have quit under the finger.
        if (stage() != on || m_edition->runtime().exitRequested()) {
            return;
        }
        // The finger covers a sixth of the way per frame: from x 0 to 120 it is at 20, 40 and so
        // on. The sixth step lands on the target and is sent as Ended instead of Moved. A full
        // drag takes 96 ms of client time.
        const double along = static_cast<double>(index) / DRAG_STEPS;
        const platform::Point at{from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along};
        on->handleTouch(0, index == DRAG_STEPS ? platform::TouchPhase::Ended : platform::TouchPhase::Moved, at);
    }
}

void Monkey::type(const Move& move) {
    tapAt(move.from);
    // The text goes to whichever input has the focus after the tap, which need not be the one
    // aimed at; with none focused nothing is typed.
    if (const auto focused = platform::TextInput::focusedInput()) {
        focused->insertText(move.text);
    }
}

void Monkey::raiseOnClient(const std::string& event) {
    // As the socket service raises a message without a body once its frame has come in.
    if (m_client != nullptr) {
        m_client->dispatcher().dispatch(event);
    }
}

void Monkey::record(const std::string& event) {
    m_trail.add(m_clock.nowMs(), event);
    if (m_run.log() != nullptr) {
        std::fprintf(m_run.log(), "monkey: %s\n", event.c_str());
    }
}

void Monkey::sampleMemory() {
    // Free pages the allocator keeps go back first, so that the figure follows what is in use.
    ::malloc_trim(0);
    const auto usage = soak::ProcessUsage::ofSelf();
    if (!usage) {
        return;
    }
    // Kept even during the warm-up, because the status line prints it.
    m_residentKiB = usage->residentKiB;
    if (wallSeconds() < m_settings.warmUpSeconds) {
        return;
    }
    // The first sample after the warm-up becomes the baseline and stays it. With a baseline of 300
    // MiB and a bound of 100, the walk fails above 400 MiB.
    if (!m_residentBaselineKiB) {
        m_residentBaselineKiB = m_residentKiB;
    }
    m_residentPeakKiB = std::max(m_residentPeakKiB, m_residentKiB);
    const std::int64_t boundKiB = m_settings.residentBoundMiB * 1024;
    if (m_residentKiB - *m_residentBaselineKiB > boundKiB) {
        fail("resident memory grew from " + std::to_string(*m_residentBaselineKiB / 1024) + " MiB after the warm-up to " +
             std::to_string(m_residentKiB / 1024) + " MiB, past the bound of " +
             std::to_string(m_settings.residentBoundMiB) + " MiB");
    }
}

void Monkey::printStatus() {
    char line[256];
    std::snprintf(line, sizeof line,
                  "monkey: wall %6.0f s  client %7.0f s  events %7llu  windows %3zu  entries %4u  resident %5lld MiB",
                  wallSeconds(), static_cast<double>(m_clock.nowMs()) / 1000,
                  static_cast<unsigned long long>(m_trail.total()), m_windows.size(), m_gameEntries,
                  static_cast<long long>(m_residentKiB / 1024));
    print(m_out, line);
}

void Monkey::fail(const std::string& reason) {
    // The first reason wins; later ones are often its consequences and are neither kept nor
    // recorded.
    if (!m_failure) {
        m_failure = reason;
        record("FAULT: " + reason);
    }
}

void Monkey::printFailure() {
    print(m_out, "monkey: FAILED: " + m_failure.value_or("?"));
    print(m_out, "monkey: seed " + std::to_string(m_seed) + " (replay: --seed " + std::to_string(m_seed) +
                     "); the last " + std::to_string(EventTrail::KEPT) + " events:");
    for (const auto& line : m_trail.lines()) {
        print(m_out, line);
    }
}

// Receives the log lines through the callback given to m_run.open(). A fault is passed to fail()
// before the line itself is written, so in the log the FAULT entry stands above the line that
// caused it. record() writes to the file directly and does not come back here.
void Monkey::note(std::string_view line) {
    if (line.starts_with("[ERRO]") || line.starts_with("[FATL]")) {
        ++m_logErrors;
    }
    if (LogFaults::isExpectedError(line) && m_expectedErrors.size() < MAX_EXPECTED_ERRORS_LISTED) {
        m_expectedErrors.insert(std::string(line));
    }
    if (LogFaults::isFault(line)) {
        fail("the client logged a fault: " + std::string(line));
    }
    if (m_run.log() != nullptr) {
        // A string_view need not end in a zero byte, so the length is passed along.
        std::fprintf(m_run.log(), "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

// The client goes before the harness closes, so that its last lines still find the log open. dying
// is cleared last, which keeps a death during the teardown reported, and only if it still points
// to this walk.
void Monkey::stop() {
    stopClient();
    m_run.close();
    if (dying == this) {
        dying = nullptr;
    }
}

// Looked up anew at each call because the scene and the client can change between frames; null
// when any link of the chain is absent.
platform::Stage* Monkey::stage() const {
    const auto manager = views();
    const auto scene = manager ? manager->layer(TQViewManager::SCENE_LAYER) : nullptr;
    return scene ? scene->stage() : nullptr;
}

std::shared_ptr<TQViewManager> Monkey::views() const {
    return m_client != nullptr ? m_client->find<TQViewManager>() : nullptr;
}

double Monkey::wallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_startedAt).count();
}

} // namespace vexar::monkey
