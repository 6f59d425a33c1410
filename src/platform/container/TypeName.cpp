/*
 * Demangles a class name, or returns it raw when demangling fails.
 */
#include "platform/container/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace platform {

std::string readableTypeName(std::type_index type) {
    int status = 0;
    // The buffer comes from malloc, hence free rather than delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !demangled) {
        return type.name();
    }
    return demangled.get();
}

} // namespace platform
