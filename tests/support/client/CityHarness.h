// The city as the client shows it, for the tests of the city window, its mediators and the city
// entry: the window harness with the city layout of content/ loaded, an edition of the test's
// choice, the player's own model with a player record, the platform model without a kit, the
// city's mediators, the combat-power and level-up openers, and the events the city leads to
// recorded.
#pragma once

#include "login/LoginModel.h"
#include "models/GuildModel.h"
#include "models/EggModel.h"
#include "models/MailModel.h"
#include "models/NewServerActModel.h"
#include "models/TaskModel.h"
#include "platform/time/Clock.h"
#include "support/EventLog.h"
#include "support/WindowHarness.h"
#include "support/client/PackedTableSource.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Button;
class TextureFactory;
}

namespace vexar {
class CityWnd;
class PlayerVO;
class SelfModel;
} // namespace vexar

namespace citytest {

struct CityEdition {
    std::string language = "en";
    std::string platform = "tolque";
    bool audit = false;
    double stageWidth = 960;
    std::shared_ptr<platform::TextureFactory> pictures = nullptr;
    // The new-server activities' table; activity 70 ends them.
    std::string newServerActs = R"(<acts><activity id="70" overtime="2030-1-1"/><activity id="71" totalnum="2"/></acts>)";
};

// Puts the edition's settings in place and back.
class CityEditionScope {
public:
    explicit CityEditionScope(const CityEdition& edition);
    ~CityEditionScope();
    CityEditionScope(const CityEditionScope&) = delete;
    CityEditionScope& operator=(const CityEditionScope&) = delete;
};

class CityHarness {
public:
    explicit CityHarness(CityEdition edition = {});

    platform::EventDispatcher& dispatcher() { return windows.dispatcher(); }

    // Empties the user-interface layer, makes the city window, files it in the cache and shows it, filled
    // from the player record, with the cached chat panel; its mediator is bound by then.
    std::shared_ptr<vexar::CityWnd> openCity();
    // Taps the object at the dotted path below the window; fails the test when there is none.
    void tap(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path);
    // The object at the dotted path below the root, or nullptr.
    static std::shared_ptr<platform::DisplayObject> part(const std::shared_ptr<platform::DisplayObject>& root,
                                                         std::string_view path);
    // The badge image "notify" of the button at the dotted path, or nullptr.
    static std::shared_ptr<platform::DisplayObject> badge(const std::shared_ptr<platform::DisplayObject>& root,
                                                          std::string_view buttonPath);
    // The texts of the alerts raised so far, in order.
    std::vector<std::string> alerts() const;
    // For each LOADGROUP raised, "group > follow-up"; for each other event recorded, its name.
    std::vector<std::string> raised() const;

    vexar::PlayerVO& player();

    CityEdition edition;
    CityEditionScope scope;
    testsupport::WindowHarness windows;
    std::shared_ptr<platform::ManualWallClock> clock = std::make_shared<platform::ManualWallClock>(1.5e9);
    std::shared_ptr<testsupport::PackedTableSource> tables = std::make_shared<testsupport::PackedTableSource>();
    std::shared_ptr<vexar::SelfModel> selfModel;
    std::shared_ptr<vexar::GuildModel> guildModel = std::make_shared<vexar::GuildModel>();
    std::shared_ptr<vexar::MailModel> mailModel = std::make_shared<vexar::MailModel>();
    std::shared_ptr<vexar::TaskModel> taskModel = std::make_shared<vexar::TaskModel>();
    std::shared_ptr<vexar::NewServerActModel> newServerActModel = std::make_shared<vexar::NewServerActModel>();
    std::shared_ptr<vexar::EggModel> eggModel = std::make_shared<vexar::EggModel>();
    std::shared_ptr<vexar::LoginModel> loginModel = std::make_shared<vexar::LoginModel>(clock);
    testsupport::EventLog events;

private:
    void loadCityGroup();
    void addBeans();
};

} // namespace citytest
