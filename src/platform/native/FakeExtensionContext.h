// An extension context for tests: records every call with its arguments, answers the getters the
// test scripted, fails the calls the test asked to fail, and raises the status events the test
// plays, as the native side would.
#pragma once

#include "platform/native/ExtensionContext.h"

#include <map>
#include <set>

namespace platform {

class FakeExtensionContext final : public ExtensionContext {
public:
    struct Call {
        std::string functionName;
        NativeArguments arguments;
    };

    using ExtensionContext::ExtensionContext;

    // Recorded; throws std::runtime_error (after recording) for a function named in failOn.
    void call(const std::string& functionName, const NativeArguments& arguments) override;
    // Recorded as a call; answers what answer() scripted for the function, or none.
    std::optional<NativeArgument> query(const std::string& functionName,
                                        const NativeArguments& arguments) override;

    const std::vector<Call>& calls() const { return m_calls; }
    // The names of the calls in order.
    std::vector<std::string> functionNames() const;
    // The calls of that function, first to last.
    std::vector<NativeArguments> argumentsOf(const std::string& functionName) const;
    void clearCalls() { m_calls.clear(); }

    void answer(const std::string& functionName, NativeArgument value) {
        m_answers[functionName] = std::move(value);
    }
    void failOn(const std::string& functionName) { m_failing.insert(functionName); }

    void play(const std::string& code, const std::string& level) { raiseStatus({code, level}); }

private:
    std::vector<Call> m_calls;
    std::map<std::string, NativeArgument, std::less<>> m_answers;
    std::set<std::string, std::less<>> m_failing;
};

} // namespace platform
