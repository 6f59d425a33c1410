/*
 * Holds one environment and a count of installs for the whole process, both created on first use.
 */
#include "uis/common/WindowEnvironment.h"

#include "platform/log/Log.h"

namespace vexar {
namespace {

WindowEnvironment& installed() {
    static WindowEnvironment environment;
    return environment;
}

std::uint64_t& installs() {
    static std::uint64_t count = 0;
    return count;
}

} // namespace

// The reference stays valid across installs, but then shows the newly installed environment.
const WindowEnvironment& WindowEnvironment::current() {
    return installed();
}

void WindowEnvironment::install(WindowEnvironment environment) {
    // Missing parts are only logged; the environment is installed regardless.
    if (!environment.loaders || !environment.assets || !environment.juggler) {
        platform::logError("WindowEnvironment: installed without its loader queue, texture store or frame "
                           "clock; windows will show placeholders and stand still");
    }
    installed() = std::move(environment);
    ++installs();
}

std::uint64_t WindowEnvironment::generation() {
    return installs();
}

} // namespace vexar
