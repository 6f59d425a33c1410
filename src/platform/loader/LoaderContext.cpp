#include "platform/loader/LoaderContext.h"

#include <utility>

namespace platform {

LoaderContext::LoaderContext(HttpClient* http, LocalFiles files) : m_http(http), m_files(std::move(files)) {}

void LoaderContext::schedule(std::function<void()> task) {
    m_tasks.push_back(std::move(task));
}

void LoaderContext::runScheduled() {
    const auto tasks = std::exchange(m_tasks, {});
    for (const auto& task : tasks) {
        task();
    }
}

} // namespace platform
