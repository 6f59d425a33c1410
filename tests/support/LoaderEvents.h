// Records what a loader or group reports, as short lines in order ("progress 0.5",
// "child name", "child-fail name", "complete", "fail name", "unload"), so a test can compare
// whole sequences.
#pragma once

#include "platform/loader/LoaderGroup.h"
#include "platform/signal/Connection.h"

#include <string>
#include <vector>

namespace testsupport {

class LoaderEvents {
public:
    explicit LoaderEvents(platform::Loader& loader);
    LoaderEvents(const LoaderEvents&) = delete;
    LoaderEvents& operator=(const LoaderEvents&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    std::size_t count(const std::string& line) const;
    std::vector<double> progress() const { return m_progress; }
    void clear();

private:
    std::vector<std::string> m_lines;
    std::vector<double> m_progress;
    platform::ConnectionBag m_connections;
};

} // namespace testsupport
