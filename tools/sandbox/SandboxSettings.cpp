#include "sandbox/SandboxSettings.h"

#include <charconv>
#include <ctime>
#include <string_view>

namespace vexar::sandbox {
namespace {

bool parsePort(std::string_view text, std::uint16_t& port) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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
    return settings;
}

const char* SandboxSettings::usage() {
    return "usage: vexar_sandbox [--content-port N] [--login-port N] [--game-port N]\n"
           "                     [--content DIR] [--generated DIR] [--catalogue FILE]\n"
           "                     [--resource-version V] [--url-file FILE]\n"
           "Ports default to 0, a free port chosen at start; every server binds to 127.0.0.1 only.\n";
}

std::optional<SandboxSettings> SandboxSettings::parse(std::span<const char* const> arguments, std::string& error) {
    SandboxSettings settings = defaults();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (i + 1 >= arguments.size()) {
            error = "missing value after " + std::string(option);
            return std::nullopt;
        }
        const std::string_view value = arguments[++i];
        std::uint16_t* port = option == "--content-port" ? &settings.contentPort
                              : option == "--login-port" ? &settings.loginPort
                              : option == "--game-port"  ? &settings.gamePort
                                                         : nullptr;
        if (port != nullptr) {
            if (!parsePort(value, *port)) {
                error = "not a port: " + std::string(option) + " " + std::string(value);
                return std::nullopt;
            }
        } else if (option == "--content") {
            settings.contentFolder = value;
        } else if (option == "--generated") {
            settings.generatedFolder = value;
        } else if (option == "--catalogue") {
            settings.catalogue = value;
        } else if (option == "--resource-version") {
            settings.resourceVersion = value;
        } else if (option == "--url-file") {
            settings.urlFile = value;
        } else {
            error = "unknown option " + std::string(option);
            return std::nullopt;
        }
    }
    return settings;
}

std::string SandboxSettings::defaultResourceVersion() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &utc);
    return text;
}

} // namespace vexar::sandbox
