// One entry of a resource list: a resource path, its listed digest and byte count, and whether
// its current copy lies in the storage folder (downloaded) or in the application's own folder.
// The resource update keeps one per listed file; the launcher resolves locations from them.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

struct FileInfo {
    // As the client names it, with "/" separators ("config/LoaderConfig_and_eur.bin").
    std::string path;
    // Compared as text only; "" forces a download.
    std::string md5;
    std::int32_t size = 0;
    bool bStorageDir = false;

    // path, md5, size and "1" or "0", joined by ",": one line of the local resource list.
    std::string toString() const;

    bool operator==(const FileInfo&) const = default;
};

} // namespace vexar
