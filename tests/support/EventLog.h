// Records the events of the given names raised on a dispatcher, in the order raised, with their
// data, for tests that check which events a command or model raised and in what order.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/signal/Connection.h"

#include <any>
#include <string>
#include <vector>

namespace testsupport {

class EventLog {
public:
    struct Entry {
        std::string type;
        std::any data;
    };

    EventLog(platform::EventDispatcher& dispatcher, const std::vector<std::string>& names);

    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<std::string> types() const;
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    platform::ConnectionBag m_listening;
};

} // namespace testsupport
