// Native extensions for tests: every id opens a FakeExtensionContext (unless the test removed
// the extension with setMissing), and the contexts opened are kept for the test to inspect.
#pragma once

#include "platform/native/FakeExtensionContext.h"
#include "platform/native/NativeExtensions.h"

#include <set>

namespace platform {

class FakeNativeExtensions final : public NativeExtensions {
public:
    std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId) override;

    // The device lacks this extension from now on.
    void setMissing(const std::string& extensionId) { m_missing.insert(extensionId); }

    // Every context opened, first to last.
    const std::vector<std::shared_ptr<FakeExtensionContext>>& opened() const { return m_opened; }
    // The last context opened for the id, or null.
    std::shared_ptr<FakeExtensionContext> latest(std::string_view extensionId) const;

private:
    std::set<std::string, std::less<>> m_missing;
    std::vector<std::shared_ptr<FakeExtensionContext>> m_opened;
};

} // namespace platform
