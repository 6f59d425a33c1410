// The idle city: the CPU time of the client while nothing happens in the city, before and after
// every window the city reaches was opened and closed once (soak::CityWalk), headless against
// the sandbox on loopback, as a player's client runs: the sandbox in a process of its own
// (`vexar_sandbox`), the client on the system clock at 60 frames a second, each frame waiting for
// its time. Windows put away in the cache should cost nothing: "ratio", the idle after the walk
// over the idle before it, should be 1 within the noise. Each iteration is a second of frames;
// "core_percent" is the share of one core the client's process takes then (all its threads),
// "pictures" what the frames drew, "resident_MB" what the client's process holds afterwards (the
// client alone), "memory_ratio" that after the walk over that before it, and "decoded_MB" the
// pictures' pixels held then, within their budget (--picture-budget-mb).
#include "app/DesktopEdition.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "platform/container/Container.h"
#include "platform/log/Log.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/time/Clock.h"
#include "soak/CityWalk.h"
#include "soak/ClientDriver.h"
#include "soak/ProcessUsage.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern "C" char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;
constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / kFramesPerSecond);
// Frames the client is given to reach the city, and to settle there before a measurement.
constexpr int kFramesToEnter = 60 * 120;
constexpr int kFramesToSettle = 60 * 5;
// How long the sandbox is given to listen.
constexpr auto kSandboxStart = std::chrono::seconds(30);

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// `vexar_sandbox` in a process of its own, as `make run` starts it; its address once it listens.
class SandboxProcess {
public:
    explicit SandboxProcess(const fs::path& folder) {
        fs::create_directories(folder);
        const fs::path urlFile = folder / "sandbox-url";
        std::vector<std::string> words{VEXAR_BENCH_SANDBOX_EXECUTABLE,
                                       "--url-file",
                                       urlFile.string(),
                                       "--content",
                                       VEXAR_BENCH_CONTENT_DIR,
                                       "--generated",
                                       VEXAR_BENCH_GENERATED_DIR,
                                       "--catalogue",
                                       VEXAR_BENCH_CATALOGUE,
                                       "--resource-version",
                                       "2016061302"};
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        m_started = posix_spawn(&m_child, arguments.front(), &actions, nullptr, arguments.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        const auto deadline = std::chrono::steady_clock::now() + kSandboxStart;
        while (m_started && m_url.empty() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream written(urlFile);
            std::getline(written, m_url);
        }
    }
    ~SandboxProcess() {
        if (m_started) {
            kill(m_child, SIGTERM);
            int status = 0;
            waitpid(m_child, &status, 0);
        }
    }
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;

    // Empty when the sandbox did not come up.
    const std::string& url() const { return m_url; }

private:
    pid_t m_child = 0;
    bool m_started = false;
    std::string m_url;
};

// The headless desktop edition in the city, logged in as a player would, against the sandbox's
// process.
class City {
public:
    City()
        : m_folder(fs::temp_directory_path() / ("vexar-bench-idle-" + std::to_string(std::random_device{}()))),
          m_sandbox(m_folder) {
        if (m_sandbox.url().empty()) {
            return;
        }
        vexar::DesktopEdition::Options options;
        options.settings.contentUrl = m_sandbox.url();
        options.settings.headlessSeconds = 24 * 3600;
        options.runtime.language = "en";
        options.runtime.applicationFolder = VEXAR_BENCH_APPLICATION_DIR;
        options.runtime.storageFolder = m_folder / "data";
        options.runtime.cacheFolder = m_folder / "cache";
        options.runtime.networkConnected = true;
        options.beforeStartUp = [this](platform::Container& client) {
            m_client = &client;
            if (m_driver) {
                m_driver->attach(client);
            }
            client.dispatcher().addEventListener(vexar::EnumEventType::SHOW_CITY.name(),
                                                 [this](const platform::Event&) { m_inCity = true; });
        };
        m_edition = std::make_unique<vexar::DesktopEdition>(m_clock, std::move(options));
        m_driver = std::make_unique<vexar::soak::ClientDriver>(m_edition->application(), "pilot7", "Secret42");
        if (m_client != nullptr) {
            m_driver->attach(*m_client);
        }
        for (int frame = 0; frame < kFramesToEnter && !m_inCity; ++frame) {
            step();
            m_driver->act();
        }
        if (m_inCity) {
            m_walk = std::make_unique<vexar::soak::CityWalk>(*m_client, [this] { step(); });
            m_walk->closeWindowsAboveTheCity();
            settle();
        }
    }
    ~City() {
        m_walk.reset();
        m_driver.reset();
        m_edition.reset();
        vexar::GlobalVar::g_Dispather.reset();
        vexar::GlobalVar::g_Views.clear();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    City(const City&) = delete;
    City& operator=(const City&) = delete;

    bool inCity() const { return m_walk != nullptr; }
    std::uint64_t pictures() { return m_edition->display().pictureCount(); }
    double decodedMegabytes() const { return static_cast<double>(m_edition->pictures().decodedBytes()) / (1 << 20); }

    // A frame at its time on the system clock, as the client's own loop runs them.
    void step() {
        const auto now = std::chrono::steady_clock::now();
        m_nextFrame = now > m_nextFrame + kFrame ? now : m_nextFrame;
        std::this_thread::sleep_until(m_nextFrame);
        m_nextFrame += kFrame;
        m_edition->application().runFrame();
    }
    void settle() {
        for (int frame = 0; frame < kFramesToSettle; ++frame) {
            step();
        }
    }
    // Once: every window the city reaches opened and closed, then the city left to settle.
    void walkOnce() {
        if (!m_walked && m_walk) {
            m_walked = true;
            m_windowsOpened = m_walk->walk().size();
            m_walk->closeWindowsAboveTheCity();
            settle();
        }
    }
    std::size_t windowsOpened() const { return m_windowsOpened; }

private:
    fs::path m_folder;
    SandboxProcess m_sandbox;
    platform::SystemMonotonicClock m_clock;
    std::chrono::steady_clock::time_point m_nextFrame = std::chrono::steady_clock::now();
    std::unique_ptr<vexar::DesktopEdition> m_edition;
    std::unique_ptr<vexar::soak::ClientDriver> m_driver;
    std::unique_ptr<vexar::soak::CityWalk> m_walk;
    platform::Container* m_client = nullptr;
    bool m_inCity = false;
    bool m_walked = false;
    std::size_t m_windowsOpened = 0;
};

// The one city of the run. It is closed at the end of main: at exit, the statics it uses would
// already be gone, since they were made after it.
std::unique_ptr<City>& openCity() {
    static std::unique_ptr<City> shared;
    return shared;
}

City& city() {
    if (!openCity()) {
        openCity() = std::make_unique<City>();
    }
    return *openCity();
}

// The CPU seconds of the idle frames before the walk, per iteration, and the resident memory
// then, for the ratios after it.
double s_idleBefore = 0;
double s_residentBefore = 0;

double residentMegabytes() {
    const auto usage = vexar::soak::ProcessUsage::ofSelf();
    return usage ? static_cast<double>(usage->residentKiB) / 1024.0 : 0;
}

double measureIdle(benchmark::State& state) {
    City& idle = city();
    double total = 0;
    const auto picturesBefore = idle.pictures();
    for (auto _ : state) {
        const double start = processCpuSeconds();
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            idle.step();
        }
        const double seconds = processCpuSeconds() - start;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double perIteration = total / static_cast<double>(state.iterations());
    state.counters["core_percent"] = perIteration * 100;
    state.counters["pictures"] = static_cast<double>(idle.pictures() - picturesBefore);
    state.counters["resident_MB"] = residentMegabytes();
    state.counters["decoded_MB"] = idle.decodedMegabytes();
    return perIteration;
}

void BM_IdleCityBeforeTheWalk(benchmark::State& state) {
    platform::setLogSink({});
    if (!city().inCity()) {
        state.SkipWithError("the client did not reach the city");
        return;
    }
    s_idleBefore = measureIdle(state);
    s_residentBefore = residentMegabytes();
}

void BM_IdleCityAfterTheWalk(benchmark::State& state) {
    platform::setLogSink({});
    if (!city().inCity()) {
        state.SkipWithError("the client did not reach the city");
        return;
    }
    city().walkOnce();
    const double after = measureIdle(state);
    state.counters["windows"] = static_cast<double>(city().windowsOpened());
    if (s_idleBefore > 0) {
        state.counters["ratio"] = after / s_idleBefore;
    }
    if (s_residentBefore > 0) {
        state.counters["memory_ratio"] = residentMegabytes() / s_residentBefore;
    }
}

} // namespace

BENCHMARK(BM_IdleCityBeforeTheWalk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IdleCityAfterTheWalk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    openCity().reset();
    return 0;
}
