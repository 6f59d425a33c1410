/*
 * Builds the city window over small test tables and reads back what it makes the client do. The
 * constructor puts the edition into GlobalConfig, creates the window harness and the event log,
 * loads the layout and atlases, sets the view groups and then adds tables, models, mediators and
 * commands. A test changes the player record or a model, calls openCity, taps by path and compares
 * alerts() or raised(), which both read the same event log. The model members are the same shared
 * objects that are handed to the container.
 */
#include "support/client/CityHarness.h"

#include "commands/city/ShowViewUpgradeCMD.h"
#include "commands/city/ShowZhanliEffectCMD.h"
#include "commands/init/RegMediatorsCMD.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/GuildConfig.h"
#include "configs/ItemConfig.h"
#include "configs/LevelItemConfig.h"
#include "configs/PVPAwardConfig.h"
#include "configs/PilotConfig.h"
#include "configs/SkillConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "login/LoginModel.h"
#include "services/SocketService.h"
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "mediators/city/CityWndMediator.h"
#include "mediators/city/MarqueePanelMediator.h"
#include "mediators/city/ViewUpgradeWndMeidator.h"
#include "models/ArenaModel.h"
#include "models/GuildModel.h"
#include "models/EggModel.h"
#include "models/MailModel.h"
#include "models/NewServerActModel.h"
#include "models/PingModel.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Button.h"
#include "platform/loader/AtlasLoader.h"
#include "platform/loader/LoaderGroup.h"
#include "services/ids/GuildIds.h"
#include "services/ids/MineIds.h"
#include "support/ChildPath.h"
#include "uis/chat/ChatPanel.h"
#include "uis/city/CityWnd.h"
#include "uis/common/LoadingWnd.h"
#include "uis/common/MessageBox.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/common/WaitWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace citytest {
namespace {

// loadCityGroup finds the two atlas loaders by these names and files the textures under them, so a
// renamed atlas has to be renamed there too.
constexpr const char* CITY_GROUP = R"(<loaders>
  <group name="citygroup">
    <binary name="citylayout" url="layouts/citylayout.json"/>
    <atlas name="cityui" url="generated:/layouts/cityui.xatf"/>
    <atlas name="chatui" url="generated:/layouts/chatui.xatf"/>
  </group>
</loaders>)";

std::vector<std::string> heardEvents() {
    using vexar::EnumEventType;
    namespace EnumProto = vexar::EnumProto;
    // An event missing from this list reaches neither alerts() nor raised(). Adding one lengthens
    // what raised() returns wherever it is raised, so tests that compare the full list change with
    // it. An alert shows in both: its text in alerts(), its bare event name in raised().
    return {EnumEventType::SHOW_ALERT.name(),      EnumEventType::LOADGROUP.name(),
            EnumEventType::NEXT_GUIDE.name(),      EnumEventType::SHOW_STUDIO.name(),
            EnumEventType::SHOW_MAILBOX.name(),    EnumEventType::SHOW_SETPANEL.name(),
            EnumEventType::SHOW_WAIT.name(),       EnumEventType::OPEN_URL.name(),
            EnumProto::U2CHANEL_NMID_Mine_Req.name(), EnumProto::U2CHANEL_NMID_EnterGuild.name(),
            EnumEventType::REMOVE_FIGHT_RESULT.name()};
}

// The common windows and every built window, in the groups the client configures for them.
platform::ViewGroups cityViewGroups() {
    platform::ViewGroups groups({"uis", "uis.city"});
    groups.registerView<vexar::MessageBox>("uis").registerView<vexar::WaitWnd>("uis");
    groups.registerView<vexar::LoadingWnd>("uis").registerView<vexar::ViewGiftWnd>("uis");
    // The client's own registration is used here, so a window added to it reaches these tests
    // without a change in this function.
    vexar::RegMediatorsCMD::registerViews(groups);
    return groups;
}

} // namespace

// The settings are process-wide, so one scope may live at a time. The harness declares its scope
// ahead of the window harness: the settings stand before the windows are built and are taken back
// after the window harness is destroyed.
CityEditionScope::CityEditionScope(const CityEdition& edition) {
    vexar::GlobalConfig::g_Platform = edition.platform;
    vexar::GlobalConfig::g_bForAudit = edition.audit;
}

// Goes back to fixed values, an empty platform and no audit, and not to whatever stood there
// before the constructor ran.
CityEditionScope::~CityEditionScope() {
    vexar::GlobalConfig::g_Platform = "";
    vexar::GlobalConfig::g_bForAudit = false;
}

// Members are built in the order the header declares them: edition, scope, windows, then the
// clock, tables and models, and events last. So scope reads the member already filled from the
// parameter, and the log attaches to a dispatcher that exists. Destruction runs the other way, and
// the log goes before the dispatcher it listens to.
CityHarness::CityHarness(CityEdition chosen)
    : edition(std::move(chosen)), scope(edition), windows(edition.language, edition.pictures, edition.stageWidth),
      events(windows.dispatcher(), heardEvents()) {
    // A fatal assertion returns from the helper alone. After a failed load the constructor still
    // sets the groups and adds the beans, with the failure recorded against the test.
    loadCityGroup();
    windows.container->viewGroups() = cityViewGroups();
    addBeans();
}

void CityHarness::loadCityGroup() {
    windows.addLoaderConfiguration(CITY_GROUP);
    const auto group = windows.loaders.group("citygroup");
    ASSERT_TRUE(group);
    group->load();
    // The limit of 100 polls turns a group that never completes into a failed assertion below
    // instead of an endless loop. A group that is already complete is not polled.
    for (int poll = 0; poll < 100 && group->status() != platform::LoaderStatus::Completed; ++poll) {
        windows.loaders.poll();
    }
    ASSERT_EQ(group->status(), platform::LoaderStatus::Completed) << "the city layout and atlas in content/";
    for (const char* name : {"cityui", "chatui"}) {
        const auto atlas = windows.loaders.find<platform::AtlasLoader>(name);
        // The loader is tested before its atlas is asked for, so a missing loader fails with its
        // name and is not dereferenced.
        ASSERT_TRUE(atlas && atlas->atlas()) << name;
        ASSERT_TRUE(windows.assets->addTextureAtlas(name, *atlas->atlas(), atlas->imageBytes())) << name;
    }
}

void CityHarness::addBeans() {
    // Each table's text goes into the source before the bean whose LOADER names it is added, so
    // the rows are there however early the bean reads them. Keep that order for a new config. A
    // root element without children is a table with no rows.
    tables->put(vexar::VexarExpConfig::LOADER, "<exps/>");
    // Filed as a TableSource, not as the PackedTableSource the member is declared with. The
    // harness keeps the same object, which is why the tables put in further down still reach the
    // container's source.
    windows.add(platform::BeanAddition::as<vexar::TableSource>(tables));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::VexarExpConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::PVPAwardConfig>()));
    // The new-server activities, whose end and claims the city's button follows, and the tables
    // of their rewards.
    for (const char* loader : {"itemresconf", "itemconf", "skillconf", "advanceidconf", "advanceplanconf", "vexarresconf",
                               "vexarconf", "pilotconf", "exAttrconf", "crispconf"}) {
        tables->put(loader, "<rows/>");
    }
    // The text is taken from the edition once, here, so a test chooses its activities when it
    // constructs the harness. Changing edition.newServerActs afterwards does not reach the tables.
    tables->put(vexar::NewServerActModel::LOADER, edition.newServerActs);
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::ItemConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::SkillConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::AdvanceidConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::AdvancePlanConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::VexarConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::PilotConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::ExAttrConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::EquipConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::CrispConfig>()));
    // The level gifts, which the activity badge follows.
    tables->put(vexar::LevelItemConfig::LOADER,
                R"(<items><item id="4203" needUserLv="3"/><item id="4205" needUserLv="5"/></items>)");
    // Limits of 3 and 5 let a test place the player below both gifts, between them at level 4, or
    // past both.
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::LevelItemConfig>()));
    windows.add(platform::BeanAddition::of(newServerActModel));
    tables->put(vexar::LoginModel::LOADER, "<servers/>");
    windows.add(platform::BeanAddition::of(loginModel));
    // Unlike the model members created in the header, this one is null until addBeans has run.
    // player() and openCity() dereference it without a check.
    selfModel = std::make_shared<vexar::SelfModel>();
    windows.add(platform::BeanAddition::of(selfModel));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::SocketService>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::PingModel>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::ArenaModel>()));
    windows.add(platform::BeanAddition::of(mailModel));
    windows.add(platform::BeanAddition::of(taskModel));
    windows.add(platform::BeanAddition::of(eggModel));
    tables->put(vexar::GuildConfig::LOADER, "<root/>");
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::GuildConfig>()));
    windows.add(platform::BeanAddition::of(guildModel));
    // The factory ignores its arguments and answers nullptr, so the model gets no platform service
    // whichever edition the test chose.
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::PlatformModel>(
        [](const std::string&, vexar::PlatformModel&) -> std::unique_ptr<vexar::IPlatformService> { return nullptr; })));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::CityWndMediator>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::MarqueePanelMediator>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::ViewUpgradeWndMeidator>()));
    // These two events run their commands, but heardEvents() does not name them, so raised() never
    // lists them.
    windows.add(platform::BeanAddition::command<vexar::ShowZhanliEffectCMD>(vexar::EnumEventType::SHOW_ZHANLIEFFECT));
    windows.add(platform::BeanAddition::command<vexar::ShowViewUpgradeCMD>(vexar::EnumEventType::SHOW_VIEWUPGRADE));
}

// Gives the live record that openCity() hands to the window, so values set before opening are the
// ones the window is filled from.
vexar::PlayerVO& CityHarness::player() { return *selfModel->playerVO; }

std::shared_ptr<vexar::CityWnd> CityHarness::openCity() {
    // As the city entry does: whatever stood on the user-interface layer goes, the dim with it.
    windows.viewManager->removeAll(vexar::TQViewManager::UI_LAYER, {.keepHidden = true});
    auto city = vexar::openWindow<vexar::CityWnd>(*windows.viewManager, {},
                                                  [this](vexar::CityWnd& window) { window.setData(selfModel->playerVO); });
    city->initChat(vexar::cachedOrNewWindow<vexar::ChatPanel>());
    return city;
}

void CityHarness::tap(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
    const auto target = testsupport::childAt(root, path);
    // The fatal assertion leaves tap() but not the test that called it. A test that must stop
    // after a missed tap has to check HasFatalFailure() itself.
    ASSERT_TRUE(target) << "nothing at " << path;
    windows.tap(*target);
}

std::shared_ptr<platform::DisplayObject> CityHarness::part(const std::shared_ptr<platform::DisplayObject>& root,
                                                           std::string_view path) {
    return testsupport::childAt(root, path);
}

std::shared_ptr<platform::DisplayObject> CityHarness::badge(const std::shared_ptr<platform::DisplayObject>& root,
                                                            std::string_view buttonPath) {
    // The badge hangs below the button's up skin and not below the button, hence the two lookups.
    // The cast gives nullptr both when nothing is at the path and when the object there is not a
    // Button, and the caller then gets nullptr too.
    const auto button = std::dynamic_pointer_cast<platform::Button>(testsupport::childAt(root, buttonPath));
    return button ? testsupport::childAt(button->upSkin(), "notify") : nullptr;
}

std::vector<std::string> CityHarness::alerts() const {
    std::vector<std::string> texts;
    for (const auto& entry : events.entries()) {
        if (entry.type != vexar::EnumEventType::SHOW_ALERT.name()) {
            continue;
        }
        // This form of any_cast gives nullptr for data of another type instead of throwing, and
        // the pointer inside may be null as well. Either way the alert still takes its place in
        // the list, so counts and order stay right.
        const auto* message = std::any_cast<std::shared_ptr<vexar::MessageVO>>(&entry.data);
        texts.push_back(message && *message ? (*message)->message : std::string("(no message)"));
    }
    return texts;
}

std::vector<std::string> CityHarness::raised() const {
    std::vector<std::string> names;
    for (const auto& entry : events.entries()) {
        // A request for "citygroup" followed by an event of type "X" becomes "citygroup > X". A
        // LOADGROUP whose data is null or of another type falls to the other branch and gives its
        // bare event name.
        const auto* request = std::any_cast<std::shared_ptr<vexar::LoadGroupVO>>(&entry.data);
        if (entry.type == vexar::EnumEventType::LOADGROUP.name() && request && *request) {
            names.push_back((*request)->groupName + " > " + (*request)->evtAfterLoading.type());
        } else {
            names.push_back(entry.type);
        }
    }
    return names;
}

} // namespace citytest
