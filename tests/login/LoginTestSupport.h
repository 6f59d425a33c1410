// What the login tests share: a table source over packed text, and a scope that gives a test
// its own edition (platform key, language, store-review mode, the launcher stand-in, local and
// protected stores in a fresh folder, a manual wall clock) and puts the process-wide settings
// back afterwards.
#pragma once

#include "configs/TableSource.h"
#include "platform/time/Clock.h"
#include "support/TempFolder.h"
#include "support/client/LauncherStandIn.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class StoreFolder;
}

namespace logintest {

class PackedTables : public vexar::TableSource {
public:
    // The loader's file: the text packed as the content server ships it.
    void put(const std::string& loader, std::string_view text);
    void putBytes(const std::string& loader, std::vector<std::uint8_t> bytes);

    const std::vector<std::uint8_t>* content(std::string_view loader) const override;
    void release(std::string_view loader) override;
    std::string getUrl(std::string path) const override { return path; }

    const std::vector<std::string>& released() const { return m_released; }

private:
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> m_files;
    std::vector<std::string> m_released;
};

class EditionScope {
public:
    EditionScope();
    ~EditionScope();
    EditionScope(const EditionScope&) = delete;
    EditionScope& operator=(const EditionScope&) = delete;

    void platform(std::string key);
    void language(std::string code);
    void audit(bool on);

    // The record under the key of the local store "VexarMobile", or nothing.
    std::optional<nlohmann::json> localRecord(const std::string& key) const;
    void putLocal(const std::string& key, const nlohmann::json& data) const;
    // The value under the key of the protected store "VexarMobile", or nothing.
    std::optional<nlohmann::json> protectedValue(const std::string& key) const;

    testsupport::TempFolder folder;
    std::shared_ptr<platform::StoreFolder> stores;
    std::shared_ptr<platform::ManualWallClock> clock = std::make_shared<platform::ManualWallClock>(1.5e9);
    testsupport::LauncherStandIn launcher;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

} // namespace logintest
