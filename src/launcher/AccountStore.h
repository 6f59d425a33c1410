// Keeps the store-review login's account object (account name, password credential, token) in
// the protected store, never in a readable file. An "info.bin" that an older version left in the
// cache folder (one zlib stream of an AMF 3 object) is read once, moved into the protected store
// and deleted. Used by the launcher for getInfo and saveInfo.
#pragma once

#include "global/ILauncher.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace platform {
class StoreFolder;
}

namespace vexar {

class AccountStore {
public:
    // The earlier file is far smaller; a larger inflated object counts as damaged.
    static constexpr std::size_t MAX_LEGACY_BYTES = 64u * 1024u;

    AccountStore(std::shared_ptr<platform::StoreFolder> stores, std::filesystem::path cacheFolder);

    // The stored object; else the earlier file's object, moved into the protected store; else
    // nothing.
    std::optional<AccountInfo> getInfo();
    // Nothing given stores nothing.
    void saveInfo(const std::optional<AccountInfo>& info);

private:
    std::optional<AccountInfo> readStored() const;
    bool store(const AccountInfo& info);
    std::optional<AccountInfo> takeLegacyFile();

    std::shared_ptr<platform::StoreFolder> m_stores;
    std::filesystem::path m_legacyFile;
};

} // namespace vexar
