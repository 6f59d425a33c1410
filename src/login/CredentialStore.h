// The account's secrets, the password digest and the account service's token, in the protected
// store "VexarMobile" of the storage folder: never in the plain local store, never in a log.
// Earlier versions kept them in the clear, in the local store "VexarMobile" under the same keys
// or, in store-review mode, in the launcher's info record (pwd, token). Such a copy is read when
// the protected store holds none; it is then moved into the protected store and erased where it
// lay. Used by LoginModel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexar {

class CredentialStore {
public:
    static constexpr const char* STORE_NAME = "VexarMobile";
    static constexpr const char* PASSWORD = "password";
    static constexpr const char* TOKEN = "token";

    // The secret under the key (PASSWORD or TOKEN), or nothing.
    std::optional<std::string> read(const std::string& key) const;
    // False, logged without the value, when the protected store cannot take it.
    bool write(const std::string& key, const std::string& value) const;

private:
    std::optional<std::string> takeEarlierCopy(const std::string& key) const;
    std::optional<std::string> takeFromLocalStore(const std::string& key) const;
    std::optional<std::string> takeFromInfoRecord(const std::string& key) const;
};

} // namespace vexar
