// The tables' source in the client: the packed files are the content of the completed loaders
// of the loader queue (the resource groups loaded before the container is built), and each
// loader is disposed, leaving all its groups, once its table is read. Resource paths are
// resolved by the launcher (GlobalConfig::g_Loader); while there is none they come back
// unchanged.
#pragma once

#include "configs/TableSource.h"

#include <string>

namespace platform {
class LoaderQueue;
}

namespace vexar {

class LoaderQueueTableSource : public TableSource {
public:
    // The queue must outlive the source.
    explicit LoaderQueueTableSource(platform::LoaderQueue& queue);

    const std::vector<std::uint8_t>* content(std::string_view loader) const override;
    void release(std::string_view loader) override;
    std::string getUrl(std::string path) const override;

private:
    platform::LoaderQueue& m_queue;
};

} // namespace vexar
