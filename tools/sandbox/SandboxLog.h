// The sandbox's own record of what it does: one line for each request and each reply, and for
// what it found at start. The content server answers on threads of its own, so lines are
// written whole under a lock, from any thread. Tests keep the lines in memory instead.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace vexar::sandbox {

class SandboxLog {
public:
    // Lines go to the stream as they come, flushed at once; without a stream they are kept.
    explicit SandboxLog(std::FILE* stream = nullptr) : m_stream(stream) {}
    SandboxLog(const SandboxLog&) = delete;
    SandboxLog& operator=(const SandboxLog&) = delete;

    void write(std::string line);
    // The lines kept so far (none when they go to a stream).
    std::vector<std::string> lines() const;

private:
    std::FILE* m_stream;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_kept;
};

} // namespace vexar::sandbox
