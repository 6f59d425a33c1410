// The replies of the operator's account service (the Chinese iOS editions' registration, login,
// binding and password operations): JSON texts over HTTP, read by NuvelIOSService. The service
// runs against a loopback web server that answers each operation with the input's text for it.
//
// The input's lines come in pairs: an operation's number (0 to 9) and the text of its reply. The
// operations run one after the other on one service, as a player's session runs them, each until
// its wait window is removed.
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "login/NuvelIOSService.h"
#include "login/kits/KitSettings.h"
#include "platform/app/Application.h"
#include "platform/events/EventDispatcher.h"
#include "platform/http/HttpClient.h"
#include "platform/store/StoreFolder.h"
#include "platform/time/Clock.h"
#include "services/SocketService.h"
#include "support/ContentServer.h"
#include "support/EnglishTexts.h"
#include "support/FakeSocket.h"
#include "support/FuzzInput.h"
#include "support/TempFolder.h"
#include "tqfw/util/Cookie.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

constexpr int MAX_FRAMES_PER_REPLY = 2000;

// What every request sends along, as the account windows fill it in.
const nlohmann::json& parameters() {
    static const nlohmann::json fields = {
        {"username", "pilot"},
        {"password", "5f4dcc3b5aa765d61d8327deb882cf99"},
        {"mobile", "13800000000"},
        {"code", "123456"},
        {"newpassword", "0d107d09f5bbe40cade3de5c71e9e9b7"},
        {"oldpassword", "5f4dcc3b5aa765d61d8327deb882cf99"},
    };
    return fields;
}

std::optional<std::int32_t> operationOf(const std::string& line) {
    std::int32_t operation = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), operation);
    if (error != std::errc() || end != line.data() + line.size() || operation < 0 ||
        operation >= static_cast<std::int32_t>(vexar::NuvelIOSService::OPERATION_COUNT)) {
        return std::nullopt;
    }
    return operation;
}

// The web server, the HTTP client on a frame loop, the device's stores and a bare login model,
// all kept for the whole run.
class AccountService {
public:
    AccountService() {
        testsupport::loadEnglishTextsOnce();
        vexar::KitSettings::accountServiceHost = m_server.url("account");
        vexar::GlobalConfig::g_Platform = "ios";
        vexar::Cookie::setup(std::make_shared<platform::StoreFolder>(m_storesFolder.path()), m_wallClock);
        m_polls += m_application.addPoll([this] { m_http.poll(); });
        m_polls += m_dispatcher.addEventListener(vexar::EnumEventType::REMOVE_WAIT,
                                                 [this](const platform::Event&) { ++m_waitsRemoved; });
        m_loginModel->cookie = std::make_shared<vexar::Cookie>(std::string(vexar::Cookie::DEFAULT_NAME), 0);
    }

    // A new service for the session; it starts as the client starts it.
    void startSession() {
        m_service =
            std::make_unique<vexar::NuvelIOSService>(vexar::NuvelIOSService::PriceLookup(), m_loginModel,
                                                     m_socketService, vexar::NuvelIOSKits{}, &m_http);
        m_service->init(m_dispatcher);
    }

    void answer(std::int32_t operation, const std::string& reply) {
        const auto path = vexar::NuvelIOSService::paths().at(static_cast<std::size_t>(operation));
        m_server.addFile(std::string("account") + path, reply);
        const int before = m_waitsRemoved;
        m_service->accountOp(operation, parameters());
        for (int frame = 0; frame < MAX_FRAMES_PER_REPLY && m_waitsRemoved == before; ++frame) {
            m_http.waitForActivity(1);
            m_application.runFrame();
        }
    }

private:
    // Declared first, so that it goes last: it waits for the HTTP client's connections to close.
    testsupport::ContentServer m_server;
    testsupport::TempFolder m_storesFolder;
    std::shared_ptr<platform::ManualWallClock> m_wallClock =
        std::make_shared<platform::ManualWallClock>(1.7e9);
    platform::ManualClock m_clock;
    platform::Application m_application{m_clock};
    platform::HttpClient m_http{m_clock};
    platform::EventDispatcher m_dispatcher;
    platform::ConnectionBag m_polls;
    std::shared_ptr<vexar::SocketService> m_socketService = std::make_shared<vexar::SocketService>(
        std::make_unique<testsupport::FakeSocket>(), std::make_unique<testsupport::FakeSocket>());
    std::shared_ptr<vexar::LoginModel> m_loginModel = std::make_shared<vexar::LoginModel>();
    std::unique_ptr<vexar::NuvelIOSService> m_service;
    int m_waitsRemoved = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and never destroyed: the process ends with it, and by the time the destructors of
    // statics ran, what the client keeps in statics of its own could be gone before it.
    static auto& accounts = *new AccountService;
    const auto lines = vexarfuzz::linesOf({data, size});
    accounts.startSession();
    for (std::size_t line = 0; line + 1 < lines.size(); line += 2) {
        if (const auto operation = operationOf(lines[line])) {
            accounts.answer(*operation, lines[line + 1]);
        }
    }
    return 0;
}
