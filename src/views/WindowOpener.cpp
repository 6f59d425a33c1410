#include "views/WindowOpener.h"

#include "platform/container/TypeName.h"

namespace vexar {

std::string windowCacheKey(std::type_index windowClass) {
    std::string name = platform::readableTypeName(windowClass);
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace vexar
