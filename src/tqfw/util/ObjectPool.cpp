/*
 * Keeps the demangler and the log headers out of the pool templates.
 */
#include "tqfw/util/ObjectPool.h"

#include "platform/console/Trace.h"
#include "platform/log/Log.h"

#include <cstdlib>
#include <cxxabi.h>

namespace vexar::detail {

std::string qualifiedClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangled buffer comes from malloc and belongs to the caller; free accepts the null left
    // by a failure.
    std::free(demangled);
    return name;
}

void tracePoolMessage(std::string_view message) { platform::trace(message); }

void warnPoolMessage(std::string_view message) { platform::logWarning(message); }

} // namespace vexar::detail
