#include "launcher/AccountStore.h"

#include "launcher/Amf3Reader.h"
#include "platform/loader/Zlib.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreFolder.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace vexar {
namespace {

constexpr const char* STORE_NAME = "VexarAccount";
constexpr const char* KEY = "info";

std::string textMember(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

AccountStore::AccountStore(std::shared_ptr<platform::StoreFolder> stores, std::filesystem::path cacheFolder)
    : m_stores(std::move(stores)), m_legacyFile(std::move(cacheFolder) / "info.bin") {}

std::optional<AccountInfo> AccountStore::getInfo() {
    if (auto stored = readStored()) {
        return stored;
    }
    return takeLegacyFile();
}

void AccountStore::saveInfo(const std::optional<AccountInfo>& info) {
    if (info) {
        store(*info);
    }
}

std::optional<AccountInfo> AccountStore::readStored() const {
    const auto store = m_stores ? m_stores->openProtected(STORE_NAME) : nullptr;
    const auto value = store ? store->get(KEY) : std::nullopt;
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    AccountInfo info{textMember(*value, "uname"), textMember(*value, "pwd"), std::nullopt};
    if (value->contains("token")) {
        info.token = textMember(*value, "token");
    }
    return info;
}

bool AccountStore::store(const AccountInfo& info) {
    const auto store = m_stores ? m_stores->openProtected(STORE_NAME) : nullptr;
    nlohmann::json value{{"uname", info.uname}, {"pwd", info.pwd}};
    if (info.token) {
        value["token"] = *info.token;
    }
    if (!store || !store->set(KEY, value)) {
        platform::logError("the account object cannot be stored");
        return false;
    }
    return true;
}

std::optional<AccountInfo> AccountStore::takeLegacyFile() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_legacyFile, error)) {
        return std::nullopt;
    }
    std::ifstream in(m_legacyFile, std::ios::binary);
    const std::vector<std::uint8_t> packed{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    std::string reason;
    const auto bytes = platform::Zlib::inflate(packed, reason, MAX_LEGACY_BYTES);
    const auto members = bytes ? Amf3Reader::readTextMembers(*bytes) : std::nullopt;
    if (!members) {
        platform::logWarning("the earlier account file cannot be read and is dropped");
        std::filesystem::remove(m_legacyFile, error);
        return std::nullopt;
    }
    AccountInfo info;
    const auto member = [&](const char* name) {
        return members->contains(name) ? members->at(name) : std::string();
    };
    info.uname = member("uname");
    info.pwd = member("pwd");
    if (members->contains("token")) {
        info.token = members->at("token");
    }
    // Kept until the protected store holds the object, so that a failure loses nothing.
    if (store(info)) {
        std::filesystem::remove(m_legacyFile, error);
    }
    return info;
}

} // namespace vexar
