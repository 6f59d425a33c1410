// What the resource update knows of each file it found whole in the storage folder: the digest
// it matched then, with the file's size and modification time at that moment. At start a
// downloaded file whose size and time still agree with its stamp is taken as whole without being
// read; only a file in doubt (no stamp, or a stamp it no longer agrees with) is read and its
// digest compared. So a start reads only what changed behind the update's back, and a file
// rewritten between two starts (a damaged library, table or layout) is caught before it loads.
// NOTE: damage that keeps a file's size and time (a failing disk) passes until the file is next
// downloaded; the code libraries are checked again when they load.
//
// Kept next to the local resource list as text, one file a line: path, digest, size and time
// (nanoseconds), joined by ",". A missing or unreadable record only means every file is in doubt.
#pragma once

#include "launcher/ResourceFolder.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vexar {

class FileStamps {
public:
    struct Stamp {
        std::string md5;
        std::uintmax_t size = 0;
        std::int64_t modifiedNs = 0;

        bool operator==(const Stamp&) const = default;
    };

    // The stamp a file has now, as found whole with the digest; nothing when it is not a file.
    static std::optional<Stamp> of(const std::filesystem::path& file, std::string md5);

    // Reads the record; lines that cannot be read are passed over.
    void read(const ResourceFolder& folder, std::string_view name);
    // Writes the record when it changed since it was read or last written.
    WriteResult write(ResourceFolder& folder, std::string_view name);

    // Whether the file's stamp now is the one recorded for its path.
    bool agrees(const std::string& path, const Stamp& now) const;
    void record(const std::string& path, Stamp stamp);
    void forget(const std::string& path);

private:
    std::map<std::string, Stamp> m_stamps;
    bool m_changed = false;
};

} // namespace vexar
