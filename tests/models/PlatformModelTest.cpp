/*
 * Checks how the platform model comes by its login kit, passes calls on to it, and behaves when
 * the platform key has no kit. The fixture puts the model's dependencies into a container, and the
 * tests bring in the model through add(), which sets the global platform key first, because the
 * kit is chosen while the model is being added. init() then starts the kit, and a listener on the
 * container's dispatcher counts the SHOW_ZONE events that follow. A recording kit stands in where
 * the calls passed on and their order matter.
 */
#include "models/PlatformModel.h"

#include "commands/init/KitSelection.h"
#include "configs/FixtureTableSource.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "login/NuvelIOSService.h"
#include "login/RivmoIOSService.h"
#include "login/RivmoService.h"
#include "models/SelfModel.h"
#include "platform/app/Application.h"
#include "platform/container/Container.h"
#include "platform/time/Clock.h"
#include "services/SocketService.h"
#include "support/LogCapture.h"
#include "support/Unowned.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

using vexar::GlobalConfig;
using vexar::KitSelection;
using vexar::PlatformModel;

// A kit that notes every call; its init raises SHOW_ZONE as the overseas kits do at once.
class RecordingKit final : public vexar::IPlatformService {
public:
    // The list belongs to the test and the kit holds only a reference, so no call may reach the
    // kit once the list is gone.
    explicit RecordingKit(std::vector<std::string>& calls) : m_calls(calls) {}

    // The call is noted before the event goes out, so anything a listener did to the kit in answer
    // would stand after "init" in the list.
    void init(platform::EventDispatcher& dispatcher) override {
        m_calls.push_back("init");
        dispatcher.dispatch(vexar::EnumEventType::SHOW_ZONE);
    }
    void login() override { m_calls.push_back("login"); }
    void logout() override { m_calls.push_back("logout"); }
    void pay(const vexar::ChargeVO&) override { m_calls.push_back("pay"); }
    // The flag becomes part of the entry, so a wrong argument fails the comparison just as a
    // missing call would.
    void showPF(bool show) override { m_calls.push_back(show ? "showPF true" : "showPF false"); }
    void updateRoleData(std::int32_t code) override {
        m_calls.push_back("updateRoleData " + std::to_string(code));
    }
    std::shared_ptr<const nlohmann::json> data() const override {
        return std::make_shared<const nlohmann::json>(nlohmann::json{{"uid", "42"}});
    }
    // Fixed at false because a model without a kit answers true; a false from the model therefore
    // proves that it asked the kit.
    bool isLogined() const override { return false; }

private:
    std::vector<std::string>& m_calls;
};

class PlatformModelTest : public testing::Test {
protected:
    // What the model injects, added first as at start-up.
    PlatformModelTest() {
        // Both tables are filled before the source is added, so a bean that reads its table on
        // being added finds it there.
        auto tables = std::make_shared<configtest::FixtureTableSource>();
        tables->put(vexar::LoginModel::LOADER, R"(<servers><zone id="1" name="One"/></servers>)");
        tables->put(vexar::VexarExpConfig::LOADER, "<exps/>");
        container.addBean(platform::BeanAddition::as<vexar::TableSource>(tables));
        container.addBean(platform::BeanAddition::of(std::make_shared<vexar::VexarExpConfig>()));
        container.addBean(platform::BeanAddition::of(loginModel));
        container.addBean(platform::BeanAddition::of(std::make_shared<vexar::SelfModel>()));
    }

    // The key must be set before the model is added, since the kit is chosen at that moment. The
    // listener is also attached beforehand, so a SHOW_ZONE raised too early, during the adding,
    // would be counted.
    std::shared_ptr<PlatformModel> add(const std::string& platformKey, std::shared_ptr<PlatformModel> model) {
        GlobalConfig::g_Platform = platformKey;
        container.addBean(platform::BeanAddition::of(testsupport::unowned(application)));
        container.addBean(platform::BeanAddition::of(std::make_shared<vexar::SocketService>()));
        // A second add() in the same test replaces the earlier connection, so one event still
        // counts once.
        zones = container.dispatcher().addEventListener(vexar::EnumEventType::SHOW_ZONE,
                                                        [this](const platform::Event&) { ++zoneLists; });
        container.addBean(platform::BeanAddition::of(model));
        return model;
    }

    // Members are built from top to bottom and destroyed in reverse: the clock exists before the
    // application that takes it, and the container goes before the application it was lent.
    platform::ManualClock clock;
    platform::Application application{clock};
    platform::EventDispatcher root;
    platform::Container container{root, platform::ViewGroups()};
    std::shared_ptr<vexar::LoginModel> loginModel = std::make_shared<vexar::LoginModel>();
    platform::ScopedConnection zones;
    int zoneLists = 0;
};

TEST_F(PlatformModelTest, WithoutAKitTheZoneListIsAskedForAtOnceAndTheModelCountsAsLoggedIn) {
    testsupport::LogCapture log;
    const auto model = add("tolque", std::make_shared<PlatformModel>(KitSelection::selectService));
    EXPECT_EQ(model->service(), nullptr);
    // Adding the model alone must not ask for the zones; that is left to init().
    EXPECT_EQ(zoneLists, 0);

    model->init();
    // Set by hand so that a change would show: login() with a kit sets SNS, and without one it
    // must leave the value as it is.
    loginModel->loginType = vexar::LoginModel::LOCAL;
    model->login();
    model->logout();
    model->showPF(true);
    model->updateRoleData(vexar::IPlatformService::ROLE_LEVEL_UP);
    model->accountOpForIOS(2, nlohmann::json{{"idfa", "0"}});
    model->loginVerify(false);
    model->showIM();

    EXPECT_EQ(zoneLists, 1);
    EXPECT_EQ(loginModel->loginType, vexar::LoginModel::LOCAL);
    EXPECT_TRUE(model->isLogined());
    EXPECT_EQ(model->data(), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PlatformModelTest, TheChineseIOSEditionsGetTheOperatorsAccountServiceWhoseStartListsTheZones) {
    for (const char* key : {"ios", "ios_t"}) {
        // Both keys run in one fixture, so the count starts again for each.
        zoneLists = 0;
        const auto model = add(key, std::make_shared<PlatformModel>(KitSelection::selectService));
        EXPECT_NE(dynamic_cast<vexar::NuvelIOSService*>(model->service()), nullptr) << key;
        model->init();
        // Exactly one event: the kit's start raises it, and the model must not add its own as it
        // does without a kit.
        EXPECT_EQ(zoneLists, 1) << key;
    }
}

TEST_F(PlatformModelTest, ThePublishersEditionsGetTheirKits) {
    EXPECT_NE(dynamic_cast<vexar::RivmoService*>(
                  add("and_eur", std::make_shared<PlatformModel>(KitSelection::selectService))->service()),
              nullptr);
    EXPECT_NE(dynamic_cast<vexar::RivmoIOSService*>(
                  add("ios_eur", std::make_shared<PlatformModel>(KitSelection::selectService))->service()),
              nullptr);
}

TEST_F(PlatformModelTest, AKitIsMadeWhenTheModelIsAddedAndStartedOnlyByInit) {
    std::vector<std::string> calls;
    std::optional<std::string> madeFor;
    auto factory = [&](const std::string& key,
                       PlatformModel& model) -> std::unique_ptr<vexar::IPlatformService> {
        madeFor = key;
        // Checked inside the factory because a kit may need the socket service while it is being
        // built, so the model must have it by then.
        EXPECT_NE(model.socketServ(), nullptr);
        return std::make_unique<RecordingKit>(calls);
    };
    const auto model = add("ios_en", std::make_shared<PlatformModel>(factory));
    EXPECT_EQ(madeFor, "ios_en");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(zoneLists, 0);

    model->init();
    model->login();
    EXPECT_EQ(loginModel->loginType, vexar::LoginModel::SNS) << "also while the kit holds a login";
    model->showPF(false);
    model->updateRoleData(vexar::IPlatformService::ROLE_ENTERED_GAME);
    model->logout();

    EXPECT_EQ(calls,
              (std::vector<std::string>{"init", "login", "showPF false", "updateRoleData 2", "logout"}));
    EXPECT_EQ(zoneLists, 1);
    EXPECT_FALSE(model->isLogined());
    ASSERT_NE(model->data(), nullptr);
    EXPECT_EQ(model->data()->at("uid"), "42");
}

} // namespace
