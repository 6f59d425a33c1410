// The desktop edition a player starts: the client's own executable (`vexar`, headless) from its
// exec to server selection against the sandbox on loopback, on the system clock: cold (empty
// folders: the whole resource update) and warm (the folders of an earlier start kept: only the
// version and the lists are asked for). Server selection is the moment the client writes the
// line of its zone screen's command ("ShowZonesCMD") on its error stream, which it writes
// unbuffered; the client is then ended. Two floors, each measured in the same round as the start
// it is set against:
// - the content itself: the resource list and every file on it fetched one after another with
//   plain curl over one connection ("ratio", "floor_ms");
// - process start: the same executable started and ended at once (an option it does not know
//   makes it print its usage and return 2 before it builds anything), so the time to map it,
//   link its libraries, run its static constructors and exit ("ratio_process", "process_ms",
//   the mean of a few starts).
#include "launcher/FileList.h"
#include "platform/log/Log.h"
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
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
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

extern "C" char** environ;

// The environment of this process with the client's folders (its data and cache below HOME and
// the XDG folders) in the folder given, and no display.
std::vector<std::string> clientEnvironment(const fs::path& folders) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const bool replaced = entry.starts_with("HOME=") || entry.starts_with("XDG_DATA_HOME=") ||
                              entry.starts_with("XDG_CACHE_HOME=") || entry.starts_with("XDG_CONFIG_HOME=") ||
                              entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=");
        if (!replaced) {
            variables.push_back(entry);
        }
    }
    variables.push_back("HOME=" + folders.string());
    variables.push_back("XDG_DATA_HOME=" + (folders / "data").string());
    variables.push_back("XDG_CACHE_HOME=" + (folders / "cache").string());
    variables.push_back("XDG_CONFIG_HOME=" + (folders / "config").string());
    return variables;
}

// Whether the client wrote the line of server selection before its stream ended or the deadline.
bool readUntilServerSelection(int stream, Clock::time_point deadline) {
    static constexpr std::string_view kServerSelection = "ShowZonesCMD";
    std::string seen;
    char buffer[4096];
    while (Clock::now() < deadline) {
        pollfd waiting{stream, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (poll(&waiting, 1, static_cast<int>(std::max<long long>(left, 1))) <= 0) {
            continue;
        }
        const ssize_t read = ::read(stream, buffer, sizeof buffer);
        if (read <= 0) {
            return false;
        }
        seen.append(buffer, static_cast<std::size_t>(read));
        if (seen.find(kServerSelection) != std::string::npos) {
            return true;
        }
        // Keep only the tail a line cut in two could begin in.
        if (seen.size() > kServerSelection.size()) {
            seen.erase(0, seen.size() - kServerSelection.size());
        }
    }
    return false;
}

// Seconds from the exec of the client's executable to its server selection; a negative number
// when it never came within the deadline.
double secondsToServerSelection(const fs::path& folders) {
    constexpr auto kDeadline = std::chrono::seconds(60);
    const std::string executable = VEXAR_BENCH_CLIENT_EXECUTABLE;
    std::vector<std::string> words{executable, "--content-url", servers().contentUrl(), "--headless-seconds", "60"};
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    std::vector<std::string> variables = clientEnvironment(folders);
    std::vector<char*> environment;
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);
    int errors[2] = {-1, -1};
    if (pipe2(errors, O_CLOEXEC) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    pid_t child = 0;
    const auto start = Clock::now();
    const bool started =
        posix_spawn(&child, executable.c_str(), &actions, nullptr, arguments.data(), environment.data()) == 0;
    close(errors[1]);
    posix_spawn_file_actions_destroy(&actions);
    const bool reached = started && readUntilServerSelection(errors[0], start + kDeadline);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (started) {
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    close(errors[0]);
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
    for (auto _ : state) {
        state.PauseTiming();
        Folder folders;
        if (warm && secondsToServerSelection(folders.path()) < 0) {
            state.SkipWithError("the first start did not reach server selection");
            return;
        }
        const double content = secondsToFetchTheContent();
        const double processStart = secondsToStartTheProcess();
        state.ResumeTiming();
        const double seconds = secondsToServerSelection(folders.path());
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
}

void BM_ColdStartToServerSelection(benchmark::State& state) { measure(state, false); }
void BM_WarmStartToServerSelection(benchmark::State& state) { measure(state, true); }

} // namespace

BENCHMARK(BM_ColdStartToServerSelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WarmStartToServerSelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
