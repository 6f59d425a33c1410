// A disk under the storage folder that fails as a real one does when it is full or read-only:
// read-only refuses every folder and file it would make; a full disk takes the bytes it has room
// for and then reports no space (the caller removes the part, so the room stays). Everything
// else goes to the local file system.
#pragma once

#include "launcher/StorageDisk.h"

#include <cstddef>
#include <limits>

namespace launchertest {

class FakeStorageDisk final : public vexar::StorageDisk {
public:
    bool readOnly = false;
    // Bytes the disk still takes; each complete write uses up what it wrote.
    std::size_t freeBytes = std::numeric_limits<std::size_t>::max();

    std::error_code makeFolders(const std::filesystem::path& folder) override {
        std::error_code error;
        if (readOnly && !std::filesystem::is_directory(folder, error)) {
            return std::make_error_code(std::errc::read_only_file_system);
        }
        return StorageDisk::makeFolders(folder);
    }

    std::error_code writeWhole(const std::filesystem::path& file,
                               std::span<const std::uint8_t> bytes) override {
        if (readOnly) {
            return std::make_error_code(std::errc::read_only_file_system);
        }
        if (bytes.size() > freeBytes) {
            StorageDisk::writeWhole(file, bytes.first(freeBytes));
            return std::make_error_code(std::errc::no_space_on_device);
        }
        freeBytes -= bytes.size();
        return StorageDisk::writeWhole(file, bytes);
    }
};

} // namespace launchertest
