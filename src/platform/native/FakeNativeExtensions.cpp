/*
 * Hands out fake contexts and shares ownership of each, so a test can still inspect one after the
 * code under test has dropped it.
 */
#include "platform/native/FakeNativeExtensions.h"

namespace platform {

std::shared_ptr<ExtensionContext>
FakeNativeExtensions::createExtensionContext(const std::string& extensionId) {
    if (m_missing.contains(extensionId)) {
        return nullptr;
    }
    auto context = std::make_shared<FakeExtensionContext>(extensionId);
    m_opened.push_back(context);
    return context;
}

std::shared_ptr<FakeExtensionContext> FakeNativeExtensions::latest(std::string_view extensionId) const {
    // Searched from the back, since one id may have been opened several times.
    for (auto it = m_opened.rbegin(); it != m_opened.rend(); ++it) {
        if ((*it)->extensionId() == extensionId) {
            return *it;
        }
    }
    return nullptr;
}

} // namespace platform
