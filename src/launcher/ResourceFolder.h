// The storage folder of the resource update: downloaded resources and the local resource list
// live here. Every resource path is checked (ResourcePath::normalise) before it reaches the file
// system, so nothing from a list or the server is read, written or deleted outside the folder.
// Files are written whole or not at all: a write goes to a side file that replaces the target
// only once complete, so an interruption never leaves a truncated list or resource behind. A
// write that fails says whether the storage itself is at fault (full, read-only), which the
// update tells the player, or only the one file.
#pragma once

#include "launcher/StorageDisk.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexar {

// How a write ended; true only when the file was written.
struct WriteResult {
    enum class Kind { Written, Failed, StorageFault };

    Kind kind = Kind::Written;

    explicit operator bool() const { return kind == Kind::Written; }
    // The disk takes nothing: no space left, or the folder cannot be written at all.
    bool storageFault() const { return kind == Kind::StorageFault; }
};

class ResourceFolder {
public:
    // The loader queue reads "storage:/<path>" locations from this folder.
    static constexpr std::string_view URL_SCHEME = "storage";

    // Writes go through the disk, which must outlive the folder.
    explicit ResourceFolder(std::filesystem::path root, StorageDisk& disk = StorageDisk::local())
        : m_root(std::move(root)), m_disk(&disk) {}

    const std::filesystem::path& root() const { return m_root; }

    // The location of a resource path in this folder for the loaders: "storage:/" and the path.
    static std::string url(std::string_view path);

    // The file a resource path names in the folder; nothing when the path is refused.
    std::optional<std::filesystem::path> locate(std::string_view path) const;
    // True when a file lies at the path.
    bool exists(std::string_view path) const;
    // The file's bytes, or nothing when it cannot be read (or the path is refused).
    std::optional<std::vector<std::uint8_t>> readFile(std::string_view path) const;

    // Writes the bytes at the path, making missing folders; logged when the path is refused or
    // the file cannot be written.
    WriteResult writeFile(std::span<const std::uint8_t> bytes, std::string_view path);
    // Deletes the file at the path when there is one; refused paths are ignored with a warning.
    void deleteFile(std::string_view path);
    // Deletes the folder at the path with everything in it, when there is one.
    void deleteFolder(std::string_view path);
    // Copies a file from outside (the packaged files) to the path, replacing what was there; a
    // source that cannot be read fails (logged) without touching the folder.
    WriteResult copyIn(const std::filesystem::path& source, std::string_view path);

private:
    std::optional<std::filesystem::path> located(std::string_view path, std::string_view action) const;
    WriteResult writeFailed(const std::filesystem::path& file, const std::filesystem::path& side,
                            std::error_code error) const;

    std::filesystem::path m_root;
    StorageDisk* m_disk;
};

} // namespace vexar
