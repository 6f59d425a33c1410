/*
 * Holds the shared parts of an extension context: its named status signal, a query that has no
 * answer unless a subclass overrides it, and the log text of arguments.
 */
#include "platform/native/ExtensionContext.h"

#include "platform/num/Number.h"

namespace platform {

// Reads the member, not the moved-from parameter; this relies on m_extensionId being declared
// before m_status.
ExtensionContext::ExtensionContext(std::string extensionId)
    : m_extensionId(std::move(extensionId)), m_status("status of native extension " + m_extensionId) {}

std::optional<NativeArgument> ExtensionContext::query(const std::string&, const NativeArguments&) {
    return std::nullopt;
}

std::string describeArgument(const NativeArgument& argument) {
    struct Describe {
        std::string operator()(const std::string& text) const { return "\"" + text + "\""; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        std::string operator()(double number) const { return num::toString(number); }
    };
    return std::visit(Describe{}, argument);
}

} // namespace platform
