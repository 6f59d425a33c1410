#include "platform/loader/LoaderContext.h"

#include "platform/log/UncaughtError.h"

#include <utility>

namespace platform {

LoaderContext::LoaderContext(HttpClient* http, LocalFiles files) : m_http(http), m_files(std::move(files)) {}

void LoaderContext::schedule(std::function<void()> task) {
    m_tasks.push_back(std::move(task));
}

void LoaderContext::runScheduled() {
    const auto tasks = std::exchange(m_tasks, {});
    // A task that throws ends alone; the ones after it still run.
    for (const auto& task : tasks) {
        runGuarded("loader callback", task);
    }
}

} // namespace platform
