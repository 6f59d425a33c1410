#include "launcher/StorageDisk.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vexar {
namespace {

std::error_code lastError() {
    return {errno, std::system_category()};
}

std::error_code writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // A write that takes nothing without saying why is a full disk by another name.
            return count < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device);
        }
        written += static_cast<std::size_t>(count);
    }
    return {};
}

} // namespace

StorageDisk& StorageDisk::local() {
    static StorageDisk disk;
    return disk;
}

bool StorageDisk::isStorageFault(std::error_code error) {
    // No std::errc names a full quota, so the system's number is compared.
    const bool quotaFull = error.value() == EDQUOT && (error.category() == std::system_category() ||
                                                       error.category() == std::generic_category());
    return quotaFull || error == std::errc::no_space_on_device || error == std::errc::read_only_file_system ||
           error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

std::error_code StorageDisk::makeFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error;
}

std::error_code StorageDisk::writeWhole(const std::filesystem::path& file,
                                        std::span<const std::uint8_t> bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return lastError();
    }
    std::error_code error = writeAll(descriptor, bytes);
    // Some file systems tell of a full disk only when the file is closed.
    if (::close(descriptor) != 0 && !error) {
        error = lastError();
    }
    return error;
}

std::error_code StorageDisk::replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

} // namespace vexar
