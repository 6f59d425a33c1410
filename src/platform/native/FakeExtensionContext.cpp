#include "platform/native/FakeExtensionContext.h"

namespace platform {

std::vector<std::string> FakeExtensionContext::functionNames() const {
    std::vector<std::string> names;
    for (const auto& call : m_calls) {
        names.push_back(call.functionName);
    }
    return names;
}

} // namespace platform
