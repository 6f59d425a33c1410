/*
 * Builds the client's login windows on a test stage and gives the tests the means to tap them,
 * read them and see what they caused. Building runs in a fixed order: the edition's process-wide
 * settings and stores, the window harness, the login layout and atlas, then the tables, models,
 * mediators and opening commands that need them. A test then dispatches an opening event and taps
 * through the layout. The results come back through the event log, the recorded account requests
 * and the stores, which the client code and the test share through the same folder.
 */
#include "mediators/login/LoginWindowsHarness.h"

#include "commands/login/ShowLoginCMD.h"
#include "commands/login/ShowRolesCMD.h"
#include "commands/login/ShowSelServeCMD.h"
#include "common/MessageVO.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "configs/NameConfig.h"
#include "configs/PilotConfig.h"
#include "configs/SkillConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "login/RoleVO.h"
#include "mediators/login/LoginWndMediator.h"
#include "mediators/login/RegCharWndMediator.h"
#include "mediators/login/RolesWndMediator.h"
#include "mediators/login/SelectServerWndMediator.h"
#include "models/NewServerActModel.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "platform/layout/ComponentRegistry.h"
#include "platform/loader/AtlasLoader.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreFolder.h"
#include "platform/time/Clock.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/KitComponents.h"
#include "services/SocketService.h"
#include "services/ids/LoginIds.h"
#include "support/ChildPath.h"
#include "tqfw/util/Cookie.h"
#include "commands/init/RegMediatorsCMD.h"

#include <gtest/gtest.h>

namespace loginwndtest {
namespace {

// The names are used again when loading: "logingroup" finds the group, and "loginui" finds the
// atlas and is the name its texture is registered under.
constexpr const char* LOGIN_GROUP = R"(<loaders>
  <group name="logingroup">
    <binary name="loginlayout" url="layouts/loginlayout.json"/>
    <atlas name="loginui" url="generated:/layouts/loginui.xatf"/>
  </group>
</loaders>)";

// The event types handed to the log. A test that expects an exact list of raised events is
// therefore strict just about these; an event the windows lead to has to be added here before a
// test can expect it.
std::vector<std::string> heardEvents() {
    using vexar::EnumEventType;
    return {EnumEventType::SHOW_ALERT.name(),
            EnumEventType::SHOW_WAIT.name(),
            EnumEventType::CONNECT_LS.name(),
            EnumEventType::SHOW_LOGIN.name(),
            EnumEventType::AUTO_REG.name(),
            EnumEventType::QUIT_GAME.name(),
            vexar::EnumProto::U2LS_NMID_ChooseRoleLogin.name(),
            vexar::EnumProto::U2CHANEL_NMID_SetNameAndHead.name()};
}

// Made anew at each use, so it works on the stores that Cookie::setup was last given. It needs a
// living EditionScope.
vexar::Cookie localStore() {
    return vexar::Cookie(std::string(vexar::Cookie::DEFAULT_NAME), 0);
}

} // namespace

// The initializers follow the order of the members: the fresh folder comes first because the
// stores are opened on its path. The clock stands at 1.5e9 until a test moves it, so the zone that
// opens at 1.6e9 is still closed.
EditionScope::EditionScope(const Edition& edition)
    : stores(std::make_shared<platform::StoreFolder>(folder.path())),
      clock(std::make_shared<platform::ManualWallClock>(1.5e9)) {
    vexar::Cookie::setup(stores, clock);
    // A pointer to a member, good for as long as this scope lives. Tests fill the launcher's
    // record through it before the window opens.
    vexar::GlobalConfig::g_Loader = &launcher;
    vexar::GlobalConfig::g_Platform = edition.platform;
    vexar::GlobalConfig::g_bForAudit = edition.audit;
    vexar::GlobalConfig::CLIENTVERSION = "2016061301";
    vexar::GlobalConfig::CLIENTVERCODE = edition.versionCode;
}

// Runs before the folder and the other members are destroyed, so the cookie code is taken off the
// stores while these still exist. The random source is reset as well, since it too is
// process-wide.
EditionScope::~EditionScope() {
    vexar::GlobalFunction::setRandomSource(nullptr);
    vexar::Cookie::setup(nullptr, nullptr);
}

// Members are initialized in declaration order: edition takes over the argument, and what follows
// reads that member, as the moved-from argument may be empty. The scope precedes the windows so
// that platform, version and stores are set before any client object is made.
LoginWindowsHarness::LoginWindowsHarness(Edition chosen)
    : edition(std::move(chosen)), scope(edition), windows(edition.language, edition.pictures, edition.stageWidth),
      kitLogined(edition.kitLogined), events(windows.dispatcher(), heardEvents()) {
    platform::registerKitComponents(*platform::ComponentRegistry::shared());
    // The steps that can fail sit in a void function because GoogleTest's fatal assertions cannot
    // be used in a constructor. A failure there marks the test as failed and leaves that function
    // alone; the constructor goes on.
    loadLoginGroup();
    vexar::RegMediatorsCMD::registerViews(windows.container->viewGroups());
    addBeans();
}

void LoginWindowsHarness::loadLoginGroup() {
    windows.addLoaderConfiguration(LOGIN_GROUP);
    const auto group = windows.loaders.group("logingroup");
    ASSERT_TRUE(group);
    group->load();
    // Loading moves forward only when polled. The limit of 100 polls turns a load that does not
    // finish into a failure of the next assertion instead of a hang.
    for (int poll = 0; poll < 100 && group->status() != platform::LoaderStatus::Completed; ++poll) {
        windows.loaders.poll();
    }
    ASSERT_EQ(group->status(), platform::LoaderStatus::Completed) << "the login layout and atlas in content/";
    const auto atlas = windows.loaders.find<platform::AtlasLoader>("loginui");
    ASSERT_TRUE(atlas && atlas->atlas());
    // Registers the picture under the same name as its loader, after the assertion above has made
    // sure that the atlas was read.
    ASSERT_TRUE(windows.assets->addTextureAtlas("loginui", *atlas->atlas(), atlas->imageBytes()));
}

// Order matters here: each table text is put in before the bean that goes with it is added, and
// the table source is added before the configs and models. The commands come last, when the
// mediators they lead to are in place.
void LoginWindowsHarness::addBeans() {
    tables->put(vexar::LoginModel::LOADER, edition.serverList);
    tables->put(vexar::NameConfig::LOADER, edition.nameTable);
    tables->put(vexar::VexarExpConfig::LOADER, "<exps/>");
    windows.add(platform::BeanAddition::as<vexar::TableSource>(tables));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::VexarExpConfig>()));
    nameConfig = std::make_shared<vexar::NameConfig>();
    windows.add(platform::BeanAddition::of(nameConfig));
    // The new-server activities, whose end the start button sets, and the tables of their rewards.
    for (const char* loader : {"itemresconf", "itemconf", "skillconf", "advanceidconf", "advanceplanconf", "vexarresconf",
                               "vexarconf", "pilotconf", "exAttrconf", "crispconf"}) {
        // Tables with a root and no rows: the configs find something to read but hold no entries.
        tables->put(loader, "<rows/>");
    }
    tables->put(vexar::NewServerActModel::LOADER,
                R"(<acts><activity id="70" overtime="2016-7-1"/><activity id="71" overtime="2016-8-1"/></acts>)");
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::ItemConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::SkillConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::AdvanceidConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::AdvancePlanConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::VexarConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::PilotConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::ExAttrConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::EquipConfig>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::CrispConfig>()));
    newServerActModel = std::make_shared<vexar::NewServerActModel>();
    windows.add(platform::BeanAddition::of(newServerActModel));
    // Shares the scope's manual clock, so a test that moves the clock changes which zones count as
    // open.
    loginModel = std::make_shared<vexar::LoginModel>(scope.clock);
    windows.add(platform::BeanAddition::of(loginModel));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::SelfModel>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::SocketService>()));
    const bool withKit = edition.kit;
    // Ignores the platform name it is given and answers by the edition alone. Without a kit it
    // returns null, which is the case of a platform that has none.
    platformModel = std::make_shared<vexar::PlatformModel>(
        [this, withKit](const std::string&, vexar::PlatformModel&) -> std::unique_ptr<vexar::IPlatformService> {
            // The kit keeps references to both members: its calls land in the harness, and a test
            // that changes kitLogined later changes the kit's next answer.
            return withKit ? std::make_unique<RecordingKit>(kitCalls, kitLogined) : nullptr;
        });
    windows.add(platform::BeanAddition::of(platformModel));
    // Stands in for sending to the account service. The requests are kept in order with their
    // parameters, and no answer comes back unless a test raises one itself.
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::LoginWndMediator>(
        [this](std::int32_t operation, const nlohmann::json& parameters) {
            accountOps.push_back({operation, parameters});
        })));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::SelectServerWndMediator>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::RegCharWndMediator>()));
    windows.add(platform::BeanAddition::of(std::make_shared<vexar::RolesWndMediator>()));
    windows.add(platform::BeanAddition::command<vexar::ShowLoginCMD>(vexar::EnumEventType::SHOW_LOGIN));
    windows.add(platform::BeanAddition::command<vexar::ShowSelServeCMD>(vexar::EnumEventType::SHOW_SELSERVER));
    windows.add(platform::BeanAddition::command<vexar::ShowRolesCMD>(vexar::EnumEventType::SHOW_ROLES));
}

void LoginWindowsHarness::tap(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
    const auto target = testsupport::childAt(root, path);
    ASSERT_TRUE(target) << "nothing at " << path;
    windows.tap(*target);
}

void LoginWindowsHarness::tapPart(const std::shared_ptr<platform::DisplayObjectContainer>& window,
                                  const std::string& path) {
    const auto target = part(window, path);
    ASSERT_TRUE(target) << "nothing at " << path;
    windows.tap(*target);
}

// Gives null when there is no window, when its first child is missing or when the path leads
// nowhere, so that tapPart can fail with the path in its message.
std::shared_ptr<platform::DisplayObject>
LoginWindowsHarness::part(const std::shared_ptr<platform::DisplayObjectContainer>& window, const std::string& path) {
    const auto layout = window ? window->getChildAt(0) : nullptr;
    return layout ? testsupport::childAt(layout, path) : nullptr;
}

std::shared_ptr<platform::TextInput>
LoginWindowsHarness::input(const std::shared_ptr<platform::DisplayObjectContainer>& window, const std::string& path) {
    // Null also when the object exists but is not a text input.
    return std::dynamic_pointer_cast<platform::TextInput>(part(window, path));
}

std::vector<std::string> LoginWindowsHarness::alerts() const {
    std::vector<std::string> texts;
    for (const auto& entry : events.entries()) {
        if (entry.type != vexar::EnumEventType::SHOW_ALERT.name()) {
            continue;
        }
        // The pointer form of any_cast gives null for another type where the value form would
        // throw. Such an alert still adds an entry, so the number of texts equals the number of
        // alerts raised.
        const auto* message = std::any_cast<std::shared_ptr<vexar::MessageVO>>(&entry.data);
        texts.push_back(message && *message ? (*message)->message : std::string("(no message)"));
    }
    return texts;
}

void LoginWindowsHarness::putLocal(const std::string& key, const nlohmann::json& data) const {
    // Wraps the value as the client's records are: "pilot7" is stored as an object whose "data" is
    // "pilot7". localData takes the wrapping off again.
    localStore().put(key, nlohmann::json{{"data", data}});
}

std::optional<nlohmann::json> LoginWindowsHarness::localData(const std::string& key) const {
    const auto record = localStore().get(key);
    // A missing key, a record that is no object and one without "data" all read as nothing stored.
    if (!record || !record->is_object() || !record->contains("data")) {
        return std::nullopt;
    }
    return (*record)["data"];
}

std::optional<nlohmann::json> LoginWindowsHarness::protectedValue(const std::string& key) const {
    const auto store = scope.stores->openProtected("VexarMobile");
    // Empty both when the store cannot be opened and when the key is missing, so a test that
    // expects nothing here does not tell the two apart.
    return store ? store->get(key) : std::nullopt;
}

void LoginWindowsHarness::putProtected(const std::string& key, const std::string& value) const {
    const auto store = scope.stores->openProtected("VexarMobile");
    ASSERT_TRUE(store && store->set(key, value));
}

std::shared_ptr<vexar::RoleVO> role(std::int32_t id, const std::string& name, std::int32_t level) {
    auto made = std::make_shared<vexar::RoleVO>();
    made->nroledbid = id;
    made->strname = name;
    made->nlevel = level;
    return made;
}

} // namespace loginwndtest
