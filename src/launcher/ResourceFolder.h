// The storage folder of the resource update: downloaded resources and the local resource list
// live here. Every resource path is checked (ResourcePath::normalise) before it reaches the file
// system, so nothing from a list or the server is read, written or deleted outside the folder.
// Files are written whole or not at all: a write goes to a side file that replaces the target
// only once complete, so an interruption never leaves a truncated list or resource behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexar {

class ResourceFolder {
public:
    // The loader queue reads "storage:/<path>" locations from this folder.
    static constexpr std::string_view URL_SCHEME = "storage";

    explicit ResourceFolder(std::filesystem::path root) : m_root(std::move(root)) {}

    const std::filesystem::path& root() const { return m_root; }

    // The location of a resource path in this folder for the loaders: "storage:/" and the path.
    static std::string url(std::string_view path);

    // The file a resource path names in the folder; nothing when the path is refused.
    std::optional<std::filesystem::path> locate(std::string_view path) const;
    // True when a file lies at the path.
    bool exists(std::string_view path) const;
    // The file's bytes, or nothing when it cannot be read (or the path is refused).
    std::optional<std::vector<std::uint8_t>> readFile(std::string_view path) const;

    // Writes the bytes at the path, making missing folders; false, logged, when the path is
    // refused or the file cannot be written.
    bool writeFile(std::span<const std::uint8_t> bytes, std::string_view path);
    // Deletes the file at the path when there is one; refused paths are ignored with a warning.
    void deleteFile(std::string_view path);
    // Deletes the folder at the path with everything in it, when there is one.
    void deleteFolder(std::string_view path);
    // Copies a file from outside (the packaged files) to the path, replacing what was there.
    bool copyIn(const std::filesystem::path& source, std::string_view path);

private:
    std::optional<std::filesystem::path> located(std::string_view path, std::string_view action) const;

    std::filesystem::path m_root;
};

} // namespace vexar
