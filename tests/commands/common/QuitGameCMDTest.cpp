#include "commands/common/QuitGameCMD.h"

#include "commands/common/CoreCommandsHarness.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/BattleConfig.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PVPAwardConfig.h"
#include "configs/PilotConfig.h"
#include "configs/ShopConfig.h"
#include "configs/SkillConfig.h"
#include "configs/TableSource.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "global/NewLoginHooks.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/ArenaModel.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "models/vo/GiftGroupVO.h"
#include "configs/BossConfig.h"
#include "models/HonorShopModel.h"
#include "configs/MineConfig.h"
#include "models/MineModel.h"
#include "models/vo/MineBattleInfo.h"
#include "models/vo/MineVO.h"
#include "platform/ui/ListCollection.h"
#include "models/PackModel.h"
#include "models/vo/HonorShopVO.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarRecVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarVO.h"
#include "configs/GuildConfig.h"
#include "configs/PilotConfig.h"
#include "models/EggModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/LotteryModel.h"
#include "configs/GuildBattleConfig.h"
#include "configs/GuildWarMapConfig.h"
#include "models/MailModel.h"
#include "platform/ui/ListCollection.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "models/BattleModel.h"
#include "models/DailyBattleModel.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/FightModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "models/PingModel.h"
#include "models/PlatformModel.h"
#include "models/vo/ChargeVO.h"
#include "models/SelfModel.h"
#include "models/TaskModel.h"
#include "models/vo/TaskVO.h"
#include "models/vo/BattleFamilyVO.h"
#include "models/vo/BattleVO.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/sound/SoundManager.h"
#include "platform/sound/SoundOutput.h"
#include "platform/time/Clock.h"
#include "services/SocketService.h"
#include "support/EventLog.h"
#include "support/LogCapture.h"
#include "support/session/FreshSession.h"
#include "support/ZlibXmlBuilder.h"
#include "tqfw/util/TimerManager.h"
#include "views/TQViewManager.h"

#include <any>
#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <string>
#include <vector>

using corecmdstest::CountedWindow;
using testsupport::EventLog;
using vexar::EnumEventType;
using vexar::GlobalConfig;
using vexar::GlobalVar;
using vexar::QuitGameCMD;
using vexar::TQViewManager;

namespace {

// A platform kit that reports its logouts.
class KitStandIn : public vexar::IPlatformService {
public:
    // The callback is the one thing this kit does: the other calls are empty, data is null and
    // isLogined is true whatever came before, so a logout does not change what the kit reports.
    explicit KitStandIn(std::function<void()> onLogout) : m_onLogout(std::move(onLogout)) {}
    void init(platform::EventDispatcher&) override {}
    void login() override {}
    void logout() override { m_onLogout(); }
    void pay(const vexar::ChargeVO&) override {}
    void showPF(bool) override {}
    void updateRoleData(std::int32_t) override {}
    std::shared_ptr<const nlohmann::json> data() const override { return nullptr; }
    bool isLogined() const override { return true; }

private:
    std::function<void()> m_onLogout;
};

// The player's state reads no table here; the login model reads a server list whose second zone
// opens at 2000.
class NoTables : public vexar::TableSource {
public:
    // The pointer leads into this object's own member, so it is valid only while the table source
    // lives. Any loader name other than the login model's gets null, which stands for a table that
    // has no content.
    const std::vector<std::uint8_t>* content(std::string_view loader) const override {
        return loader == vexar::LoginModel::LOADER ? &m_serverList : nullptr;
    }
    void release(std::string_view) override {}
    std::string getUrl(std::string path) const override { return path; }

private:
    std::vector<std::uint8_t> m_serverList = testsupport::ZlibXmlBuilder::compress(
        R"(<servers><zone id="1" name="One"/><zone id="2" name="Two" opentime="2000"/></servers>)");
};

// Reports when every sound is stopped.
class SoundStandIn : public platform::SoundOutput {
public:
    void play(const std::string&, const std::string&, const platform::SoundPlay&) override {}
    bool isPlaying(const std::string&) const override { return false; }
    void setSoundVolume(const std::string&, double) override {}
    void setVolume(double) override {}
    void stopAll() override {
        // Counted before the callback, so code in onStop already sees the stop that called it. The
        // check below is needed because calling an empty std::function throws, and most tests set
        // no callback.
        ++stops;
        if (onStop) {
            onStop();
        }
    }

    int stops = 0;
    std::function<void()> onStop;
};

// The members are initialised before the constructor's body runs, so the models already exist when
// they are registered there. They are held here as well as in the container, which lets a test
// fill and read the very objects the command resets.
class QuitGameCMDTest : public ::testing::Test, public corecmdstest::CoreCommandsHarness {
protected:
    QuitGameCMDTest() {
        add(platform::BeanAddition::as<vexar::TableSource>(std::make_shared<NoTables>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::VexarExpConfig>()));
        add(platform::BeanAddition::of(loginModel));
        add(platform::BeanAddition::of(selfModel));
        add(platform::BeanAddition::of(std::make_shared<vexar::PilotConfig>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::GuildConfig>()));
        add(platform::BeanAddition::of(guildModel));
        add(platform::BeanAddition::of(std::make_shared<vexar::PVPAwardConfig>()));
        add(platform::BeanAddition::of(arenaModel));
        add(platform::BeanAddition::of(honorShopModel));
        add(platform::BeanAddition::of(std::make_shared<vexar::MineConfig>()));
        add(platform::BeanAddition::of(mineModel));
        add(platform::BeanAddition::of(mailModel));
        add(platform::BeanAddition::of(lotteryModel));
        add(platform::BeanAddition::of(std::make_shared<vexar::BossConfig>()));
        add(platform::BeanAddition::of(bossWarModel));
        add(platform::BeanAddition::of(eggModel));
        addCampaign();
        add(platform::BeanAddition::of(std::make_shared<vexar::GuildWarMapConfig>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::GuildBattleConfig>()));
        add(platform::BeanAddition::of(guildWarModel));
        add(platform::BeanAddition::of(std::make_shared<vexar::PackModel>()));
        // PlatformModel gets a factory rather than a kit, and the kit it makes reports back to
        // this fixture through the captured this. The count goes up before whenLoggingOut runs, so
        // a test's callback sees its own logout counted.
        add(platform::BeanAddition::of(
            std::make_shared<vexar::PlatformModel>([this](const std::string&, vexar::PlatformModel&) {
                return std::make_unique<KitStandIn>([this] {
                    ++logouts;
                    if (whenLoggingOut) {
                        whenLoggingOut();
                    }
                });
            })));
        add(platform::BeanAddition::of(sounds));
        add(platform::BeanAddition::of(fightModel));
        add(platform::BeanAddition::command<QuitGameCMD>(EnumEventType::QUIT_GAME));
    }
    // Tests add this hook with lambdas that capture their local counters by reference. Those
    // locals are gone when the test body ends, so the hook has to leave the global list before
    // another run could call it.
    ~QuitGameCMDTest() override { vexar::NewLoginHooks::remove("test accumulator"); }

    // The campaign model with the (empty) stage table and the tables that table looks up.
    void addCampaign() {
        add(platform::BeanAddition::of(std::make_shared<vexar::ExAttrConfig>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::EquipConfig>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::ItemConfig>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::SkillConfig>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::AdvanceidConfig>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::AdvancePlanConfig>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::VexarConfig>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::CrispConfig>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::BattleConfig>()));
        add(platform::BeanAddition::of(std::make_shared<vexar::PilotConfig>()));
        add(platform::BeanAddition::of(shopConfig));
        add(platform::BeanAddition::of(battleModel));
        add(platform::BeanAddition::of(dailyBattleModel));
    }

    std::shared_ptr<CountedWindow> cached(const std::string& name) {
        auto window = std::make_shared<CountedWindow>(name);
        // Only the cache learns of the window here; it is on no layer until the test calls
        // addView. LoadingWnd, for one, is cached and never displayed.
        GlobalVar::g_Views[name] = window;
        return window;
    }

    // Pinging on with a receipt pending, as after a game-server login.
    void startPinging() {
        GlobalConfig::g_bForAudit = true; // keeps the local store out of it
        pingModel->startCSPing();
        GlobalConfig::g_bForAudit = false;
        // A pending receipt gives the reset something to remove: the tests take an empty arrPay as
        // the sign that the ping model was reset.
        pingModel->arrPay.push_back({"3_1001_1466000000000", "receipt"});
        pingModel->initServerTime(1000);
    }

    // The player as after a visit to the city, smelting and chatting.
    void playSome() {
        // The values are chosen to differ from those after a reset, so a check can't pass by
        // itself: bFirst goes from false back to true, lastChatTime from 1200 back to -1, and the
        // lists and the guild name from filled to empty.
        selfModel->bFirst = false;
        selfModel->vecSmeltSrc.push_back(std::make_shared<vexar::EquipVO>());
        selfModel->lstChatWorld.push(std::string("hello"));
        selfModel->lastChatTime = 1200;
        guildModel->userGuildVO = std::make_shared<vexar::UserGuildVO>();
        guildModel->selfGuildInfo()->strname = "Iron Wolves";
    }

    std::shared_ptr<vexar::SelfModel> selfModel = std::make_shared<vexar::SelfModel>();
    std::shared_ptr<vexar::ShopConfig> shopConfig = std::make_shared<vexar::ShopConfig>();
    std::shared_ptr<vexar::FightModel> fightModel = std::make_shared<vexar::FightModel>();
    std::shared_ptr<vexar::GuildModel> guildModel = std::make_shared<vexar::GuildModel>();
    std::shared_ptr<vexar::MailModel> mailModel = std::make_shared<vexar::MailModel>();
    std::shared_ptr<vexar::LotteryModel> lotteryModel = std::make_shared<vexar::LotteryModel>();
    std::shared_ptr<vexar::GuildWarModel> guildWarModel = std::make_shared<vexar::GuildWarModel>();
    std::shared_ptr<vexar::BossWarModel> bossWarModel = std::make_shared<vexar::BossWarModel>();
    std::shared_ptr<vexar::EggModel> eggModel = std::make_shared<vexar::EggModel>();
    std::shared_ptr<vexar::ArenaModel> arenaModel = std::make_shared<vexar::ArenaModel>();
    std::shared_ptr<vexar::HonorShopModel> honorShopModel = std::make_shared<vexar::HonorShopModel>();
    std::shared_ptr<vexar::MineModel> mineModel = std::make_shared<vexar::MineModel>();
    // Stands before battleModel because members are initialised in the order they are declared and
    // the battle model is constructed with this manager. The same holds for soundOutput before
    // sounds and wallClock before loginModel.
    vexar::TimerManager timers;
    std::shared_ptr<vexar::BattleModel> battleModel = std::make_shared<vexar::BattleModel>(timers);
    std::shared_ptr<vexar::DailyBattleModel> dailyBattleModel = std::make_shared<vexar::DailyBattleModel>();
    SoundStandIn soundOutput;
    std::shared_ptr<platform::SoundManager> sounds = std::make_shared<platform::SoundManager>(soundOutput);
    int logouts = 0;
    // The clock starts at 1000, before the second zone's opening time of 2000, so only zone 1 is
    // listed until a test moves the clock on.
    std::shared_ptr<platform::ManualWallClock> wallClock = std::make_shared<platform::ManualWallClock>(1000);
    std::shared_ptr<vexar::LoginModel> loginModel = std::make_shared<vexar::LoginModel>(wallClock);
    std::function<void()> whenLoggingOut;
    // Only the names listed here are recorded. An empty log therefore means that none of these
    // went out, not that nothing was dispatched at all.
    EventLog events{dispatcher(),
                    {EnumEventType::SHOW_ZONE.name(), EnumEventType::SHOW_ALERT.name(),
                     EnumEventType::CHECK_NOTIFY.name(), EnumEventType::REMOVE_WAIT.name(), "0"}};
};

// The state of a client in the middle of a game, and what quitting leaves of it.
TEST_F(QuitGameCMDTest, ResetsTheLoggedInClientToAFreshStartThenShowsTheZones) {
    GlobalVar::g_speedFactor = 2;
    playSome();
    startPinging();
    // The harness's arrow is put on the display by hand, so that the check for a null parent below
    // shows it was taken off.
    viewManager->layer(TQViewManager::UI_LAYER)->addChild(arrow);

    auto city = cached("CityWnd");
    auto guild = cached("GuildWnd");
    auto box = cached("MessageBox");
    auto wait = cached("WaitWnd");
    auto loading = cached("LoadingWnd");
    // A key with no window, as a cache entry stands after an earlier reset. The walk over the
    // cache has to pass over the null and leave the key, which is checked with contains further
    // down.
    GlobalVar::g_Views["MineWnd"] = nullptr;
    viewManager->addView(city, TQViewManager::UI_LAYER);
    viewManager->addView(guild, TQViewManager::UI_LAYER, {.modal = true});
    viewManager->addView(box, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
    viewManager->addView(wait, TQViewManager::MASK_LAYER);
    auto fightScene = std::make_shared<CountedWindow>("fight");
    viewManager->addView(fightScene, TQViewManager::SCENE_LAYER);
    // What the object is does not matter, only that the pointer is not null before the quit, since
    // the check is that the view manager lets go of it.
    viewManager->fightSwf = std::make_shared<int>(1);
    fightModel->enemyVO = std::make_shared<vexar::PlayerVO>();
    fightModel->fightResult = std::make_shared<vexar::FightResultVO>(1);
    fightModel->vecFight.resize(2);
    fightModel->currFight = 2;

    open(GlobalVar::g_idLS);
    open(GlobalVar::g_idCS);

    std::vector<std::string> unloaded;
    // The groups are loaded in another order than the one expected below: citygroup comes first
    // here and last there. The unload order found at the end can therefore only come from the
    // command, not from the order of loading.
    for (const char* name : {"citygroup", "logingroup", "fightgroup", "icongroup"}) {
        auto group = loadedGroup(name);
        ASSERT_EQ(group->status(), platform::LoaderStatus::Completed) << name;
        // The name is captured by value because the loop variable changes with each round; the
        // list is captured by reference so that the four groups write into the same one.
        group->onUnload().add([&unloaded, name] { unloaded.push_back(name); });
    }
    auto unrelated = loadedGroup("particlegroup");

    int accumulatorClears = 0;
    vexar::NewLoginHooks::add("test accumulator", [&] { ++accumulatorClears; });

    // The sounds stop once the windows are put away, before the connections close; the kit logs
    // out once everything else is reset, before the zone list is asked for.
    bool soundsStoppedInTurn = false;
    soundOutput.onStop = [&] {
        // The values are read at the moment the sounds stop, since after the dispatch both halves
        // would look different or prove nothing: the stack must already be empty while the login
        // connection is still open.
        soundsStoppedInTurn =
            viewManager->stackView().empty() && service->isConnectedSocket(GlobalVar::g_idLS);
    };
    bool loggedOutInTurn = false;
    whenLoggingOut = [&] {
        // At the kit's logout the four groups must be unloaded and the hook must have run once,
        // yet none of the watched events may have gone out. The empty log is what puts the logout
        // before SHOW_ZONE.
        loggedOutInTurn = unloaded.size() == 4 && accumulatorClears == 1 && events.entries().empty();
    };
    // Everything is reset by the time the zone list is asked for.
    bool resetBeforeZones = false;
    // Declared after the locals its listener captures by reference, so the connection is destroyed
    // before they are.
    platform::ScopedConnection zones{
        dispatcher().addEventListener(EnumEventType::SHOW_ZONE, [&](const auto&) {
            resetBeforeZones = !service->isConnectedSocket(GlobalVar::g_idCS) && accumulatorClears == 1 &&
                               GlobalVar::g_Views["GuildWnd"] == nullptr && unloaded.size() == 4 &&
                               logouts == 1;
        })};

    dispatcher().dispatch(EnumEventType::QUIT_GAME, true);

    // The speed was set to 2 above, so 1 is the reset value and not one that was there all along.
    EXPECT_EQ(GlobalVar::g_speedFactor, 1);
    EXPECT_TRUE(selfModel->bFirst) << "the next city visit opens as after a login";
    EXPECT_TRUE(selfModel->vecSmeltSrc.empty());
    EXPECT_EQ(selfModel->lstChatWorld.length(), 0);
    EXPECT_EQ(selfModel->lastChatTime, -1);
    EXPECT_EQ(guildModel->userGuildVO, nullptr) << "the next account starts outside any guild";
    EXPECT_TRUE(guildModel->selfGuildInfo()->strname.empty()) << "and sees nothing of this one's guild";
    EXPECT_TRUE(pingModel->arrPay.empty());
    EXPECT_EQ(arrow->parent(), nullptr);

    // Both layers: the stack hidden and kept in the user-interface layer, then every window
    // disposed from the cache; the scene released.
    EXPECT_TRUE(viewManager->stackView().empty());
    // Two of the windows were added as modal. With the stack empty nothing is left to dim for, and
    // a dim layer still showing would lie over the zone list.
    EXPECT_FALSE(viewManager->dimLayer()->visible());
    for (const int layer : {TQViewManager::UI_LAYER, TQViewManager::SCENE_LAYER}) {
        // The stack is put away by hiding, so this checks that only the windows and not the layers
        // themselves end up hidden or closed to touch. A layer left that way would take the
        // windows of the next login with it.
        EXPECT_TRUE(viewManager->layer(layer)->visible()) << layer;
        EXPECT_TRUE(viewManager->layer(layer)->touchable()) << layer;
    }
    EXPECT_EQ(viewManager->layer(TQViewManager::SCENE_LAYER)->numChildren(), 0u);
    // Exactly one disposal: 0 would mean the scene was only taken off its layer, 2 that two steps
    // of the reset both released it.
    EXPECT_EQ(fightScene->disposals, 1);
    EXPECT_EQ(viewManager->fightSwf, nullptr);
    EXPECT_EQ(fightModel->enemyVO, nullptr) << "nothing of the last fight stays";
    EXPECT_EQ(fightModel->fightResult, nullptr);
    EXPECT_TRUE(fightModel->vecFight.empty());
    EXPECT_EQ(fightModel->currFight, 0);

    // Both connections closed by the client, which raises no closing event and so no alert.
    EXPECT_FALSE(service->isConnectedSocket(GlobalVar::g_idLS));
    EXPECT_FALSE(service->isConnectedSocket(GlobalVar::g_idCS));
    EXPECT_EQ(login->closeCalls(), 1);
    EXPECT_EQ(game->closeCalls(), 1);

    // The cache keeps its keys; only the wait and loading windows survive, untouched.
    for (const auto& window : {city, guild, box}) {
        // The at call throws when the key is missing, where the subscript operator would add a
        // null entry. The line thus checks both that the window was dropped and that its key was
        // kept.
        EXPECT_EQ(GlobalVar::g_Views.at(window->name()), nullptr) << window->name();
        EXPECT_EQ(window->disposals, 1) << window->name();
        EXPECT_EQ(window->parent(), nullptr) << window->name();
    }
    EXPECT_TRUE(GlobalVar::g_Views.contains("MineWnd"));
    EXPECT_EQ(GlobalVar::g_Views.at("WaitWnd"), wait);
    EXPECT_EQ(GlobalVar::g_Views.at("LoadingWnd"), loading);
    // Neither count can go below 0, so a sum of 0 says that neither window was disposed.
    EXPECT_EQ(wait->disposals + loading->disposals, 0);
    // The wait window was shown on the mask layer, not in the user-interface layer whose stack is
    // put away, and it must still be on display there.
    EXPECT_EQ(wait->parent(), viewManager->layer(TQViewManager::MASK_LAYER).get());

    // The feature groups in their order, the icons disposed; other groups stay loaded.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"logingroup", "icongroup", "fightgroup", "citygroup"}));
    // Unloading takes the group from Completed back to Ready and leaves it registered, unlike the
    // icon group on the next line, which can no longer be found at all.
    EXPECT_EQ(loaders->group("logingroup")->status(), platform::LoaderStatus::Ready);
    EXPECT_EQ(loaders->group("icongroup"), nullptr) << "a disposed group leaves the queue";
    EXPECT_EQ(unrelated->status(), platform::LoaderStatus::Completed);

    EXPECT_EQ(accumulatorClears, 1);
    EXPECT_EQ(soundOutput.stops, 1);
    EXPECT_TRUE(soundsStoppedInTurn);
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(loggedOutInTurn);
    // Comparing the whole list also shows what did not happen: SHOW_ALERT is among the recorded
    // types, so an alert raised by closing the connections would turn up here.
    ASSERT_EQ(events.types(), (std::vector<std::string>{EnumEventType::SHOW_ZONE.name()}));
    EXPECT_TRUE(resetBeforeZones);

    // Pinging is off: however long the game runs on, no ping and no alert about the closed socket.
    events.clear();
    juggler.advanceTime(25);
    juggler.advanceTime(25);
    EXPECT_TRUE(events.entries().empty());
}

// The login and character-creation windows are made anew at each login and held by no cache:
// kept hidden like the cached ones, one more would stay on the layer with every round.
TEST_F(QuitGameCMDTest, AWindowThatNoCacheHoldsIsDisposedRatherThanKeptHidden) {
    // Made directly and not through cached, so g_Views has no entry for this window or the login
    // window. That missing entry is the one difference from the wait window that the test relies
    // on.
    auto creationWindow = std::make_shared<CountedWindow>("RegCharWnd");
    auto loginWindow = std::make_shared<CountedWindow>("LoginWnd");
    auto wait = cached("WaitWnd");
    // Here the wait window goes on the user-interface layer, not on the mask layer as in the test
    // before, so that it is put away together with the two uncached windows and the outcomes can
    // be compared.
    viewManager->addView(wait, TQViewManager::UI_LAYER);
    viewManager->addView(loginWindow, TQViewManager::UI_LAYER, {.modal = true});
    viewManager->addView(creationWindow, TQViewManager::UI_LAYER, {.modal = true});

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    for (const auto& window : {creationWindow, loginWindow}) {
        EXPECT_EQ(window->disposals, 1) << window->name();
        EXPECT_EQ(window->parent(), nullptr) << window->name();
    }
    EXPECT_EQ(wait->disposals, 0);
    EXPECT_EQ(wait->parent(), viewManager->layer(TQViewManager::UI_LAYER).get()) << "kept hidden for reuse";
    // Three windows went onto the layer and two were disposed, which leaves the wait window as the
    // single child. A count of 3 would mean that the uncached ones were merely hidden.
    EXPECT_EQ(viewManager->layer(TQViewManager::UI_LAYER)->numChildren(), 1u);
}

// A cached window whose leaving forgets cache entries (its own, and any others named), as the
// bag's and the exchange's mediators forget theirs when their window is taken off the display.
struct ForgetfulWindow : CountedWindow {
    ForgetfulWindow(std::string name, std::vector<std::string> others)
        : CountedWindow(std::move(name)), others(std::move(others)) {}
    void dispose() override {
        // This drops the cache's reference to the very window whose dispose is running, so
        // something else must keep it alive until the function ends. In the test below the locals
        // do that, and they also let the counts be read afterwards.
        GlobalVar::g_Views.erase(name());
        for (const auto& other : others) {
            GlobalVar::g_Views.erase(other);
        }
        CountedWindow::dispose();
    }
    std::vector<std::string> others;
};

TEST_F(QuitGameCMDTest, CachedWindowsThatForgetEntriesWhileDisposedLeaveTheRestOfTheWalkWhole) {
    const auto forgetting = [this](const std::string& name, std::vector<std::string> others) {
        auto window = std::make_shared<ForgetfulWindow>(name, std::move(others));
        GlobalVar::g_Views[name] = window;
        viewManager->addView(window, TQViewManager::UI_LAYER);
        return window;
    };
    // Disposing AWnd erases both its own entry and that of BWnd. A walk over the cache that kept
    // an iterator to either one, or had already saved BWnd as its next stop, would go on from an
    // erased element.
    const auto first = forgetting("AWnd", {"BWnd"});
    const auto second = forgetting("BWnd", {});
    const auto bag = forgetting("PackWnd", {});
    // An ordinary window among the forgetful ones: it shows that the walk goes on to the other
    // entries after some have vanished under it, and that a window which forgets nothing still
    // keeps its key with a null value.
    const auto between = cached("MineWnd");
    const auto wait = cached("WaitWnd");

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    EXPECT_EQ(first->disposals, 1);
    EXPECT_EQ(bag->disposals, 1);
    EXPECT_EQ(between->disposals, 1);
    // The forgotten keys must stay away. Writing null through g_Views[name] after the disposal
    // would bring them back as empty entries, and this check would catch it.
    for (const char* forgotten : {"AWnd", "BWnd", "PackWnd"}) {
        EXPECT_FALSE(GlobalVar::g_Views.contains(forgotten)) << forgotten;
    }
    EXPECT_EQ(GlobalVar::g_Views.at("MineWnd"), nullptr);
    EXPECT_EQ(GlobalVar::g_Views.at("WaitWnd"), wait);
}

// What one login set reaches the next only where it belongs to the running client: the fight
// speed and the guild-war waits start again, the edition's settings and the client's state stay.
TEST_F(QuitGameCMDTest, NothingOfTheAccountsCampaignStays) {
    // One stage is used in two places, as the active battle and in the automatic fights, so the
    // reset has to let go of it in both; the elite list gets a stage of its own.
    auto stage = std::make_shared<vexar::BattleVO>();
    stage->type = vexar::BattleModel::TYPE_NORMAL;
    battleModel->activeBattle(stage);
    battleModel->dictBattleInfo[vexar::BattleModel::TYPE_ELITE].push_back(
        std::make_shared<vexar::BattleVO>());
    battleModel->vecLastBattleIndex = {4, 1, 0};
    battleModel->lastAttackBattleID = 305;
    battleModel->autoFightVec.push_back(stage);
    // The auto copies the returned list, so families[0] is still the entry from before the quit
    // when it is compared with the one built afterwards.
    const auto families = battleModel->getBattleFamily();
    battleModel->climbFloorData = std::make_shared<vexar::ClimbFloorDataVO>();
    // The timer goes into the fixture's manager, the same one the battle model was constructed
    // with, so the model's reset can reach it. Afterwards check answers -1 for it.
    timers.registerTimer(vexar::BattleModel::AUTO_CLIMB_TIMER, 2, 10, [](const auto&) {});

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    // Only the lists have to be empty: a type may keep its key, and the loop also passes when no
    // key is left.
    for (const auto& [type, stages] : battleModel->dictBattleInfo) {
        EXPECT_TRUE(stages.empty()) << "type " << type;
    }
    EXPECT_EQ(battleModel->vecLastBattleIndex, (std::array<std::int32_t, 3>{0, 0, 0}));
    // The reset value is 1 and not 0, and the tests below that set 305 wait for this 1 to tell
    // that the campaign was reset.
    EXPECT_EQ(battleModel->lastAttackBattleID, 1);
    EXPECT_FALSE(battleModel->bActive);
    EXPECT_EQ(battleModel->newBattle, nullptr);
    EXPECT_TRUE(battleModel->autoFightVec.empty());
    EXPECT_EQ(battleModel->climbFloorData, nullptr);
    EXPECT_EQ(timers.check(vexar::BattleModel::AUTO_CLIMB_TIMER), -1);
    EXPECT_NE(battleModel->getBattleFamily()[0], families[0]) << "the families are built anew";
}

TEST_F(QuitGameCMDTest, TheAccountsDailyBattleCountersAreForgotten) {
    dailyBattleModel->dailyBattleData[0] = std::make_shared<vexar::DailyBattleDataVO>();
    dailyBattleModel->dailyBattleData[1] = std::make_shared<vexar::DailyBattleDataVO>();

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    EXPECT_EQ(dailyBattleModel->dailyBattleData[0], nullptr);
    EXPECT_EQ(dailyBattleModel->dailyBattleData[1], nullptr);
}

TEST_F(QuitGameCMDTest, TheAccountsMailIsForgotten) {
    auto title = std::make_shared<vexar::TitleVO>();
    // The mail list is not filled by hand: with a title that carries a salary, getAllMail makes
    // one mail. The assert after it matters, since with an empty list the final check would pass
    // without the reset doing anything.
    title->salary = 100;
    selfModel->playerVO->title = title;
    mailModel->getAllMail();
    ASSERT_EQ(mailModel->lstMail->length(), 1);

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    EXPECT_EQ(mailModel->lstMail->length(), 0);
}

TEST_F(QuitGameCMDTest, TheAccountsLotteryRecordIsForgotten) {
    lotteryModel->lotteryvo.nremaincount = 4;
    lotteryModel->lotteryvo.nfirsthellobonus = 2;

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    EXPECT_EQ(lotteryModel->lotteryvo.nremaincount, 0);
    EXPECT_EQ(lotteryModel->lotteryvo.nfirsthellobonus, 0);
}

TEST_F(QuitGameCMDTest, TheAccountsGuildWarIsForgotten) {
    // Keeps the earlier pointer for comparison. The test asks for a new record object, so emptying
    // the old one in place would not be enough even if every field below were right.
    const auto old = guildWarModel->guildWarVO;
    old->vecGuildWarRec = std::make_shared<vexar::GuildWarVO::RecList>();
    old->roomData->warStartTime = 5000;
    old->vecWarLog.push_back("[09:05]line");
    old->pioneers = {1, 2, 3};

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    ASSERT_NE(guildWarModel->guildWarVO, old) << "a fresh record";
    EXPECT_EQ(guildWarModel->guildWarVO->vecGuildWarRec, nullptr);
    // The start time is an optional, and after the reset it has no value at all, which is
    // different from a start time of 0.
    EXPECT_FALSE(guildWarModel->guildWarVO->roomData->warStartTime.has_value());
    EXPECT_TRUE(guildWarModel->guildWarVO->vecWarLog.empty());
    // The pioneers go back to three places filled with 0 and not to an empty list, so code that
    // reads a place by index finds the same length before and after.
    EXPECT_EQ(guildWarModel->guildWarVO->pioneers, (std::vector<vexar::PlayerId>{0, 0, 0}));
}

TEST_F(QuitGameCMDTest, TheAccountsWorldBossRecordAndKillAwardAreForgotten) {
    const auto old = bossWarModel->bossWarVO;
    // A hurt of 1860 and a killer's name mark the old record. The kill award is a field of the
    // model and not of the record, so replacing the record alone would leave it behind.
    old->hurt = 1860;
    old->killerName = "Ann";
    bossWarModel->killAward = std::make_shared<vexar::GiftGroupVO>();

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    ASSERT_NE(bossWarModel->bossWarVO, old) << "a fresh record";
    EXPECT_EQ(bossWarModel->bossWarVO->hurt, 0);
    EXPECT_TRUE(bossWarModel->bossWarVO->killerName.empty());
    EXPECT_FALSE(bossWarModel->killAward);
}

TEST_F(QuitGameCMDTest, TheAccountsEggsAndRewardBoardAreForgotten) {
    eggModel->dictEgg[3] = {3, 100, 2};
    eggModel->arrBingo = std::vector<vexar::EggModel::BingoUser>{{7, "Valkyrie", 2500, 0}};

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    EXPECT_TRUE(eggModel->dictEgg.empty()) << "the next account sees no free egg of this one";
    // The board is an optional as well, and the reset must leave it without a value. An empty
    // vector would still count as a board that is there.
    EXPECT_FALSE(eggModel->arrBingo.has_value());
}

TEST_F(QuitGameCMDTest, TheAccountsHonourShopCountsAreForgotten) {
    auto record = std::make_shared<vexar::HonorShopBaseVO>();
    record->id = 4;
    honorShopModel->init({record});
    honorShopModel->data[0]->buycount = 3;

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    EXPECT_TRUE(honorShopModel->data.empty());
    // The same record object goes in a second time, after its entry had counted 3 purchases. A
    // count of 0 on the new entry shows that the purchases were kept in the entry, which the reset
    // dropped, and not in the record.
    honorShopModel->init({record});
    ASSERT_EQ(honorShopModel->data.size(), 1u) << "the next login's first list makes the entries anew";
    EXPECT_EQ(honorShopModel->data[0]->buycount, 0);
}

TEST_F(QuitGameCMDTest, TheAccountsMinesCountersEventsAndLastRobbedMineAreForgotten) {
    auto mine = std::make_shared<vexar::MineVO>();
    mine->dbID = 7;
    mineModel->vecMine[0] = vexar::MineModel::MineList{mine};
    mineModel->userMineInfo = std::make_shared<vexar::MineBattleInfo>();
    mineModel->resetEvents();
    mineModel->lstMineEvent->push(1);
    // The list is remembered to show that the reset empties this very object. Code that holds on
    // to the list goes on seeing the model's current log; with a new object it would keep the old
    // account's entries.
    const auto log = mineModel->lstMineEvent;
    mineModel->currRobMine = 7;

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    EXPECT_EQ(mineModel->getMineByDBID(7), nullptr);
    EXPECT_EQ(mineModel->mines(1), nullptr) << "the next opening asks for the list again";
    EXPECT_EQ(mineModel->userMineInfo, nullptr);
    EXPECT_EQ(mineModel->lstMineEvent, log) << "the log object stays, empty";
    EXPECT_EQ(log->length(), 0);
    EXPECT_EQ(mineModel->currRobMine, 0u) << "the next account's map opens on its first page";
}

TEST_F(QuitGameCMDTest, TheAccountsGiftListsAndTheProductBeingPaidAreForgotten) {
    selfModel->arrGift = {1, 121};
    selfModel->arrAwardedGift = {1};
    // The fixture keeps no member for the platform model, since it is made while being registered,
    // so the test gets at it through the container both before and after the quit.
    container->find<vexar::PlatformModel>()->currItem = std::make_shared<vexar::ChargeVO>();

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    EXPECT_TRUE(selfModel->arrGift.empty());
    EXPECT_TRUE(selfModel->arrAwardedGift.empty()) << "the next account's first-charge panel shows until its lists say";
    EXPECT_EQ(container->find<vexar::PlatformModel>()->currItem, nullptr);
}

TEST_F(QuitGameCMDTest, TheNextLoginStartsWithTheLoginsStateAfreshWhileTheSettingsStay) {
    // Two kinds of value are set, all away from their usual state. The speed and the two guild-war
    // times must return to 1, 20 and 15 from 2, 7 and -1, while the language, sound, season,
    // numeral and server time must come through as set here.
    GlobalVar::g_speedFactor = 2;
    GlobalVar::g_guildWar_relive_time = 7;
    GlobalVar::g_guildWar_action_time = -1;
    GlobalConfig::g_language = "de";
    GlobalConfig::g_bSound = false;
    GlobalVar::g_bSummer = true;
    GlobalVar::g_chineseNum[0] = "1";
    // The time is set through the ping model and read back from g_ServerTime. The quit resets that
    // model's receipts and pinging, but this part of it has to survive.
    pingModel->serverTime(5000);

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    EXPECT_EQ(GlobalVar::g_speedFactor, 1);
    EXPECT_EQ(GlobalVar::g_guildWar_relive_time, 20);
    EXPECT_EQ(GlobalVar::g_guildWar_action_time, 15);
    EXPECT_EQ(GlobalConfig::g_language, "de");
    EXPECT_FALSE(GlobalConfig::g_bSound);
    EXPECT_TRUE(GlobalVar::g_bSummer) << "the server list is the client's";
    EXPECT_EQ(GlobalVar::g_chineseNum[0], "1");
    EXPECT_EQ(GlobalVar::g_ServerTime, 5000) << "the ping model's clock runs on";
}

// The account is forgotten turn by turn, in the order the models stand in the reset, and all of it
// while its windows are still up: each mark says whether one more part is forgotten.
TEST_F(QuitGameCMDTest, TheAccountIsForgottenPartByPartInItsOrderBeforeTheWindowsGo) {
    using Turn = vexar::NewLoginHooks::Turn;
    playSome();
    startPinging();
    battleModel->lastAttackBattleID = 305;
    auto title = std::make_shared<vexar::TitleVO>();
    title->salary = 100;
    selfModel->playerVO->title = title;
    mailModel->getAllMail();
    lotteryModel->lotteryvo.nremaincount = 4;
    mineModel->userMineInfo = std::make_shared<vexar::MineBattleInfo>();
    // The boss and guild-war records are replaced by the reset, not emptied, so their old pointers
    // are kept and the predicates below ask whether the model now points elsewhere.
    const auto boss = bossWarModel->bossWarVO;
    const auto war = guildWarModel->guildWarVO;
    int accumulatorClears = 0;
    vexar::NewLoginHooks::add("test accumulator", [&] { ++accumulatorClears; });
    auto guild = cached("GuildWnd");
    // A window on display gives the stack something to hold. Had the windows gone before the last
    // turn, a mark would end in " windows gone", and none of the expected lines does.
    viewManager->addView(guild, TQViewManager::UI_LAYER);

    // The predicates stand in the same order as the turns further down, so the digit at a place
    // belongs to the turn at that place. Each must be false before the quit, which the setup above
    // sees to; otherwise its digit would be 1 from the first mark on.
    const std::vector<std::function<bool()>> forgotten{
        [&] { return selfModel->bFirst; },
        [&] { return battleModel->lastAttackBattleID == 1; },
        [&] { return guildModel->userGuildVO == nullptr; },
        [&] { return bossWarModel->bossWarVO != boss; },
        [&] { return mineModel->userMineInfo == nullptr; },
        [&] { return pingModel->arrPay.empty(); },
        [&] { return selfModel->lastChatTime == -1; },
        [&] { return mailModel->lstMail->length() == 0; },
        [&] { return guildWarModel->guildWarVO != war; },
        [&] { return lotteryModel->lotteryvo.nremaincount == 0; },
        [&] { return accumulatorClears == 1; },
    };
    std::vector<std::string> marks;
    const auto mark = [&] {
        std::string line;
        for (const auto& isForgotten : forgotten) {
            line += isForgotten() ? '1' : '0';
        }
        marks.push_back(line + (viewManager->stackView().empty() ? " windows gone" : ""));
    };
    // Each marks last in its turn, after the fixture's models.
    struct Observer {
        Observer(Turn turn, std::function<void()> mark)
            : held(vexar::NewLoginHooks::hold(turn, "observer", mark)) {}
        vexar::NewLoginHooks::Held held;
    };
    // A list builds each observer in place and never moves it, so Observer needs no copy or move
    // of its own. It is declared after everything that mark refers to, so the observers are
    // destroyed before those locals are.
    std::list<Observer> observers;
    for (const Turn turn :
         {Turn::Player, Turn::Campaign, Turn::Guild, Turn::WorldBoss, Turn::Mines, Turn::Ping, Turn::Chat,
          Turn::Mail, Turn::GuildWar, Turn::Account, Turn::Received}) {
        observers.emplace_back(turn, mark);
    }

    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    // One more 1 per turn, from left to right. At Mines, the fifth turn, the first five parts are
    // gone and the line reads 11111000000. A part reset too early would show a 1 ahead of its
    // turn, and one reset too late a 0 within it.
    EXPECT_EQ(marks, (std::vector<std::string>{"10000000000", "11000000000", "11100000000", "11110000000",
                                               "11111000000", "11111100000", "11111110000", "11111111000",
                                               "11111111100", "11111111110", "11111111111"}));
}

// A model declares what it forgets where it lives; quitting and each test's fresh session run the
// same list, so neither leaves anything of the account behind.
TEST_F(QuitGameCMDTest, QuittingAndTheFreshSessionBothForgetWhatTheModelsDeclare) {
    // Both ways of resetting are wrapped in the same kind of call, so the loop puts one setup and
    // one set of checks to each and the name tells a failure in one from a failure in the other.
    const std::pair<const char*, std::function<void()>> resets[] = {
        {"quitting", [this] { dispatcher().dispatch(EnumEventType::QUIT_GAME, false); }},
        {"fresh session", [] { testsupport::startFreshSession(); }},
    };
    for (const auto& [name, reset] : resets) {
        // This model is in no container and is handed to neither reset, so they can clear it only
        // through what TaskModel itself sets up. It is made anew in each round, as are the counter
        // and the hook.
        vexar::TaskModel tasks;
        auto task = std::make_shared<vexar::TaskVO>();
        task->id = 5;
        tasks.init({task});
        // Filled again in every round, because the first reset has already emptied it all and the
        // second would otherwise have nothing to forget.
        playSome();
        battleModel->lastAttackBattleID = 305;
        GlobalVar::g_speedFactor = 2;
        int accumulatorClears = 0;
        vexar::NewLoginHooks::add("test accumulator", [&] { ++accumulatorClears; });

        reset();

        EXPECT_EQ(tasks.getCurrentTask(), nullptr) << name;
        EXPECT_TRUE(selfModel->bFirst) << name;
        EXPECT_EQ(selfModel->lastChatTime, -1) << name;
        EXPECT_EQ(guildModel->userGuildVO, nullptr) << name;
        EXPECT_EQ(battleModel->lastAttackBattleID, 1) << name;
        EXPECT_EQ(GlobalVar::g_speedFactor, 1) << name;
        EXPECT_EQ(accumulatorClears, 1) << name;
        // Taken off within the round, since the hook refers to this round's counter, which ends
        // with the loop body.
        vexar::NewLoginHooks::remove("test accumulator");
    }
}

// Only the data true logs out of the kit.
TEST_F(QuitGameCMDTest, TheZoneListWaitsForTheKitsOwnLogoutNoticeWhereTheKitSendsOne) {
    // The first two fields are the input, the platform's name and the event's data; the other two
    // are the expected outcome.
    struct Case {
        const char* platform;
        bool platformLogout;
        bool showsZones;
        bool logsOut;
    };
    // The last column follows the data alone, while showsZones depends on both. With lj and true
    // the kit logs out once and no zone event follows from the command; with lj and false there is
    // no logout to wait for and the zones are shown at once. On and_eur they are shown either way.
    const Case cases[] = {
        {"and_eur", true, true, true}, {"and_eur", false, true, false}, {"lj", true, false, true},
        {"lj", false, true, false},    {"ljios", true, false, true},    {"tbp", true, false, true},
        {"tbp", false, true, false},
    };
    for (const auto& c : cases) {
        GlobalConfig::g_Platform = c.platform;
        // The log and the counter are cleared for each case, or the results would add up from one
        // to the next.
        events.clear();
        logouts = 0;
        dispatcher().dispatch(EnumEventType::QUIT_GAME, c.platformLogout);
        const std::size_t expected = c.showsZones ? 1 : 0;
        EXPECT_EQ(events.entries().size(), expected) << c.platform << " " << c.platformLogout;
        EXPECT_EQ(logouts, c.logsOut ? 1 : 0) << c.platform << " " << c.platformLogout;
    }
}

// After a lost connection the sockets are down already, cache entries are empty and groups may
// never have been loaded: the reset skips what is not there and still ends at the zone list.
TEST_F(QuitGameCMDTest, AZoneThatOpenedMeanwhileIsListedAfterTheReset) {
    ASSERT_EQ(loginModel->zones.size(), 1u);
    // Moving the clock to exactly 2000 is enough: a zone counts as open from its opening time on,
    // not only after it. The quit has to work out the list anew, since setting the clock alone is
    // not what the test expects to change it.
    wallClock->set(2000);
    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
    ASSERT_EQ(loginModel->zones.size(), 2u);
    // The zone that has just opened comes first, ahead of zone 1, although it stands second in the
    // server list.
    EXPECT_EQ(loginModel->zones.front()->id, 2);
}

TEST_F(QuitGameCMDTest, ASecondResetOrOneAfterALostConnectionSkipsWhatIsGone) {
    // The sockets are never opened in this test and the cache entry is null from the start, so the
    // first quit already meets missing things; the second comes upon whatever the first has left.
    GlobalVar::g_Views["GuildWnd"] = nullptr;
    testsupport::LogCapture log;

    dispatcher().dispatch(EnumEventType::QUIT_GAME, true);
    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);

    // With no connection open, close must not be called on either socket. The sum covers both, as
    // the counts can't be negative.
    EXPECT_EQ(login->closeCalls() + game->closeCalls(), 0);
    EXPECT_EQ(events.types(),
              (std::vector<std::string>{EnumEventType::SHOW_ZONE.name(), EnumEventType::SHOW_ZONE.name()}));
    // What is missing has to be passed over quietly: a reset that reached the zone list but logged
    // an error on the way would fail here.
    EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);
    EXPECT_TRUE(viewManager->layer(TQViewManager::UI_LAYER)->visible());
}

} // namespace
