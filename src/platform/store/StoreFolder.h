// The folder that holds the application's named stores, one file per store name. The client
// makes one for the storage folder and opens every store through it, so that everything opening
// the same name shares one KeyValueStore (a write by one is seen by all).
//
// Store names are turned into file names that cannot leave the folder: letters, digits, "_" and
// "-" stand as they are, every other byte becomes "%" and two hex digits (so "." and "/" never
// reach the file system). Protected stores, for credentials, live apart in the subfolder
// "protected", which only the owner may enter (0700), each file readable only by the owner (0600).
// A file that is no store, or a damaged one, is set aside under "<file>.damaged-N" (with its
// journal), kept for inspection, and a fresh empty store takes its place, so that writes succeed
// again; what it held is asked for anew by whoever needs it (the account, the last zone).
// NOTE: two StoreFolder objects over the same folder each open their own copy of a store.
#pragma once

#include "platform/store/KeyValueStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class StoreFolder {
public:
    explicit StoreFolder(std::filesystem::path root);

    // The store of that name, opened on first use; null (logged) when its file cannot be made or read.
    std::shared_ptr<KeyValueStore> open(const std::string& name);
    std::shared_ptr<KeyValueStore> openProtected(const std::string& name);

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path protectedFolder() const { return m_root / "protected"; }

    // The file name a store name is kept under (see above); the empty name is refused with "".
    static std::string fileNameFor(std::string_view storeName);

private:
    using Privacy = KeyValueStore::Privacy;

    std::shared_ptr<KeyValueStore> openShared(const std::string& name, Privacy privacy);
    std::shared_ptr<KeyValueStore> openFile(const std::string& name, Privacy privacy);
    bool prepareProtectedFile(const std::filesystem::path& file, const std::string& name) const;
    // Opens the file; one that is no store or a damaged one is set aside and a fresh one made.
    std::shared_ptr<KeyValueStore> openOrRenew(const std::filesystem::path& file, const std::string& name,
                                               Privacy privacy) const;

    std::filesystem::path m_root;
    std::map<std::pair<Privacy, std::string>, std::weak_ptr<KeyValueStore>> m_open;
};

} // namespace platform
