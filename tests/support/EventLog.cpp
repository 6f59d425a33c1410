/*
 * Subscribes one handler for each given name; they all append to one list, which keeps the order
 * across different names.
 */
#include "support/EventLog.h"

namespace testsupport {

EventLog::EventLog(platform::EventDispatcher& dispatcher, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        // The handler writes through this log's address, so the log must stay in place while it
        // listens.
        m_listening += dispatcher.addEventListener(name, [this](const platform::Event& event) {
            m_entries.push_back({event.type, event.data});
        });
    }
}

std::vector<std::string> EventLog::types() const {
    std::vector<std::string> types;
    for (const auto& entry : m_entries) {
        types.push_back(entry.type);
    }
    return types;
}

} // namespace testsupport
