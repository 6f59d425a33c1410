// The desktop edition's command line: the arguments are the input cut at its NUL bytes (an
// argument cannot hold one). Whatever parses must be settings the edition can start with.
#include "app/DesktopSettings.h"
#include "launcher/LauncherSettings.h"
#include "support/FuzzInput.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Starts with one empty argument, so empty input still yields one. "a", NUL, "b" gives two
// arguments, and a trailing NUL adds an empty last one.
std::vector<std::string> argumentsOf(vexarfuzz::Input input) {
    std::vector<std::string> arguments(1);
    for (const std::uint8_t byte : input) {
        if (byte == 0) {
            arguments.emplace_back();
        } else {
            arguments.back().push_back(static_cast<char>(byte));
        }
    }
    return arguments;
}

bool isWebAddress(const std::string& url) {
    const auto scheme = url.find("://");
    return (url.starts_with("http://") || url.starts_with("https://")) && url.size() > scheme + 3;
}

// Aborting turns unusable settings into a crash the fuzzer reports. Absent headlessSeconds is
// accepted; zero, negative, infinite or NaN values are not.
void checkUsable(const vexar::DesktopSettings& settings) {
    const bool usable = isWebAddress(settings.contentUrl) &&
                        vexar::LauncherSettings::isPlatformKey(settings.platformKey) &&
                        settings.windowSize.width > 0 && settings.windowSize.height > 0 &&
                        (!settings.headlessSeconds ||
                         (std::isfinite(*settings.headlessSeconds) && *settings.headlessSeconds > 0));
    if (!usable) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto arguments = argumentsOf({data, size});
    // These point into the strings of arguments, which must stay unchanged until parse has
    // returned.
    std::vector<const char*> pointers;
    for (const auto& argument : arguments) {
        pointers.push_back(argument.c_str());
    }
    std::string error;
    if (const auto settings = vexar::DesktopSettings::parse(pointers, error)) {
        checkUsable(*settings);
    }
    return 0;
}
