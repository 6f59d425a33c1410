/*
 * Runs the start-up inside the constructor, in an order its steps rely on: timer and global sizes
 * first, then the log's destination, then texts and left-over hooks, and the display engine last.
 * The environment is kept as a member because the console, the engine and the root view all take
 * their parts from it. The engine's start callback makes GameRoot and hands it the start-up
 * commands, each of which waits for its event. The destructor goes the other way: windows and
 * toasts, then the engine, then the log.
 */
#include "vxrClient.h"

#include "commands/init/InitBeansCMD.h"
#include "commands/init/InitPlatformCMD.h"
#include "commands/init/RegConfigsCMD.h"
#include "commands/init/RegControllersCMD.h"
#include "commands/init/RegMediatorsCMD.h"
#include "commands/init/RegModelsCMD.h"
#include "commands/init/RegProtosCMD.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "global/NewLoginHooks.h"
#include "platform/console/DebugConsole.h"
#include "platform/container/Container.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/time/Clock.h"
#include "tqfw/util/ClassDefinition.h"
#include "tqfw/util/LinkedClassLibraries.h"
#include "tqfw/util/LogHelper.h"
#include "tqfw/util/ObjectPool.h"
#include "tqfw/util/TimerManager.h"
#include "uis/common/SysInfoText.h"
#include "views/GameRoot.h"

#include <utility>
#include <vector>

namespace vexar {
namespace {

constexpr std::int32_t CONSOLE_WIDTH = 960;
constexpr std::int32_t CONSOLE_HEIGHT = 250;

bool isChineseEdition(const std::string& language) {
    return language == "cn_s" || language == "cn_t";
}

// The one-time commands of the start-up chain: InitBeansCMD once the container has started, then
// one for each step it raises.
std::vector<platform::BeanAddition> startUpCommands() {
    return {
        platform::BeanAddition::command<InitBeansCMD>(platform::Container::INITIALISED, true),
        platform::BeanAddition::command<RegModelsCMD>(EnumEventType::INIT_MODELS, true),
        platform::BeanAddition::command<RegConfigsCMD>(EnumEventType::INIT_CONFIGS, true),
        platform::BeanAddition::command<RegProtosCMD>(EnumEventType::INIT_PROTO, true),
        platform::BeanAddition::command<RegControllersCMD>(EnumEventType::INIT_CONTROLLER, true),
        platform::BeanAddition::command<RegMediatorsCMD>(EnumEventType::INIT_MEDIATOR, true),
        platform::BeanAddition::command<InitPlatformCMD>(EnumEventType::INIT_PLATFORM, true),
    };
}

} // namespace

void vxrClient::define(LinkedClassLibraries& libraries, ClientEnvironment environment) {
    // The lambda holds its own copy of the environment, so the caller's may go after this call.
    // The result is an any holding a shared_ptr<vxrClient>, and a cast out of it must name exactly
    // that type.
    libraries.define(LIBRARY, std::make_shared<const ClassDefinition>(CLASS_NAME, [environment] {
                         return std::any(std::make_shared<vxrClient>(environment));
                     }));
}

double vxrClient::designWidthFor(platform::ScreenSize size) {
    if (size.height <= 0) {
        return DESIGN_WIDTH;
    }
    // The cast keeps the fraction: 1136 by 640 gives 1.775 and the wide design, 960 by 640 gives
    // 1.5 and the plain one. In whole numbers both would be 1.
    const double ratio = static_cast<double>(size.width) / size.height;
    return ratio > WIDE_ASPECT_RATIO ? WIDE_DESIGN_WIDTH : DESIGN_WIDTH;
}

vxrClient::vxrClient(ClientEnvironment environment) : m_environment(std::move(environment)) {
    TimerManager::getInstance().setTimerUnit(TIMER_UNIT_MS);
    TimerManager::getInstance().runOn(m_environment.application);
    GlobalVar::g_width = 960;
    GlobalVar::g_height = 640;
    GlobalVar::g_halfWidth = 480;
    GlobalVar::g_halfHeight = 320;
    // The cn_s and cn_t editions keep the numerals already in the global; other languages get
    // plain digits for 1 to 10.
    if (!isChineseEdition(GlobalConfig::g_language)) {
        GlobalVar::g_chineseNum = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    }
    if (GlobalConfig::g_bForAudit) {
        // The sink that was in place is kept, so the destructor can put it back. Only one of the
        // two branches runs, so a client has either a saved sink or a console.
        m_logBeforeSilence = platform::setLogSink({});
    } else {
        startConsole();
    }
    GlobalString::load(GlobalConfig::g_language, m_environment.contentFolder);
    // A client run after another in the same process (a test program, a restart) keeps nothing of
    // the lists the last run was still receiving.
    NewLoginHooks::runAll();
    GlobalVar::g_bMobile = m_environment.runtime.playerType() == "Desktop";
    startEngine();
}

vxrClient::~vxrClient() {
    disposeLeftWindows();
    // The engine goes by hand while the log still stands, so whatever it writes on its way out has
    // somewhere to go.
    m_engine.reset();
    if (m_console) {
        LogHelper::getInstance().shutdown();
    }
    if (m_logBeforeSilence) {
        platform::setLogSink(*m_logBeforeSilence);
    }
}

void vxrClient::disposeLeftWindows() {
    // Taken out of the cache first: a window's mediator may forget its entry while it goes.
    const auto windows = std::exchange(GlobalVar::g_Views, {});
    for (const auto& [name, window] : windows) {
        if (window) {
            window->removeFromParent(true);
        }
    }
    auto& toasts = ObjectPool::getPool<SysInfoText>();
    // The size is asked before each borrow, so an empty pool is left alone. The loop ends only if
    // a disposed toast doesn't return to the pool.
    while (toasts.size() > 0) {
        toasts.borrowObject()->dispose();
    }
}

void vxrClient::startConsole() {
    platform::DebugConsole::Settings settings;
    settings.showTimestamps = true;
    // The logger traces each line itself; a copy from the console would trace it twice.
    settings.copyToTrace = false;
    settings.password = m_environment.settings.consolePassword;
    settings.width = CONSOLE_WIDTH;
    settings.height = CONSOLE_HEIGHT;
    if (!m_environment.wallClock) {
        m_environment.wallClock = std::make_shared<platform::SystemWallClock>();
    }
    // The console gets the clock itself and not the shared pointer, so the clock must stay in
    // m_environment, which is declared before m_console and therefore outlives that member.
    m_console = std::make_shared<platform::DebugConsole>(settings, *m_environment.wallClock);
    LogHelper::getInstance().init(m_console);
}

void vxrClient::startEngine() {
    const auto screen = GlobalVar::g_bMobile ? m_environment.runtime.screenSize() : m_environment.windowSize;
    platform::DisplayEngine::Settings settings;
    settings.stageWidth = designWidthFor(screen);
    settings.stageHeight = DESIGN_HEIGHT;
    settings.screen = screen;
    settings.handleLostContext = GlobalFunction::osType() != "ios";
    m_engine = std::make_unique<platform::DisplayEngine>(m_environment.application, m_environment.textures,
                                                         settings);
    // Started only after m_engine is assigned, because the callback dereferences it to build the
    // root view.
    m_engine->start([this] {
        auto root = std::make_shared<GameRoot>(m_environment, *m_engine,
                                               StartUpChain{startUpCommands(), RegMediatorsCMD::registerViews});
        root->start();
        return root;
    });
}

} // namespace vexar
