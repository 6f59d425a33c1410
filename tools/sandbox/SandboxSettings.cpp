/*
 * Turns the command line into settings and works out the resource version of a start. parse lays
 * the given options over the defaults, through tables that lead from an option's name to the field
 * it fills, and gives up at the first bad value. nextResourceVersion weighs the version the time
 * gives against the one in the record file, then records the one it returns; that file is all that
 * is carried from one start to the next.
 */
#include "sandbox/SandboxSettings.h"

#include "platform/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <string_view>

namespace vexar::sandbox {
namespace {

bool parsePort(std::string_view text, std::uint16_t& port) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "8080x" and an empty value are refused, 0 is accepted. On
    // failure the port keeps its value.
    if (error != std::errc() || end != text.data() + text.size() || value > 65535) {
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

} // namespace

SandboxSettings SandboxSettings::defaults() {
    SandboxSettings settings;
    settings.contentFolder = VEXAR_SANDBOX_CONTENT_DIR;
    settings.generatedFolder = VEXAR_SANDBOX_GENERATED_DIR;
    settings.catalogue = VEXAR_SANDBOX_CATALOGUE;
    // Fixed from the default folder before any option is read, so it does not follow --generated;
    // parse clears it in that case.
    settings.versionRecord = settings.generatedFolder / VERSION_RECORD;
    return settings;
}

const char* SandboxSettings::usage() {
    return "usage: vexar_sandbox [--content-port N] [--login-port N] [--game-port N]\n"
           "                     [--content DIR] [--generated DIR] [--catalogue FILE]\n"
           "                     [--platform KEY] [--resource-version V] [--url-file FILE]\n"
           "                     [--version-record FILE]\n"
           "Ports default to 0, a free port chosen at start; every server binds to 127.0.0.1 only.\n"
           "The platform key (letters a-z, digits and _) defaults to \"tolque\", as the client's.\n"
           "The last start's resource version is kept in the build's packed content; with --content\n"
           "or --generated, only in the --version-record file, when one is given.\n";
}

std::optional<SandboxSettings> SandboxSettings::parse(std::span<const char* const> arguments,
                                                      std::string& error) {
    static constexpr std::string_view known[] = {"--content-port", "--login-port",      "--game-port",
                                                 "--content",      "--generated",       "--catalogue",
                                                 "--url-file",     "--resource-version", "--platform",
                                                 "--version-record"};
    const auto options = platform::CommandLine::parse(arguments, known, error);
    if (!options) {
        return std::nullopt;
    }
    SandboxSettings settings = defaults();
    // The tables point into settings, so writing through them changes the very object that is
    // returned.
    const std::map<std::string_view, std::uint16_t*> ports = {{"--content-port", &settings.contentPort},
                                                              {"--login-port", &settings.loginPort},
                                                              {"--game-port", &settings.gamePort}};
    const std::map<std::string_view, std::filesystem::path*> paths = {
        {"--content", &settings.contentFolder},
        {"--generated", &settings.generatedFolder},
        {"--catalogue", &settings.catalogue},
        {"--url-file", &settings.urlFile},
        {"--version-record", &settings.versionRecord}};
    const bool otherContent = std::any_of(options->begin(), options->end(), [](const auto& option) {
        return option.name == "--content" || option.name == "--generated";
    });
    if (otherContent) {
        // Cleared before the options are applied, so a --version-record counts wherever it stands
        // on the command line.
        settings.versionRecord.clear();
    }
    for (const auto& [option, value] : *options) {
        if (const auto port = ports.find(option); port != ports.end()) {
            if (!parsePort(value, *port->second)) {
                error = "not a port: " + std::string(option) + " " + std::string(value);
                return std::nullopt;
            }
        } else if (const auto path = paths.find(option); path != paths.end()) {
            *path->second = value;
        } else if (option == "--platform") {
            if (!LauncherSettings::isPlatformKey(value)) {
                error = "not a platform key (letters a-z, digits and _): --platform " + std::string(value);
                return std::nullopt;
            }
            settings.platformKey = value;
        } else {
            // Of the known names only --resource-version is left here. A new option needs a branch
            // of its own, or its value would end up in this field.
            settings.resourceVersion = value;
        }
    }
    return settings;
}

namespace {

constexpr std::size_t VERSION_DIGITS = 10;

// The fixed length matters: digit strings of equal length sort as text just as they do as numbers,
// which nextResourceVersion relies on.
bool isVersion(std::string_view text) {
    return text.size() == VERSION_DIGITS &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty when the file is missing or its first word is not a version, which the caller takes as no
// earlier start.
std::string recordedVersion(const std::filesystem::path& record) {
    std::ifstream in(record);
    std::string text;
    in >> text;
    return isVersion(text) ? text : std::string();
}

// Written beside the record and moved over it, so a start never reads half a version.
void recordVersion(const std::filesystem::path& record, const std::string& version) {
    const auto written = std::filesystem::path(record).concat(".new");
    {
        // The inner block closes the stream, so the text is written out before the file is
        // renamed.
        std::ofstream out(written, std::ios::trunc);
        out << version << '\n';
    }
    std::error_code error;
    // With an error code, rename does not throw: if it fails, the start keeps its version and the
    // old record stays.
    std::filesystem::rename(written, record, error);
}

} // namespace

std::string SandboxSettings::nextResourceVersion(const std::filesystem::path& record, std::time_t now) {
    std::string version = resourceVersionAt(now);
    if (record.empty()) {
        return version;
    }
    const std::string last = recordedVersion(record);
    // Two starts within a minute get the same version from the time, and a clock set back gives a
    // lower one. Then the last is raised by one: 2024045390 becomes 2024045391. Ten digits can
    // exceed 32 bits, hence stoll.
    if (!last.empty() && last >= version) {
        version = std::to_string(std::stoll(last) + 1);
    }
    recordVersion(record, version);
    return version;
}

std::string SandboxSettings::resourceVersionAt(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    // With tm_yday 31 at 12:30 this is (31 * 24 + 12) * 60 + 30 = 45390, which in 2024 gives
    // "2024045390". The highest, 527039 in a leap year, still fits the six digits. UTC keeps the
    // count from jumping back when local clocks change.
    const int minuteOfYear = (utc.tm_yday * 24 + utc.tm_hour) * 60 + utc.tm_min;
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04d%06d", utc.tm_year + 1900, minuteOfYear);
    return text;
}

} // namespace vexar::sandbox
