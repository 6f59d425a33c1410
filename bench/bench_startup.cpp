// The desktop edition from its start to server selection against the sandbox on loopback, at
// its own frame rate on the system clock: cold (empty folders: the whole resource update) and
// warm (the folders of an earlier start kept: only the version and the lists are asked for).
// Two floors, each measured in the same round as the start it is set against:
// - the content itself: the resource list and every file on it fetched one after another with
//   plain curl over one connection ("ratio", "floor_ms");
// - process start: the client's own executable started and ended at once (an option it does not
//   know makes it print its usage and return 2 before it builds anything), so the time to map
//   it, link its libraries, run its static constructors and exit ("ratio_process",
//   "process_ms", the mean of a few starts).
// "pictures" counts the pictures drawn on the way.
#include "app/DesktopEdition.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "launcher/FileList.h"
#include "platform/container/Container.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "sandbox/ContentSite.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxLog.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <curl/curl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class Folder {
public:
    Folder() : m_path(fs::temp_directory_path() / ("vexar-bench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(m_path);
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// The sandbox as `make run` starts it; its content server answers on threads of its own, which
// is all a start to server selection talks to.
class Servers {
public:
    Servers() : m_devNull(std::fopen("/dev/null", "w")), m_log(m_devNull) {
        auto settings = vexar::sandbox::SandboxSettings::defaults();
        settings.contentFolder = VEXAR_BENCH_CONTENT_DIR;
        settings.generatedFolder = VEXAR_BENCH_GENERATED_DIR;
        settings.catalogue = VEXAR_BENCH_CATALOGUE;
        settings.resourceVersion = "2016061302";
        m_sandbox = vexar::sandbox::Sandbox::start(settings, m_log);
    }
    ~Servers() {
        m_sandbox.reset();
        if (m_devNull != nullptr) {
            std::fclose(m_devNull);
        }
    }
    Servers(const Servers&) = delete;
    Servers& operator=(const Servers&) = delete;

    bool up() const { return m_sandbox != nullptr; }
    std::string contentUrl() const { return m_sandbox->contentUrl(); }

private:
    std::FILE* m_devNull;
    vexar::sandbox::SandboxLog m_log;
    std::unique_ptr<vexar::sandbox::Sandbox> m_sandbox;
};

Servers& servers() {
    static Servers shared;
    return shared;
}

// Seconds from making the edition to the first SHOW_ZONE; a negative number when it never came.
// Adds the pictures the edition drew on the way to the count.
double secondsToServerSelection(const fs::path& folders, std::uint64_t& pictures) {
    platform::SystemMonotonicClock clock;
    vexar::DesktopEdition::Options options;
    options.settings.contentUrl = servers().contentUrl();
    options.settings.headlessSeconds = 30;
    options.runtime.language = "en";
    options.runtime.applicationFolder = VEXAR_BENCH_APPLICATION_DIR;
    options.runtime.storageFolder = folders / "data";
    options.runtime.cacheFolder = folders / "cache";
    options.runtime.networkConnected = true;
    bool reached = false;
    std::unique_ptr<vexar::DesktopEdition> edition;
    options.beforeStartUp = [&](platform::Container& client) {
        client.dispatcher().addEventListener(vexar::EnumEventType::SHOW_ZONE.name(), [&](const platform::Event&) {
            reached = true;
            edition->application().stop();
        });
    };
    const auto start = Clock::now();
    edition = std::make_unique<vexar::DesktopEdition>(clock, std::move(options));
    edition->run();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    pictures += edition->display().pictureCount();
    edition.reset();
    vexar::GlobalVar::g_Dispather.reset();
    vexar::GlobalVar::g_Views.clear();
    return reached ? seconds : -1;
}

std::size_t keepBody(char*, std::size_t size, std::size_t count, void* bytes) {
    *static_cast<std::size_t*>(bytes) += size * count;
    return size * count;
}

std::size_t keepList(char* data, std::size_t size, std::size_t count, void* list) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(list);
    bytes->insert(bytes->end(), data, data + size * count);
    return size * count;
}

// Seconds to fetch the resource list and every file on it, one after another over one
// connection; a negative number when the list cannot be read.
double secondsToFetchTheContent() {
    const std::string site = servers().contentUrl() + "/android/tolque/";
    const auto start = Clock::now();
    CURL* easy = curl_easy_init();
    std::vector<std::uint8_t> packed;
    curl_easy_setopt(easy, CURLOPT_URL, (site + vexar::sandbox::ContentSite::RESOURCE_LIST).c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &keepList);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &packed);
    curl_easy_perform(easy);
    std::string error;
    const auto lines = vexar::FileList::unpackLines(packed, error);
    std::size_t received = 0;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &keepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    for (const std::string& line : lines.value_or(std::vector<std::string>{})) {
        const auto fields = vexar::FileList::splitFields(line);
        if (!fields.empty()) {
            curl_easy_setopt(easy, CURLOPT_URL, (site + fields.front()).c_str());
            curl_easy_perform(easy);
        }
    }
    curl_easy_cleanup(easy);
    benchmark::DoNotOptimize(received);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return lines && received > 0 ? seconds : -1;
}

extern "C" char** environ;

// Seconds to start the client's executable and have it end at once, the mean of a few starts;
// a negative number when it cannot be started or does not end as it should.
double secondsToStartTheProcess() {
    constexpr int STARTS = 3;
    const char* executable = VEXAR_BENCH_CLIENT_EXECUTABLE;
    char option[] = "--end-at-once";
    char* arguments[] = {const_cast<char*>(executable), option, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    double total = 0;
    bool ended = true;
    for (int start = 0; start < STARTS && ended; ++start) {
        const auto begin = Clock::now();
        pid_t child = 0;
        int status = 0;
        ended = posix_spawn(&child, executable, &actions, nullptr, arguments, environ) == 0 &&
                waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 2;
        total += std::chrono::duration<double>(Clock::now() - begin).count();
    }
    posix_spawn_file_actions_destroy(&actions);
    return ended ? total / STARTS : -1;
}

void measure(benchmark::State& state, bool warm) {
    platform::setLogSink({});
    if (!servers().up()) {
        state.SkipWithError("the sandbox did not start");
        return;
    }
    double started = 0;
    double floor = 0;
    double process = 0;
    std::uint64_t pictures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Folder folders;
        std::uint64_t firstStartPictures = 0;
        if (warm && secondsToServerSelection(folders.path(), firstStartPictures) < 0) {
            state.SkipWithError("the first start did not reach server selection");
            return;
        }
        const double content = secondsToFetchTheContent();
        const double processStart = secondsToStartTheProcess();
        state.ResumeTiming();
        const double seconds = secondsToServerSelection(folders.path(), pictures);
        if (seconds < 0 || content < 0 || processStart < 0) {
            state.SkipWithError(seconds < 0    ? "server selection never showed"
                                : content < 0 ? "the resource list was not served"
                                              : "the client's executable did not start and end");
            return;
        }
        state.SetIterationTime(seconds);
        started += seconds;
        floor += content;
        process += processStart;
    }
    state.counters["ratio"] = floor > 0 ? started / floor : 0;
    state.counters["floor_ms"] = benchmark::Counter(floor * 1000 / static_cast<double>(state.iterations()));
    state.counters["ratio_process"] = process > 0 ? started / process : 0;
    state.counters["process_ms"] = benchmark::Counter(process * 1000 / static_cast<double>(state.iterations()));
    state.counters["pictures"] = static_cast<double>(pictures) / static_cast<double>(state.iterations());
}

void BM_ColdStartToServerSelection(benchmark::State& state) { measure(state, false); }
void BM_WarmStartToServerSelection(benchmark::State& state) { measure(state, true); }

} // namespace

BENCHMARK(BM_ColdStartToServerSelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WarmStartToServerSelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
