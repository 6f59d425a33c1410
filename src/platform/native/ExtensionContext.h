// The program's side of one native extension: named calls with arguments in a fixed order go
// to the native code, and status events (a code and its data) come back from it. The launcher's
// wrappers of the publisher kit and of the maker's own extension are built on it; a context is
// opened through NativeExtensions.
#pragma once

#include "platform/signal/Signal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One argument of a native call: a text, a flag, an integer or a number.
using NativeArgument = std::variant<std::string, bool, std::int32_t, double>;
using NativeArguments = std::vector<NativeArgument>;

// What the native side reports: code says what happened, level carries its data.
struct NativeStatus {
    std::string code;
    std::string level;
};

class ExtensionContext {
public:
    explicit ExtensionContext(std::string extensionId);
    virtual ~ExtensionContext() = default;
    ExtensionContext(const ExtensionContext&) = delete;
    ExtensionContext& operator=(const ExtensionContext&) = delete;

    const std::string& extensionId() const { return m_extensionId; }

    // Hands the call to the native side. Nothing comes back: results arrive as status events,
    // on the main thread and never from inside call().
    virtual void call(const std::string& functionName, const NativeArguments& arguments) = 0;
    // Asks the native side for a value it has at hand (a kit's logged-in user, its session) and
    // returns it at once; none when the native side has no such value. Only getters are asked
    // this way: anything that takes time reports through status events.
    virtual std::optional<NativeArgument> query(const std::string& functionName,
                                                const NativeArguments& arguments);

    Signal<const NativeStatus&>& status() { return m_status; }

protected:
    void raiseStatus(const NativeStatus& status) { m_status.dispatch(status); }

private:
    std::string m_extensionId;
    Signal<const NativeStatus&> m_status;
};

// The text form of an argument, for logs: texts quoted, flags as true/false.
std::string describeArgument(const NativeArgument& argument);

} // namespace platform
