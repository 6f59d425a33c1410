// What the login tests share: a table source over packed text, and a scope that gives a test
// its own edition (platform key, language, store-review mode, the launcher stand-in, local and
// protected stores in a fresh folder, a manual wall clock) and puts the process-wide settings
// back afterwards.
#pragma once

#include "platform/time/Clock.h"
#include "support/TempFolder.h"
#include "support/client/PackedTableSource.h"
#include "support/client/LauncherStandIn.h"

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
};

} // namespace logintest
