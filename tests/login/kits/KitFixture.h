// What the tests of the Chinese editions' kit services share: an edition of their own (platform
// key, the launcher stand-in as the launcher, a local store in a fresh folder, the kit settings),
// a frame loop on a manual clock for the services' timers, the login and self models over a
// server list of three zones, and the events the services raise noted in order. Each kit runs
// over the fake native extensions, where its calls arrive and its reports are played.
#pragma once

#include "configs/TableSource.h"
#include "platform/app/Application.h"
#include "platform/container/Container.h"
#include "platform/native/FakeNativeExtensions.h"
#include "platform/time/Clock.h"
#include "support/EventLog.h"
#include "support/TempFolder.h"
#include "support/client/LauncherStandIn.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vexar {
class ChargeVO;
class LoginModel;
class SelfModel;
} // namespace vexar

namespace kittest {

// The server list as the content server ships it, and an empty level table for the self model.
class KitTables final : public vexar::TableSource {
public:
    explicit KitTables(std::string_view serverList);

    const std::vector<std::uint8_t>* content(std::string_view loader) const override;
    void release(std::string_view) override {}
    std::string getUrl(std::string path) const override { return path; }

private:
    std::vector<std::uint8_t> m_serverList;
    std::vector<std::uint8_t> m_levels;
};

// Plays a report of the kit's signal.
void playSignal(platform::FakeExtensionContext& kit, const std::string& type, const nlohmann::json& data);

class KitFixture : public testing::Test {
protected:
    // Zones 5, 7 and 999 (the store-review zone), all open and shown whatever the edition's
    // account type, with zone 5 current.
    static constexpr const char* SERVER_LIST = R"(<servers>
        <zone id="999" name="Review"/>
        <zone id="7" name="七区"/>
        <zone id="5" name="五区"/>
    </servers>)";

    explicit KitFixture(const std::string& platformKey);
    ~KitFixture() override;

    void chooseZone(std::int32_t id);
    // The kit's native side for the extension id.
    std::shared_ptr<platform::FakeExtensionContext> kit(std::string_view id) const {
        return natives.latest(id);
    }
    // The product 3 at 6 of the currency, "60 Gold", gaining 600, with the order id "ord-1".
    // rmb in whole units of the currency.
    static vexar::ChargeVO product(std::int32_t id = 3, double rmb = 6);
    // The text alerts raised, in order.
    std::vector<std::string> alertTexts() const;

    testsupport::TempFolder folder;
    platform::ManualClock clock;
    platform::Application application{clock};
    std::shared_ptr<platform::ManualWallClock> wallClock = std::make_shared<platform::ManualWallClock>(1.5e9);
    testsupport::LauncherStandIn launcher;
    platform::FakeNativeExtensions& natives = launcher.natives();
    platform::EventDispatcher root;
    platform::Container container{root, platform::ViewGroups()};
    std::shared_ptr<vexar::LoginModel> loginModel;
    std::shared_ptr<vexar::SelfModel> selfModel;
    testsupport::EventLog events;
};

} // namespace kittest
