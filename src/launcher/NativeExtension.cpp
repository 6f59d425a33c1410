#include "launcher/NativeExtension.h"

#include "platform/native/NativeExtensions.h"

namespace vexar {

NativeExtension::NativeExtension(platform::NativeExtensions& extensions, const std::string& extensionId)
    : m_context(extensions.createExtensionContext(extensionId)) {
    if (m_context) {
        m_status =
            m_context->status().add([this](const platform::NativeStatus& status) { onNativeStatus(status); });
    }
}

NativeExtension::~NativeExtension() = default;

void NativeExtension::call(const std::string& functionName, const platform::NativeArguments& arguments) {
    if (m_context) {
        m_context->call(functionName, arguments);
    }
}

std::optional<platform::NativeArgument> NativeExtension::ask(const std::string& functionName,
                                                             const platform::NativeArguments& arguments) {
    return m_context ? m_context->query(functionName, arguments) : std::nullopt;
}

} // namespace vexar
