// What the edition's login and payment kits report to the client: status events whose level is
// a JSON record (and, for some kits, XML or plain text). The platform model chooses the kit for
// the edition as the client does, starts it and asks for its login; the reports are played on
// every native context the kit opened, and then the login server's connection opens, so a login
// record the kit accepted goes into the login message.
//
// The input's first line is the edition's platform key ("nuvel", "ljios", "ios_t", ...); the
// lines after it come in pairs, a report's code and its level.
#include "commands/init/KitSelection.h"
#include "commands/login/ConnectedCMD.h"
#include "configs/VexarExpConfig.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "launcher/InAppPurchaseExtension.h"
#include "launcher/NuvelIOSExtension.h"
#include "login/LoginModel.h"
#include "login/NuvelIOSService.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "platform/app/Application.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "platform/store/StoreFolder.h"
#include "platform/time/Clock.h"
#include "services/SocketService.h"
#include "support/FakeSocket.h"
#include "support/FuzzInput.h"
#include "support/TempFolder.h"
#include "support/Unowned.h"
#include "support/client/LauncherStandIn.h"
#include "support/client/PackedTableSource.h"
#include "tqfw/util/Cookie.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Zones 5, 7 and the store-review zone, all open, with zone 5 the one chosen.
constexpr const char* SERVER_LIST = R"(<servers>
    <zone id="999" name="Review"/>
    <zone id="7" name="Seven" type="and"/>
    <zone id="5" name="Five"/>
</servers>)";

// What outlives one input: the local store and the frame loop of the kits' timers.
struct Device {
    testsupport::TempFolder storesFolder;
    std::shared_ptr<platform::ManualWallClock> wallClock = std::make_shared<platform::ManualWallClock>(1.5e9);
    platform::ManualClock clock;
    platform::Application application{clock};

    Device() {
        vexar::Cookie::setup(std::make_shared<platform::StoreFolder>(storesFolder.path()), wallClock);
    }
};

// One edition's client as far as the login server's login, over a launcher of its own.
class KitEdition {
public:
    explicit KitEdition(const std::string& platformKey, Device& device) {
        vexar::GlobalConfig::g_Platform = platformKey;
        vexar::GlobalConfig::g_Loader = &m_launcher;
        vexar::GlobalConfig::g_bForAudit = false;
        auto tables = std::make_shared<testsupport::PackedTableSource>();
        tables->put(vexar::LoginModel::LOADER, SERVER_LIST);
        tables->put(vexar::VexarExpConfig::LOADER, "<exps/>");
        auto login = std::make_unique<testsupport::FakeSocket>();
        m_loginSocket = login.get();
        m_socketService = std::make_shared<vexar::SocketService>(std::move(login),
                                                                 std::make_unique<testsupport::FakeSocket>());
        m_container.addBean(platform::BeanAddition::as<vexar::TableSource>(tables));
        m_container.addBean(platform::BeanAddition::of(testsupport::unowned(device.application)));
        m_loginModel = std::make_shared<vexar::LoginModel>(device.wallClock);
        m_container.addBean(platform::BeanAddition::of(m_loginModel));
        m_container.addBean(platform::BeanAddition::of(std::make_shared<vexar::VexarExpConfig>()));
        m_container.addBean(platform::BeanAddition::of(std::make_shared<vexar::SelfModel>()));
        m_container.addBean(platform::BeanAddition::of(m_socketService));
        m_container.addBean(platform::BeanAddition::of(m_platformModel));
        m_container.addBean(platform::BeanAddition::command<vexar::ConnectedCMD>("1"));
        chooseZone(5);
        m_platformModel->init();
        m_platformModel->login();
    }

    void report(const std::string& code, const std::string& level) {
        for (const auto& context : m_launcher.natives().opened()) {
            context->play(code, level);
        }
    }

    // The login server's connection opens and its connect event is handled.
    void connectLoginServer() {
        m_socketService->connect(vexar::GlobalVar::g_idLS, "127.0.0.1", 4000);
        m_loginSocket->acceptConnection();
        m_container.dispatcher().dispatch("1", vexar::GlobalVar::g_idLS);
    }

private:
    // The operator's account service of the Chinese iOS editions gets the device's in-app store
    // and the operator's kit over this launcher's extensions; every other kit is chosen as the
    // client chooses it.
    std::unique_ptr<vexar::IPlatformService> selectService(const std::string& key,
                                                           vexar::PlatformModel& model) {
        if (vexar::KitSelection::kitFor(key) == "NuvelIOSService") {
            return std::make_unique<vexar::NuvelIOSService>(vexar::NuvelIOSService::PriceLookup(),
                                                            model.loginModel(), model.socketServ(),
                                                            vexar::NuvelIOSKits{&m_store, &m_kit});
        }
        return vexar::KitSelection::selectService(key, model);
    }

    void chooseZone(std::int32_t id) {
        const auto editionType = m_loginModel->type;
        m_loginModel->type.clear();
        m_loginModel->zones = m_loginModel->getOpenedZones();
        m_loginModel->type = editionType;
        if (auto zone = m_loginModel->getZone(id)) {
            m_loginModel->currZone(std::move(zone));
        }
    }

    testsupport::LauncherStandIn m_launcher;
    vexar::InAppPurchaseExtension m_store{m_launcher.natives()};
    vexar::NuvelIOSExtension m_kit{m_launcher.natives()};
    platform::EventDispatcher m_root;
    platform::Container m_container{m_root, platform::ViewGroups()};
    testsupport::FakeSocket* m_loginSocket = nullptr;
    std::shared_ptr<vexar::SocketService> m_socketService;
    std::shared_ptr<vexar::LoginModel> m_loginModel;
    std::shared_ptr<vexar::PlatformModel> m_platformModel = std::make_shared<vexar::PlatformModel>(
        [this](const std::string& key, vexar::PlatformModel& model) { return selectService(key, model); });
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and never destroyed: the process ends with it, and by the time the destructors of
    // statics ran, what the client keeps in statics of its own could be gone before it.
    static auto& device = *new Device;
    const auto lines = vexarfuzz::linesOf({data, size});
    KitEdition edition(lines.front(), device);
    for (std::size_t line = 1; line + 1 < lines.size(); line += 2) {
        edition.report(lines[line], lines[line + 1]);
    }
    device.clock.advance(5000);
    device.application.runFrame();
    edition.connectLoginServer();
    return 0;
}
