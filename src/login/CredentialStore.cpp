/*
 * Keeps credentials in a protected store and moves in copies held elsewhere when a read misses. An
 * earlier copy comes from the launcher's account record in a review build and from a cookie
 * otherwise; it leaves its old place only after write succeeds. The class keeps no store open:
 * each access asks for it again.
 */
#include "login/CredentialStore.h"

#include "global/GlobalConfig.h"
#include "global/ILauncher.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreFolder.h"
#include "tqfw/util/Cookie.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace vexar {
namespace {

std::shared_ptr<platform::KeyValueStore> protectedStore() {
    const auto folder = Cookie::storeFolder();
    return folder ? folder->openProtected(CredentialStore::STORE_NAME) : nullptr;
}

} // namespace

std::optional<std::string> CredentialStore::read(const std::string& key) const {
    if (const auto store = protectedStore()) {
        // A value that is not a string counts as missing, so the earlier copy is tried.
        if (const auto value = store->get(key); value && value->is_string()) {
            return value->get<std::string>();
        }
    }
    return takeEarlierCopy(key);
}

bool CredentialStore::write(const std::string& key, const std::string& value) const {
    const auto store = protectedStore();
    if (!store || !store->set(key, value)) {
        platform::logError("the credential " + key + " cannot be kept in the protected store");
        return false;
    }
    return true;
}

std::optional<std::string> CredentialStore::takeEarlierCopy(const std::string& key) const {
    return GlobalConfig::g_bForAudit ? takeFromInfoRecord(key) : takeFromLocalStore(key);
}

// The copy is erased only once the protected store holds it, so a failing store loses nothing.
std::optional<std::string> CredentialStore::takeFromLocalStore(const std::string& key) const {
    Cookie cookie(STORE_NAME, 0);
    const auto record = cookie.get(key);
    if (!record) {
        return std::nullopt;
    }
    // The record {"data": "abc"} yields "abc". A record that is no object gets end(), so the next
    // test covers it together with a missing "data".
    const auto data = record->is_object() ? record->find("data") : record->end();
    if (data == record->end() || !data->is_string()) {
        cookie.remove(key);
        return std::nullopt;
    }
    std::string copy = data->get<std::string>();
    if (write(key, copy)) {
        cookie.remove(key);
    }
    // Returned even if write failed; the cookie then remains for the next read.
    return copy;
}

std::optional<std::string> CredentialStore::takeFromInfoRecord(const std::string& key) const {
    auto* launcher = GlobalConfig::g_Loader;
    auto info = launcher ? launcher->getInfo() : std::nullopt;
    if (!info) {
        return std::nullopt;
    }
    std::optional<std::string> copy;
    if (key == PASSWORD && !info->pwd.empty()) {
        // This empties only the local record; the stored one changes with saveInfo, after write
        // has succeeded.
        copy = std::exchange(info->pwd, std::string());
    } else if (key == TOKEN && info->token) {
        copy = std::exchange(info->token, std::nullopt);
    }
    if (copy && write(key, *copy)) {
        launcher->saveInfo(info);
    }
    return copy;
}

} // namespace vexar
