/*
 * Puts out each line under one lock, either to the stream or into a list that lines copies out
 * under the same lock.
 */
#include "sandbox/SandboxLog.h"

namespace vexar::sandbox {

void SandboxLog::write(std::string line) {
    std::lock_guard lock(m_mutex);
    if (m_stream == nullptr) {
        m_kept.push_back(std::move(line));
        return;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), m_stream);
    std::fflush(m_stream);
}

std::vector<std::string> SandboxLog::lines() const {
    std::lock_guard lock(m_mutex);
    return m_kept;
}

} // namespace vexar::sandbox
