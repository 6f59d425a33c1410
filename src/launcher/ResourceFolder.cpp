#include "launcher/ResourceFolder.h"

#include "launcher/ResourcePath.h"
#include "platform/log/Log.h"

#include <fstream>

namespace vexar {
namespace {

namespace fs = std::filesystem;

// The side file a write goes to before it replaces the target.
fs::path sideFileOf(const fs::path& target) {
    fs::path side = target;
    side += ".writing";
    return side;
}

std::optional<std::vector<std::uint8_t>> readWhole(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::string ResourceFolder::url(std::string_view path) {
    return std::string(URL_SCHEME) + ":/" + std::string(path);
}

std::optional<fs::path> ResourceFolder::locate(std::string_view path) const {
    const auto relative = ResourcePath::normalise(path);
    if (!relative) {
        return std::nullopt;
    }
    return m_root / fs::path(*relative);
}

std::optional<fs::path> ResourceFolder::located(std::string_view path, std::string_view action) const {
    auto file = locate(path);
    if (!file) {
        platform::logWarning("storage folder: refused to " + std::string(action) + " \"" + std::string(path) +
                             "\": absolute or outside the folder");
    }
    return file;
}

bool ResourceFolder::exists(std::string_view path) const {
    const auto file = locate(path);
    std::error_code error;
    return file && fs::is_regular_file(*file, error);
}

std::optional<std::vector<std::uint8_t>> ResourceFolder::readFile(std::string_view path) const {
    const auto file = locate(path);
    return file ? readWhole(*file) : std::nullopt;
}

WriteResult ResourceFolder::writeFile(std::span<const std::uint8_t> bytes, std::string_view path) {
    const auto file = located(path, "write");
    if (!file) {
        return {WriteResult::Kind::Failed};
    }
    const fs::path side = sideFileOf(*file);
    std::error_code error = m_disk->makeFolders(file->parent_path());
    if (!error) {
        error = m_disk->writeWhole(side, bytes);
    }
    if (!error) {
        error = m_disk->replace(side, *file);
    }
    return error ? writeFailed(*file, side, error) : WriteResult{};
}

WriteResult ResourceFolder::writeFailed(const fs::path& file, const fs::path& side,
                                        std::error_code error) const {
    const bool storageFault = StorageDisk::isStorageFault(error);
    platform::logError("storage folder: cannot write " + file.string() + ": " + error.message() +
                       (storageFault ? " (the storage takes nothing)" : ""));
    std::error_code ignored;
    fs::remove(side, ignored);
    return {storageFault ? WriteResult::Kind::StorageFault : WriteResult::Kind::Failed};
}

void ResourceFolder::deleteFile(std::string_view path) {
    const auto file = located(path, "delete");
    std::error_code error;
    if (!file || fs::is_directory(fs::symlink_status(*file, error))) {
        return;
    }
    if (fs::remove(*file, error); error) {
        platform::logWarning("storage folder: cannot delete " + file->string() + ": " + error.message());
    }
}

void ResourceFolder::deleteFolder(std::string_view path) {
    const auto folder = located(path, "delete");
    std::error_code error;
    if (!folder) {
        return;
    }
    if (fs::remove_all(*folder, error); error) {
        platform::logWarning("storage folder: cannot delete " + folder->string() + ": " + error.message());
    }
}

WriteResult ResourceFolder::copyIn(const fs::path& source, std::string_view path) {
    const auto bytes = readWhole(source);
    if (!bytes) {
        platform::logError("storage folder: cannot read " + source.string());
        return {WriteResult::Kind::Failed};
    }
    return writeFile(*bytes, path);
}

} // namespace vexar
