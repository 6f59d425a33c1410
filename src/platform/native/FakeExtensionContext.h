// An extension context for tests: records every call with its arguments, and raises the status
// events the test plays, as the native side would.
#pragma once

#include "platform/native/ExtensionContext.h"

namespace platform {

class FakeExtensionContext final : public ExtensionContext {
public:
    struct Call {
        std::string functionName;
        NativeArguments arguments;
    };

    using ExtensionContext::ExtensionContext;

    void call(const std::string& functionName, const NativeArguments& arguments) override {
        m_calls.push_back({functionName, arguments});
    }

    const std::vector<Call>& calls() const { return m_calls; }
    // The names of the calls in order.
    std::vector<std::string> functionNames() const;
    void clearCalls() { m_calls.clear(); }

    void play(const std::string& code, const std::string& level) { raiseStatus({code, level}); }

private:
    std::vector<Call> m_calls;
};

} // namespace platform
