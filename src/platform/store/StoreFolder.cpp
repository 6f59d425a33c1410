/*
 * Turns store names into SQLite files and hands out one shared store per name and privacy while
 * somebody still holds it. A request goes from the table of open stores to name encoding, then
 * folder creation, then the opening itself. Protected stores get an owner-only folder and file
 * before SQLite touches them. A damaged file is renamed, not deleted, and the opening is tried
 * once more on the vacated path.
 */
#include "platform/store/StoreFolder.h"

#include "platform/log/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t OWNER_ONLY_FOLDER = 0700;
constexpr mode_t OWNER_ONLY_FILE = 0600;
constexpr int MAX_SET_ASIDE = 1000;

// Neither '%' nor '.' is kept, so a '%' in a file name can only start an escape and two different
// store names cannot encode to the same one.
bool keepsItsByte(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '_' || byte == '-';
}

bool makeFolder(const std::filesystem::path& folder, const std::string& storeName) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        logError("store " + storeName + ": cannot make its folder: " + error.message());
        return false;
    }
    return true;
}

// The folder is ours alone, so its mode is set even when it already existed.
bool makeOwnerOnlyFolder(const std::filesystem::path& folder, const std::string& storeName) {
    // Unlike create_directories, mkdir makes a single level, so the parent must already exist.
    // EEXIST passes here whatever occupies the path; the check below sorts that out.
    if (::mkdir(folder.c_str(), OWNER_ONLY_FOLDER) != 0 && errno != EEXIST) {
        logError("protected store " + storeName + ": cannot make its folder: " + std::strerror(errno));
        return false;
    }
    // lstat does not follow links, so a symbolic link to a folder is refused along with plain
    // files.
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        ::chmod(folder.c_str(), OWNER_ONLY_FOLDER) != 0) {
        logError("protected store " + storeName + ": its folder is not a plain folder of ours");
        return false;
    }
    return true;
}

std::filesystem::path withSuffix(std::filesystem::path file, const std::string& suffix) {
    file += suffix;
    return file;
}

// Renames the file and its journal to the first free "<file>.damaged-N"; nothing when every
// such name is taken or the rename fails.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file) {
    std::error_code error;
    for (int number = 1; number <= MAX_SET_ASIDE; ++number) {
        const auto aside = withSuffix(file, ".damaged-" + std::to_string(number));
        // A rename would silently replace an existing file, so only a name known to be unused will
        // do: with "damaged-1" present, number 2 is tried. symlink_status also counts a dangling
        // link as taken.
        if (std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found) {
            continue;
        }
        std::filesystem::rename(file, aside, error);
        if (error) {
            return std::nullopt;
        }
        // A journal SQLite could not roll back stays with its file: left behind, it would be
        // rolled back into the fresh store.
        const auto journal = withSuffix(file, "-journal");
        if (std::filesystem::exists(std::filesystem::symlink_status(journal, error))) {
            // For "a.sqlite" the journal becomes "a.sqlite.damaged-1-journal", the name SQLite
            // looks for beside the renamed file.
            std::filesystem::rename(journal, withSuffix(aside, "-journal"), error);
        }
        return aside;
    }
    return std::nullopt;
}

} // namespace

StoreFolder::StoreFolder(std::filesystem::path root) : m_root(std::move(root)) {}

std::shared_ptr<KeyValueStore> StoreFolder::open(const std::string& name) { return openShared(name, Privacy::Plain); }

std::shared_ptr<KeyValueStore> StoreFolder::openProtected(const std::string& name) {
    return openShared(name, Privacy::Protected);
}

std::string StoreFolder::fileNameFor(std::string_view storeName) {
    if (storeName.empty()) {
        return {};
    }
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string file;
    for (const char character : storeName) {
        const auto byte = static_cast<unsigned char>(character);
        // Bytes outside the kept set become '%' and two hex digits, high half first: '/' is 0x2F,
        // so "a/b" gives "a%2Fb.sqlite" and a name cannot reach into another folder.
        if (keepsItsByte(byte)) {
            file += character;
        } else {
            file += '%';
            file += HEX[byte >> 4];
            file += HEX[byte & 0x0F];
        }
    }
    return file + ".sqlite";
}

std::shared_ptr<KeyValueStore> StoreFolder::openShared(const std::string& name, Privacy privacy) {
    // Privacy is part of the key, so a plain and a protected store of the same name are separate.
    // The slot does not keep its store alive; once the last holder lets go, or after a failed
    // opening, the next request opens the file again.
    auto& slot = m_open[{privacy, name}];
    auto store = slot.lock();
    if (!store) {
        store = openFile(name, privacy);
        slot = store;
    }
    return store;
}

std::shared_ptr<KeyValueStore> StoreFolder::openFile(const std::string& name, Privacy privacy) {
    const std::string fileName = fileNameFor(name);
    if (fileName.empty()) {
        logError("store: a store needs a name");
        return nullptr;
    }
    if (!makeFolder(m_root, name)) {
        return nullptr;
    }
    if (privacy == Privacy::Protected && !makeOwnerOnlyFolder(protectedFolder(), name)) {
        return nullptr;
    }
    return openOrRenew((privacy == Privacy::Plain ? m_root : protectedFolder()) / fileName, name, privacy);
}

std::shared_ptr<KeyValueStore> StoreFolder::openOrRenew(const std::filesystem::path& file,
                                                        const std::string& name, Privacy privacy) const {
    if (privacy == Privacy::Protected && !prepareProtectedFile(file, name)) {
        return nullptr;
    }
    auto opening = KeyValueStore::open(file, name, privacy);
    // Not damaged covers success as well as a file that could not be opened; in the latter case
    // the store is null and the file stays where it is.
    if (!opening.damaged) {
        return opening.store;
    }
    const auto aside = setAside(file);
    if (!aside) {
        logError("store " + name + ": its damaged file cannot be set aside; the store stays closed");
        return nullptr;
    }
    logWarning("store " + name + ": its file was no store or was damaged; kept as " +
               aside->filename().string() + ", a fresh store takes its place");
    // The rename left the path empty, so the file is made again with its narrow mode; otherwise
    // SQLite would create it with its own default one.
    if (privacy == Privacy::Protected && !prepareProtectedFile(file, name)) {
        return nullptr;
    }
    // A second failure is final: the damaged flag is not looked at again, and the caller gets
    // null.
    return KeyValueStore::open(file, name, privacy).store;
}

// Made with its final mode before SQLite writes a byte into it (SQLite gives its journal the
// same mode); a file left with a wider mode is narrowed.
bool StoreFolder::prepareProtectedFile(const std::filesystem::path& file, const std::string& name) const {
    // O_NOFOLLOW makes the call fail when the file itself is a symbolic link. Without O_TRUNC an
    // existing store keeps its contents, and a new empty file is a valid empty database to SQLite.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, OWNER_ONLY_FILE);
    if (descriptor < 0) {
        logError("protected store " + name + ": cannot make its file: " + std::strerror(errno));
        return false;
    }
    // The mode given to open counts only for a file it creates, so an existing one needs this
    // call; going through the descriptor changes exactly the file that was opened.
    const bool narrowed = ::fchmod(descriptor, OWNER_ONLY_FILE) == 0;
    ::close(descriptor);
    if (!narrowed) {
        logError("protected store " + name + ": cannot make its file private: " + std::strerror(errno));
    }
    return narrowed;
}

} // namespace platform
