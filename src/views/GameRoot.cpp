/*
 * Takes the client from the loading screen to a running container. The constructor sets up the
 * global dispatcher and the context events; start() either stops at the update notice or loads the
 * common group, to which the further groups and the wait picture are appended. Each loaded file
 * goes into the engine's assets as it arrives, and when the group completes, onCommonLoaded() sets
 * up fonts, windows and sounds and then starts the container. Afterwards the root only reacts to a
 * lost graphics context, by showing the wait picture on the native layer until the textures are
 * back.
 */
#include "views/GameRoot.h"

#include "configs/LoaderQueueTableSource.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "global/ILauncher.h"
#include "platform/app/Application.h"
#include "platform/container/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/layout/ComponentRegistry.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/loader/AtlasLoader.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/KitComponents.h"
#include "tqfw/util/ClassDefinition.h"
#include "tqfw/util/Cookie.h"
#include "tqfw/util/LoaderHelper.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/MySwf.h"
#include "uis/guide/GuideWnd.h"
#include "views/TQViewManager.h"
#include "views/ViewAnnouncer.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace vexar {
namespace {

constexpr const char* FONT_LIBRARY = "font";
constexpr const char* CHINESE_FONT_LIBRARY = "font2";
constexpr const char* GUIDE_LAYOUT = "guidelayout";
constexpr double GUIDE_FRAME_RATE = 30;
constexpr const char* DIM_PICTURE = "s9_wait_bg";
constexpr const char* ARROW = "mc_arrow";
constexpr double ROOT_ALPHA = 0.99999;

constexpr double NOTICE_WIDTH = 500;
constexpr double NOTICE_HEIGHT = 200;
constexpr double NOTICE_FONT_SIZE = 30;
constexpr std::uint32_t NOTICE_COLOUR = 0xFF0000;
constexpr std::uint32_t NOTICE_BACKGROUND = 0x000000;
constexpr double NOTICE_DELAY_MS = 1000;

// May be null; every use tests it, and start-up then runs without a loading screen.
ILauncher* launcher() {
    return GlobalConfig::g_Loader;
}

// Without a launcher the path is used as it stands, and resourceSize() counts each file as 1.
std::string resourceUrl(const std::string& path) {
    return launcher() ? launcher()->getUrl(path) : path;
}

std::int32_t resourceSize(const std::string& path) {
    return launcher() ? launcher()->getSize(path) : 1;
}

// A bean for a service the host owns and keeps for longer than the container.
template <typename T> std::shared_ptr<T> hostOwned(T& service) {
    // The aliasing constructor with an empty owner: the pointer is usable but counts no references
    // and deletes nothing, so dropping the bean leaves the service alone. A weak_ptr made from it
    // would count as expired.
    return std::shared_ptr<T>(std::shared_ptr<T>(), &service);
}

bool isChineseEdition(const std::string& language) {
    return language == "cn_s" || language == "cn_t";
}

// The stored switch is on exactly when its data reads as the text "1".
bool soundSwitchOn(const nlohmann::json& record) {
    // A record that is no object, or has no "data", reads as off. The text "1" and the number 1
    // read as on; the boolean true is neither text nor number and reads as off.
    const auto data = record.is_object() ? record.find("data") : record.end();
    if (data == record.end()) {
        return false;
    }
    if (data->is_string()) {
        return data->get<std::string>() == "1";
    }
    return data->is_number() && platform::num::toString(data->get<double>()) == "1";
}

} // namespace

// Loaded together with the common group, so the container starts only after they have finished. A
// name the configuration lacks is logged and left out.
const std::array<const char*, 5>& GameRoot::appendedGroups() {
    static const std::array<const char*, 5> groups = {"particlegroup", "guidegroup", "citygroup",
                                                      "gnakugroup", "transcriptgroup"};
    return groups;
}

const std::array<const char*, 18>& GameRoot::viewGroupNames() {
    static const std::array<const char*, 18> names = {
        "views",      "views.fight",   "uis",           "uis.rurud", "uis.formation", "uis.pilot",
        "uis.equip",  "uis.guild",     "uis.equipFirm", "uis.task",  "uis.egg",       "uis.activity",
        "uis.hangar", "uis.evolution", "uis.city",      "uis.mine",  "uis.pack",      "uis.exchange",
    };
    return names;
}

// Built anew on each call: the fixed names first, then whatever the start-up chain registers in
// them. An empty registerViews leaves the groups with their names alone.
platform::ViewGroups GameRoot::viewGroups() const {
    platform::ViewGroups groups(std::vector<std::string>(viewGroupNames().begin(), viewGroupNames().end()));
    if (m_chain.registerViews) {
        m_chain.registerViews(groups);
    }
    return groups;
}

// "en", "de" and "es" share one picture; "cn_s" and any unknown language fall through to the last
// path.
std::string GameRoot::waitPicturePath(std::string_view language) {
    if (language == "cn_t") {
        return "res/ui_t/common/wait.swf";
    }
    if (language == "en" || language == "de" || language == "es") {
        return "res/ui_en/common/wait.swf";
    }
    return "res/ui/common/wait.swf";
}

GameRoot::GameRoot(const ClientEnvironment& environment, platform::DisplayEngine& engine, StartUpChain chain)
    : m_environment(environment), m_engine(engine), m_chain(std::move(chain)) {
    // Created before anything listens on it, and handed to the engine only after both listeners
    // are in place, so no context event can come before them.
    GlobalVar::g_Dispather = std::make_shared<platform::EventDispatcher>();
    m_connections += GlobalVar::g_Dispather->addEventListener(
        platform::DisplayEngine::LOST_CONTEXT, [this](const platform::Event&) { onContextLost(); });
    m_connections += GlobalVar::g_Dispather->addEventListener(
        platform::DisplayEngine::TEXTURES_RESTORED, [this](const platform::Event&) { onTexturesRestored(); });
    m_engine.setContextEvents(GlobalVar::g_Dispather);
    // Not 1, so that the engine never takes the root for opaque.
    setAlpha(ROOT_ALPHA);
    if (launcher()) {
        launcher()->setLoadingState(LOADING_STATE);
    }
}

// The pending timeout captures this root, so it must not outlive it, even when dispose() was never
// called. dispose() sets the id to 0, so the same timeout is not cleared twice.
GameRoot::~GameRoot() {
    if (m_updateTimeout != 0) {
        m_environment.application.clearTimeout(m_updateTimeout);
    }
}

// When an update is needed nothing is loaded and no container is built; the notice is all the
// player gets.
void GameRoot::start() {
    if (needsUpdate()) {
        showUpdateNotice();
        return;
    }
    loadCommonGroup();
}

// The listeners go first because their callbacks use this root. The announcer was built on the
// container and so is released before it, and the display tree goes last.
void GameRoot::dispose() {
    m_groupConnections.disconnectAll();
    m_connections.disconnectAll();
    if (m_updateTimeout != 0) {
        m_environment.application.clearTimeout(std::exchange(m_updateTimeout, 0));
    }
    m_announcer.reset();
    m_container.reset();
    Sprite::dispose();
}

// Only one platform's edition is held back, and only when it carries no client version code.
bool GameRoot::needsUpdate() const {
    return GlobalConfig::g_Platform == "baidu" && GlobalConfig::CLIENTVERCODE.empty();
}

// On a mobile device the runtime reports the size; elsewhere the host's window size counts.
platform::ScreenSize GameRoot::screenSize() const {
    return GlobalVar::g_bMobile ? m_environment.runtime.screenSize() : m_environment.windowSize;
}

void GameRoot::showUpdateNotice() {
    const auto& settings = m_environment.settings;
    const std::string text = "游戏需要更新，如果没有自动打开浏览器下载更新，请手动打开浏览器输入 " +
                             settings.baiduShortUrl + " 下载更新。";
    m_updateNotice = std::make_shared<platform::Sprite>();
    m_updateNotice->addChild(
        std::make_shared<platform::Quad>(NOTICE_WIDTH, NOTICE_HEIGHT, NOTICE_BACKGROUND));
    m_updateNotice->addChild(std::make_shared<platform::TextField>(NOTICE_WIDTH, NOTICE_HEIGHT, text, "Arial",
                                                                   NOTICE_FONT_SIZE, NOTICE_COLOUR));
    const auto screen = m_environment.runtime.screenSize();
    // Centred: on a screen of 960 by 640 the notice lies at (230, 220).
    m_updateNotice->setPosition((screen.width - NOTICE_WIDTH) / 2, (screen.height - NOTICE_HEIGHT) / 2);
    m_engine.nativeLayer().addChild(m_updateNotice);
    // The id is reset when the timeout fires, so that dispose() and the destructor clear only one
    // that is still pending.
    m_updateTimeout = m_environment.application.setTimeout(NOTICE_DELAY_MS, [this] {
        m_updateTimeout = 0;
        m_environment.runtime.openUrl(m_environment.settings.baiduDownloadUrl);
    });
}

// load() comes last, so that the listeners, the appended groups and the wait picture are all in
// place when the first file arrives. The connections are kept apart from m_connections because
// onCommonLoaded() cuts them while the context listeners must stay.
void GameRoot::loadCommonGroup() {
    const auto group = commonGroup();
    // A file that fails is skipped, whatever the configuration says: the client starts without
    // it rather than waiting for ever on the loading screen.
    group->setSkipFailed(true);
    m_groupConnections += group->onProgress().add([](double progress) {
        if (launcher()) {
            launcher()->setLoadProgress(progress);
        }
    });
    m_groupConnections += group->onChildComplete().add(
        [this](const std::shared_ptr<platform::FileLoader>& loader) { onChildLoaded(loader); });
    m_groupConnections += group->onChildFail().add([](const platform::LoadFailure& failure) {
        platform::logError("[onChildFail]" + (failure.item ? failure.item->name() : std::string()) +
                           " load failed.");
    });
    m_groupConnections += group->onComplete().add([this] { onCommonLoaded(); });
    for (const char* name : appendedGroups()) {
        if (const auto appended = m_environment.loaders.group(name)) {
            group->append(appended);
        } else {
            platform::logWarning(std::string("the loader configuration has no group ") + name +
                                 "; start-up goes on without it");
        }
    }
    appendWaitPicture(*group);
    group->load();
}

// A missing group is replaced by an empty one of the same name, so the appended groups and the
// wait picture still load along the same path.
std::shared_ptr<platform::LoaderGroup> GameRoot::commonGroup() {
    if (auto group = m_environment.loaders.group(COMMON_GROUP)) {
        return group;
    }
    platform::logError(std::string("the loader configuration has no group ") + COMMON_GROUP +
                       "; start-up goes on without its files");
    return m_environment.loaders.createGroup(COMMON_GROUP);
}

void GameRoot::appendWaitPicture(platform::LoaderGroup& group) {
    const std::string path = waitPicturePath(GlobalConfig::g_language);
    // Kept so that onChildLoaded() can recognise the picture by the loader itself.
    m_waitLoader = m_environment.loaders.createLoader(platform::LoaderKind::Image, WAIT_LOADER,
                                                      resourceUrl(path), resourceSize(path));
    group.append(m_waitLoader);
}

// Textures and atlases are stored under their loader's name, and other kinds are only logged,
// except the wait picture. If that one never loads, m_waitPicture stays null, which the context
// handlers test for.
void GameRoot::onChildLoaded(const std::shared_ptr<platform::FileLoader>& loader) {
    platform::logInfo(loader->name() + " load complete");
    const auto& assets = m_engine.assets();
    if (loader->kind() == platform::LoaderKind::Texture) {
        assets->addTexture(loader->name(), loader->bytes());
    } else if (const auto atlas = std::dynamic_pointer_cast<platform::AtlasLoader>(loader);
               atlas && atlas->atlas()) {
        assets->addTextureAtlas(atlas->name(), *atlas->atlas(), atlas->imageBytes());
    } else if (loader == m_waitLoader) {
        const auto texture =
            assets->addTexture(WAIT_LOADER, loader->bytes()) ? assets->getTexture(WAIT_LOADER) : std::nullopt;
        m_waitPicture = std::make_shared<platform::Image>(
            texture.value_or(platform::Texture::whole(0, WAIT_WIDTH, WAIT_HEIGHT)));
        m_waitPicture->setName(WAIT_LOADER);
        const auto screen = screenSize();
        m_waitPicture->setPosition(platform::num::toInt32((screen.width - WAIT_WIDTH) / 2),
                                   platform::num::toInt32((screen.height - WAIT_HEIGHT) / 2));
    }
}

// The order matters: the window environment must be installed before buildContainer() creates
// layouts and the view manager, and the loading screen is removed only once the container has
// started.
void GameRoot::onCommonLoaded() {
    platform::logInfo("all load complete");
    m_groupConnections.disconnectAll();
    registerFonts();
    platform::registerKitComponents(*platform::ComponentRegistry::shared());
    // Drives the global loop signal once per frame; held in m_connections, so dispose() stops it.
    m_connections += m_engine.enterFrame().add([](double) { GlobalVar::g_sigLoop.dispatch(); });
    installWindowEnvironment();
    restoreSoundSwitch();
    registerSounds();
    buildContainer();
    if (launcher()) {
        launcher()->removeLoading();
    }
}

// The font is registered under its own name, not under the class name looked up here. A class the
// library lacks is skipped without a message.
void GameRoot::registerFonts() {
    std::vector<std::pair<const char*, const char*>> fonts = {{FONT_LIBRARY, "font_mnjlx"},
                                                              {FONT_LIBRARY, "font_wryh"}};
    if (isChineseEdition(GlobalConfig::g_language)) {
        fonts.emplace_back(CHINESE_FONT_LIBRARY, "font_hkyt");
    }
    for (const auto& [library, name] : fonts) {
        if (const auto font = LoaderHelper::getInstance().getClass(library, name)) {
            m_engine.registerFont(font->name());
        }
    }
}

// Before the first window: the layouts are in the loader queue now, so the shared common layout
// is built over them.
void GameRoot::installWindowEnvironment() {
    // The callback below captures this reference, which binds to the host's sound manager itself,
    // so it stays valid after the method returns.
    platform::SoundManager& sounds = m_environment.sounds;
    m_windows = std::make_shared<WindowEnvironment>(WindowEnvironment{
        .loaders = &m_environment.loaders,
        .assets = m_engine.assets(),
        .juggler = &m_engine.juggler(),
        .playSound = [&sounds](const std::string& name) { sounds.playSound(name); },
        .stageWidth = m_engine.stage().stageWidth(),
    });
    GameSession::installWindows(*m_windows);
}

void GameRoot::restoreSoundSwitch() {
    // The store-review edition always starts with sound.
    if (GlobalConfig::g_bForAudit) {
        return;
    }
    // Without a stored record g_bSound keeps its value. A stored "off" also sets the volume to 0,
    // while "on" leaves the volume alone.
    const auto record = Cookie(std::string(Cookie::DEFAULT_NAME), 0).get("sound");
    if (!record) {
        return;
    }
    GlobalConfig::g_bSound = soundSwitchOn(*record);
    if (!GlobalConfig::g_bSound) {
        m_environment.sounds.setVolume(0);
    }
}

// Each name doubles as the file name: "win" plays res/sound/win.mp3, at the address the launcher
// gives.
void GameRoot::registerSounds() {
    for (const char* name : {"button", "select", "fail", "win"}) {
        m_environment.sounds.addExternalSound(name, resourceUrl(std::string("res/sound/") + name + ".mp3"));
    }
}

// The guide layout is shared through GuideWnd::s_swf, and the arrow taken from it becomes a bean
// found by name. The start-up chain's commands follow the services in the list.
void GameRoot::buildContainer() {
    m_guideSwf = BaseWnd::createSwf(GUIDE_LAYOUT, GUIDE_FRAME_RATE);
    GuideWnd::s_swf = m_guideSwf;
    const auto arrow = m_guideSwf->createMovieClip(ARROW);
    // The arrow must not catch touches meant for what it points at.
    arrow->setTouchable(false);
    const auto viewManager = std::make_shared<TQViewManager>(
        *this, BaseWnd::s_commSwf().createS9Image(DIM_PICTURE), m_engine.stage().stageWidth());
    std::vector<platform::BeanAddition> beans = {
        platform::BeanAddition::of(viewManager),
        platform::BeanAddition::named(ARROW, arrow),
        // Where the tables read their files: the loaders of the groups loaded above.
        platform::BeanAddition::as<TableSource>(
            std::make_shared<LoaderQueueTableSource>(m_environment.loaders)),
        // For the commands that unload groups, open pages and stop the sounds.
        platform::BeanAddition::of(hostOwned(m_environment.loaders)),
        platform::BeanAddition::as<platform::AppRuntime>(hostOwned(m_environment.runtime)),
        platform::BeanAddition::of(hostOwned(m_environment.sounds)),
        // What the beans run on: the frame loop, the frame clock and what the windows work with.
        platform::BeanAddition::of(hostOwned(m_environment.application)),
        platform::BeanAddition::of(hostOwned(m_engine.juggler())),
        platform::BeanAddition::of(m_windows),
    };
    beans.insert(beans.end(), m_chain.commands.begin(), m_chain.commands.end());
    m_container = std::make_unique<platform::Container>(*this, viewGroups());
    // Needs the container, but must exist before start() below, so that it is there for the first
    // views.
    m_announcer = std::make_unique<ViewAnnouncer>(m_engine.stage(), *this, *m_container);
    if (m_environment.beforeStartUp) {
        // The host's hook sees a container that is built but not yet started.
        m_environment.beforeStartUp(*m_container);
    }
    m_container->start(beans);
}

// The stage and the GPU layer are hidden while their textures are gone; the wait picture goes on
// the native layer, which is not hidden here.
void GameRoot::onContextLost() {
    if (m_waitPicture) {
        m_engine.nativeLayer().addChild(m_waitPicture);
    }
    m_engine.setGpuLayerVisible(false);
    m_engine.stage().setVisible(false);
}

void GameRoot::onTexturesRestored() {
    // The parent test covers a restore that comes while the picture is not being shown.
    if (m_waitPicture && m_waitPicture->parent() != nullptr) {
        m_waitPicture->removeFromParent();
    }
    m_engine.setGpuLayerVisible(true);
    m_engine.stage().setVisible(true);
}

} // namespace vexar
