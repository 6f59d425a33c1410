// The file system under the storage folder's writes (ResourceFolder): making folders, writing a
// whole file and putting it in place of another. Each step gives the system's error, so that a
// caller can tell a full or read-only disk from a single file that cannot be written. The local
// file system is the one the launcher uses; tests stand in a disk that fails as a full or
// read-only one does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace vexar {

class StorageDisk {
public:
    virtual ~StorageDisk() = default;

    // The local file system.
    static StorageDisk& local();

    // Whether an error means the disk takes nothing at all: no space or quota left, or the
    // folder is read-only or not ours to write.
    static bool isStorageFault(std::error_code error);

    // Makes the folder and its missing parents.
    virtual std::error_code makeFolders(const std::filesystem::path& folder);
    // Creates or truncates the file and writes every byte.
    virtual std::error_code writeWhole(const std::filesystem::path& file,
                                       std::span<const std::uint8_t> bytes);
    // Renames from onto to, replacing what was there.
    virtual std::error_code replace(const std::filesystem::path& from, const std::filesystem::path& to);
};

} // namespace vexar
