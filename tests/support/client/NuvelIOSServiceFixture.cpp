/*
 * Runs the account service against a loopback web server and gives its tests ways to drive it and
 * look at the result. The constructor wires stores, timers, sockets and listeners, and
 * startService then builds the service on top of them. A test scripts a reply with answerText, and
 * send starts an operation and runs frames, each of which polls the HTTP client, until the journal
 * gains a REMOVE_WAIT. The listeners fill that journal, which both send and alerts read. Request
 * forms are read back from the server, and stored names and secrets from the device stores.
 */
#include "support/client/NuvelIOSServiceFixture.h"

#include "enums/EnumEventType.h"
#include "login/CredentialStore.h"
#include "services/ids/PayIds.h"
#include "support/EnglishTexts.h"
#include "support/PollUntil.h"
#include "tqfw/util/Cookie.h"

#include <algorithm>
#include <sstream>

namespace accounttest {
namespace {

// Turns "a+b%21" into "a b!". A percent sign with fewer than two characters after it is kept as it
// stands, so "5%" stays "5%".
std::string decodedComponent(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

// Splits at "&" and "=" before decoding, so an escaped separator stays inside its value:
// "a=1%262&b" gives a = "1&2" and b = "". A repeated name keeps its last value, and an empty body
// gives an empty map.
std::map<std::string, std::string> formFields(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::istringstream pairs(body);
    std::string pair;
    while (std::getline(pairs, pair, '&')) {
        const auto equals = pair.find('=');
        fields[decodedComponent(pair.substr(0, equals))] =
            equals == std::string::npos ? std::string() : decodedComponent(pair.substr(equals + 1));
    }
    return fields;
}

// The store folder is built from storesFolder.path(), which works because storesFolder is declared
// before stores in the class.
NuvelIOSServiceFixture::NuvelIOSServiceFixture()
    : stores(std::make_shared<platform::StoreFolder>(storesFolder.path())) {
    testsupport::loadEnglishTextsOnce();
    vexar::KitSettings::accountServiceHost = server.url("account");
    vexar::GlobalConfig::g_Platform = "ios";
    // Must come before the Cookie made for the login model below, so that the cookie is made over
    // this test's folder and clock.
    vexar::Cookie::setup(stores, wallClock);
    timers.setTimerUnit(500);
    // Ties the HTTP client to the frame loop: a request moves on only while frames run.
    m_listening += application.addPoll([this] { http.poll(); });
    loginModel->cookie = std::make_shared<vexar::Cookie>(std::string(vexar::Cookie::DEFAULT_NAME), 0);
    auto login = std::make_unique<testsupport::FakeSocket>();
    // The raw pointer is taken before the socket is moved into the service, which owns it from
    // then on; loginSocket is usable only as long as socketService keeps that socket.
    loginSocket = login.get();
    socketService =
        std::make_shared<vexar::SocketService>(std::move(login), std::make_unique<testsupport::FakeSocket>());
    for (const char* type :
         {vexar::EnumEventType::REMOVE_WAIT.name(), vexar::EnumEventType::SHOW_ZONE.name(),
          vexar::EnumEventType::SHOW_LOGIN.name(), vexar::EnumEventType::UPDATE_LOGIN.name(),
          vexar::EnumEventType::REMOVE_LOGIN.name(), vexar::EnumEventType::REMOVE_BINDMOBILE.name(),
          vexar::EnumProto::U2CHANEL_NMID_IOSPay.name()}) {
        m_listening += dispatcher.addEventListener(
            type, [this](const platform::Event& event) { m_journal.push_back(event.type); });
    }
    m_listening +=
        dispatcher.addEventListener(vexar::EnumEventType::SHOW_ALERT, [this](const platform::Event& event) {
            // An event without a payload and one with a null message are both noted as "SHOW_ALERT
            // ?", never as forced.
            const auto* message = event.dataAs<std::shared_ptr<vexar::MessageVO>>();
            const bool forced = message && *message && (*message)->bForce;
            m_journal.push_back(std::string(forced ? "SHOW_ALERT! " : "SHOW_ALERT ") +
                                (message && *message ? (*message)->message : std::string("?")));
        });
}

// The service is destroyed first, while the cookie stores are still set up; only then are the
// shared stores and clock taken away from Cookie.
NuvelIOSServiceFixture::~NuvelIOSServiceFixture() {
    service.reset();
    vexar::Cookie::setup(nullptr, nullptr);
}

// The journal's listeners are already attached by the constructor, so events raised during init
// are noted too. The service holds plain pointers to http and timers, both members of the fixture.
void NuvelIOSServiceFixture::startService(vexar::NuvelIOSKits kits,
                                          vexar::NuvelIOSService::PriceLookup prices) {
    service = std::make_unique<vexar::NuvelIOSService>(std::move(prices), loginModel, socketService, kits, &http,
                                                       &timers);
    service->init(dispatcher);
}

// An operation outside the path table, a negative one included, makes at() throw
// std::out_of_range.
std::string NuvelIOSServiceFixture::pathOf(std::int32_t operation) {
    return std::string("account") + vexar::NuvelIOSService::paths().at(static_cast<std::size_t>(operation));
}

void NuvelIOSServiceFixture::answerText(std::int32_t operation, const std::string& body) {
    server.addFile(pathOf(operation), body);
}

bool NuvelIOSServiceFixture::send(std::int32_t operation, const nlohmann::json& parameters) {
    // Counted before the operation starts, so a REMOVE_WAIT raised inside accountOp itself counts,
    // while those left from earlier operations do not.
    const auto before =
        std::count(m_journal.begin(), m_journal.end(), vexar::EnumEventType::REMOVE_WAIT.name());
    service->accountOp(operation, parameters);
    return testsupport::pollUntil(
        [&] {
            return std::count(m_journal.begin(), m_journal.end(), vexar::EnumEventType::REMOVE_WAIT.name()) >
                   before;
        },
        [this] { runFrames(); });
}

void NuvelIOSServiceFixture::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        application.runFrame();
    }
}

// Searches from the newest request back; a path never requested gives an empty map, the same as a
// request with an empty body.
std::map<std::string, std::string> NuvelIOSServiceFixture::lastForm(const std::string& path) const {
    const auto requests = server.requests();
    const auto last =
        std::find_if(requests.rbegin(), requests.rend(),
                     [&](const testsupport::ContentServer::Request& r) { return r.path == path; });
    return last == requests.rend() ? std::map<std::string, std::string>() : formFields(last->body);
}

std::vector<std::string> NuvelIOSServiceFixture::alerts() const {
    std::vector<std::string> shown;
    for (const auto& entry : m_journal) {
        // The prefix matches both "SHOW_ALERT " and the forced "SHOW_ALERT! ".
        if (entry.starts_with("SHOW_ALERT")) {
            shown.push_back(entry);
        }
    }
    return shown;
}

// Reads through a new Cookie of the default name instead of the login model's own, and gives
// nullopt when the record or its "data" entry is absent.
std::optional<std::string> NuvelIOSServiceFixture::storedName() const {
    const auto record =
        vexar::Cookie(std::string(vexar::Cookie::DEFAULT_NAME), 0).get(vexar::LoginModel::USERNAME_KEY);
    if (!record || !record->contains("data")) {
        return std::nullopt;
    }
    return (*record)["data"].get<std::string>();
}

std::optional<std::string> NuvelIOSServiceFixture::storedSecret(const std::string& key) const {
    return vexar::CredentialStore().read(key);
}

} // namespace accounttest
