// What the file loaders of one queue share: the HTTP client, the local folders, and the work
// they hand to the queue's next poll() (file reads, and failures found while starting), so that
// a load never completes or fails inside the call that started it.
#pragma once

#include "platform/loader/LocalFiles.h"

#include <functional>
#include <vector>

namespace platform {

class HttpClient;

class LoaderContext {
public:
    // The HTTP client may be null: HTTP locations then fail. It must outlive every loader.
    LoaderContext(HttpClient* http, LocalFiles files);

    HttpClient* http() const { return m_http; }
    const LocalFiles& files() const { return m_files; }

    void schedule(std::function<void()> task);
    // Runs what was scheduled before the call; tasks scheduled meanwhile wait for the next.
    void runScheduled();
    bool hasScheduled() const { return !m_tasks.empty(); }

private:
    HttpClient* m_http;
    LocalFiles m_files;
    std::vector<std::function<void()>> m_tasks;
};

} // namespace platform
