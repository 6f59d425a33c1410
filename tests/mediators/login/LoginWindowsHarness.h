// The login road's windows as the client shows them, for the tests of the windows, their
// mediators and their openers: the window harness (stage, view manager, common layout) with the
// login layout of content/ loaded and the kit's layout components registered; an edition of the
// test's choice (platform key, language, store review, version) with local and protected stores
// in a fresh folder and the launcher stand-in; the login model over a server list, the name
// table, the platform model over a recording kit (or none), the four mediators and the three
// openers. The account service's requests and the events the windows lead to are recorded.
#pragma once

#include "services/IPlatformService.h"
#include "support/EventLog.h"
#include "support/TempFolder.h"
#include "support/WindowHarness.h"
#include "support/client/LauncherStandIn.h"
#include "support/client/PackedTableSource.h"
#include "views/TQViewManager.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class ManualWallClock;
class TextInput;
class StoreFolder;
class TextureFactory;
} // namespace platform

namespace vexar {
class LoginModel;
class NameConfig;
class NewServerActModel;
class PlatformModel;
class RoleVO;
class ZoneVO;
} // namespace vexar

namespace loginwndtest {

// Zones 1 to 4 in the file (shown 4, 3, 2, 1): 2 recommended, 3 for the account type "ios",
// 4 open only from 1.6e9 on (the clock stands at 1.5e9).
inline constexpr const char* kServerList = R"(<servers>
  <zone id="1" name="Alpha" overtime="2016-3-1"><addr ip="h1" port="1"/></zone>
  <zone id="2" name="Beta" recommend="1" overtime="2016-3-2"><addr ip="h2" port="2"/></zone>
  <zone id="3" name="Gamma" type="ios"><addr ip="h3" port="3"/></zone>
  <zone id="4" name="Delta" opentime="1600000000"><addr ip="h4" port="4"/></zone>
</servers>)";
inline constexpr const char* kNameTable =
    R"(<names><pay pos1="雷" pos2="霆" pos3="战神" enPos1="Iron" enPos2="Wolf" enPos3="Rider" gePos1="Eisen" gePos2="Wolf" gePos3="Reiter"/></names>)";

struct Edition {
    std::string platform = "tolque";
    std::string language = "en";
    bool audit = false;
    std::string versionCode;
    // With a kit the platform model reports it logged in as kitLogined says.
    bool kit = false;
    bool kitLogined = true;
    std::string serverList = kServerList;
    std::string nameTable = kNameTable;
    double stageWidth = 960;
    // Pictures that can be drawn, for screenshots; sizes only without.
    std::shared_ptr<platform::TextureFactory> pictures;
};

// A kit that notes its calls and answers isLogined as told.
class RecordingKit final : public vexar::IPlatformService {
public:
    RecordingKit(std::vector<std::string>& calls, const bool& logined) : m_calls(calls), m_logined(logined) {}

    void init(platform::EventDispatcher&) override { m_calls.push_back("init"); }
    void login() override { m_calls.push_back("login"); }
    void logout() override { m_calls.push_back("logout"); }
    void pay(const vexar::ChargeVO&) override { m_calls.push_back("pay"); }
    void showPF(bool) override { m_calls.push_back("showPF"); }
    void updateRoleData(std::int32_t code) override { m_calls.push_back("updateRoleData " + std::to_string(code)); }
    std::shared_ptr<const nlohmann::json> data() const override { return nullptr; }
    bool isLogined() const override { return m_logined; }

private:
    std::vector<std::string>& m_calls;
    const bool& m_logined;
};

// Saves the process-wide settings the edition changes and puts them back.
class EditionScope {
public:
    explicit EditionScope(const Edition& edition);
    ~EditionScope();
    EditionScope(const EditionScope&) = delete;
    EditionScope& operator=(const EditionScope&) = delete;

    testsupport::TempFolder folder;
    std::shared_ptr<platform::StoreFolder> stores;
    std::shared_ptr<platform::ManualWallClock> clock;
    testsupport::LauncherStandIn launcher;
};

class LoginWindowsHarness {
public:
    struct AccountOp {
        std::int32_t operation = -1;
        nlohmann::json parameters;
    };

    explicit LoginWindowsHarness(Edition edition = {});

    platform::EventDispatcher& dispatcher() { return windows.dispatcher(); }
    vexar::TQViewManager& viewManager() { return *windows.viewManager; }

    // The window of exactly that class on the user-interface layer (or its modal layer).
    template <typename Window> std::shared_ptr<Window> shown() {
        return windows.viewManager->getView<Window>(vexar::TQViewManager::UI_LAYER);
    }
    // Taps the object at the dotted path below the root; fails the test when there is none.
    void tap(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path);
    // The same below a window's layout sprite (its first child, "spr_login_en" and the like).
    void tapPart(const std::shared_ptr<platform::DisplayObjectContainer>& window, const std::string& path);
    static std::shared_ptr<platform::DisplayObject> part(const std::shared_ptr<platform::DisplayObjectContainer>& window,
                                                         const std::string& path);
    static std::shared_ptr<platform::TextInput> input(const std::shared_ptr<platform::DisplayObjectContainer>& window,
                                                      const std::string& path);
    // The texts of the alerts raised so far, in order.
    std::vector<std::string> alerts() const;
    std::vector<std::string> raised() const { return events.types(); }

    // Writes and reads the local store "VexarMobile" (records with "data") and the protected one.
    void putLocal(const std::string& key, const nlohmann::json& data) const;
    std::optional<nlohmann::json> localData(const std::string& key) const;
    std::optional<nlohmann::json> protectedValue(const std::string& key) const;
    void putProtected(const std::string& key, const std::string& value) const;

    Edition edition;
    EditionScope scope;
    testsupport::WindowHarness windows;
    std::shared_ptr<testsupport::PackedTableSource> tables = std::make_shared<testsupport::PackedTableSource>();
    std::shared_ptr<vexar::LoginModel> loginModel;
    std::shared_ptr<vexar::PlatformModel> platformModel;
    std::shared_ptr<vexar::NameConfig> nameConfig;
    std::shared_ptr<vexar::NewServerActModel> newServerActModel;
    bool kitLogined;
    std::vector<std::string> kitCalls;
    std::vector<AccountOp> accountOps;
    testsupport::EventLog events;

private:
    void loadLoginGroup();
    void addBeans();
};

// A role of the role list.
std::shared_ptr<vexar::RoleVO> role(std::int32_t id, const std::string& name, std::int32_t level = 1);

} // namespace loginwndtest
