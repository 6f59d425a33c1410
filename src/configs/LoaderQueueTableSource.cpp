/*
 * Answers the table readers from the loader queue: content and release look a loader up there by
 * name, and getUrl passes the path to contentLocation.
 */
#include "configs/LoaderQueueTableSource.h"

#include "global/ContentLocation.h"
#include "platform/loader/Loader.h"
#include "platform/loader/LoaderQueue.h"

namespace vexar {

LoaderQueueTableSource::LoaderQueueTableSource(platform::LoaderQueue& queue) : m_queue(queue) {}

const std::vector<std::uint8_t>* LoaderQueueTableSource::content(std::string_view loader) const {
    return m_queue.content(loader);
}

void LoaderQueueTableSource::release(std::string_view loader) {
    // A name without a loader in the queue is passed over.
    if (const std::shared_ptr<platform::Loader> found = m_queue.loader(loader)) {
        found->dispose();
    }
}

std::string LoaderQueueTableSource::getUrl(std::string path) const {
    return contentLocation(path);
}

} // namespace vexar
