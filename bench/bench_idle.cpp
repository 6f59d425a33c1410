// The idle city: the CPU time of the client's frames while nothing happens in the city, before
// and after every window the city reaches was opened and closed once (soak::CityWalk), headless
// against the sandbox on loopback. Windows put away in the cache should cost nothing: "ratio",
// the idle after the walk over the idle before it, should be 1 within the noise. Each iteration
// is a second of frames; "core_percent" is the share of one core that idle takes at 60 frames
// a second, "pictures" what the frames drew, "resident_MB" what the process holds afterwards
// (the sandbox's share with it), "memory_ratio" that after the walk over that before it, and
// "decoded_MB" the pictures' pixels held then, within their budget (--picture-budget-mb).
#include "app/DesktopEdition.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "platform/container/Container.h"
#include "platform/log/Log.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/time/Clock.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxLog.h"
#include "soak/CityWalk.h"
#include "soak/ClientDriver.h"
#include "soak/ProcessUsage.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;
constexpr std::int64_t kFrameMs = 16;
// Frames the client is given to reach the city, and to settle there before a measurement.
constexpr int kFramesToEnter = 60 * 120;
constexpr int kFramesToSettle = 60 * 5;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The sandbox and the headless desktop edition in the city, logged in as a player would.
class City {
public:
    City()
        : m_folder(fs::temp_directory_path() / ("vexar-bench-idle-" + std::to_string(std::random_device{}()))),
          m_devNull(std::fopen("/dev/null", "w")), m_log(m_devNull) {
        fs::create_directories(m_folder);
        auto settings = vexar::sandbox::SandboxSettings::defaults();
        settings.contentFolder = VEXAR_BENCH_CONTENT_DIR;
        settings.generatedFolder = VEXAR_BENCH_GENERATED_DIR;
        settings.catalogue = VEXAR_BENCH_CATALOGUE;
        settings.resourceVersion = "2016061302";
        m_sandbox = vexar::sandbox::Sandbox::start(settings, m_log, m_clock);
        if (!m_sandbox) {
            return;
        }
        vexar::DesktopEdition::Options options;
        options.settings.contentUrl = m_sandbox->contentUrl();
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
        m_sandbox.reset();
        vexar::GlobalVar::g_Dispather.reset();
        vexar::GlobalVar::g_Views.clear();
        if (m_devNull != nullptr) {
            std::fclose(m_devNull);
        }
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    City(const City&) = delete;
    City& operator=(const City&) = delete;

    bool inCity() const { return m_walk != nullptr; }
    std::uint64_t pictures() { return m_edition->display().pictureCount(); }
    double decodedMegabytes() const { return static_cast<double>(m_edition->pictures().decodedBytes()) / (1 << 20); }

    void step() {
        m_clock.advance(kFrameMs);
        m_edition->http().waitForActivity(2);
        m_edition->application().runFrame();
        m_sandbox->poll();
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
    std::FILE* m_devNull;
    vexar::sandbox::SandboxLog m_log;
    platform::ManualClock m_clock;
    std::unique_ptr<vexar::sandbox::Sandbox> m_sandbox;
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
        const double start = threadCpuSeconds();
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            idle.step();
        }
        const double seconds = threadCpuSeconds() - start;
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
