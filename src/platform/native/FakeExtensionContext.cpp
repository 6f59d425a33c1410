/*
 * Plays the native side from scripted data: calls and queries go into one list in the order they
 * came, which the accessors then filter. Scripted failures apply to call() and scripted answers to
 * query().
 */
#include "platform/native/FakeExtensionContext.h"

#include <stdexcept>

namespace platform {

void FakeExtensionContext::call(const std::string& functionName, const NativeArguments& arguments) {
    // Recorded before the failure check, so a test also sees the calls that threw.
    m_calls.push_back({functionName, arguments});
    if (m_failing.contains(functionName)) {
        throw std::runtime_error("the native side failed " + functionName);
    }
}

std::optional<NativeArgument> FakeExtensionContext::query(const std::string& functionName,
                                                          const NativeArguments& arguments) {
    m_calls.push_back({functionName, arguments});
    const auto found = m_answers.find(functionName);
    // The answer is copied and stays scripted, so repeated queries get the same value.
    return found == m_answers.end() ? std::nullopt : std::optional<NativeArgument>(found->second);
}

std::vector<std::string> FakeExtensionContext::functionNames() const {
    std::vector<std::string> names;
    for (const auto& call : m_calls) {
        names.push_back(call.functionName);
    }
    return names;
}

// Returns copies, which stay valid after clearCalls(); empty when the function was not called.
std::vector<NativeArguments> FakeExtensionContext::argumentsOf(const std::string& functionName) const {
    std::vector<NativeArguments> found;
    for (const auto& call : m_calls) {
        if (call.functionName == functionName) {
            found.push_back(call.arguments);
        }
    }
    return found;
}

} // namespace platform
