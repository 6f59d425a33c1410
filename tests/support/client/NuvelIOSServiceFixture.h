// The account service of the Chinese iOS editions against a loopback web server: the service
// over an HTTP client polled on a manual-clock frame loop, a bare login model over a temporary
// local and protected store, a socket service over hand-driven sockets, and the events the
// service raises noted in order (alerts with their text).
#pragma once

#include "common/MessageVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "login/NuvelIOSService.h"
#include "login/kits/KitSettings.h"
#include "platform/app/Application.h"
#include "platform/http/HttpClient.h"
#include "platform/events/EventDispatcher.h"
#include "platform/store/StoreFolder.h"
#include "platform/time/Clock.h"
#include "services/SocketService.h"
#include "support/ContentServer.h"
#include "support/FakeSocket.h"
#include "support/TempFolder.h"
#include "tqfw/util/TimerManager.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace accounttest {

// The fields of a URL-encoded form body, decoded.
std::map<std::string, std::string> formFields(const std::string& body);

class NuvelIOSServiceFixture : public testing::Test {
protected:
    NuvelIOSServiceFixture();
    ~NuvelIOSServiceFixture() override;

    // Makes and starts the service (SHOW_ZONE is noted).
    void startService(vexar::NuvelIOSKits kits = {}, vexar::NuvelIOSService::PriceLookup prices = {});

    // The path the operation's requests reach on the server, without the leading "/".
    static std::string pathOf(std::int32_t operation);
    // The server answers the operation with this text.
    void answerText(std::int32_t operation, const std::string& body);
    void answer(std::int32_t operation, const nlohmann::json& body) { answerText(operation, body.dump()); }
    // Sends the operation and runs frames until the wait window is removed; false when it never was.
    bool send(std::int32_t operation, const nlohmann::json& parameters);
    void runFrames(int count = 1);

    // The fields of the last request that reached the path.
    std::map<std::string, std::string> lastForm(const std::string& path) const;

    // "REMOVE_WAIT", "SHOW_ALERT <text>", "SHOW_ALERT! <text>" for a forced alert, and so on.
    const std::vector<std::string>& journal() const { return m_journal; }
    std::vector<std::string> alerts() const;
    void forget() { m_journal.clear(); }

    // What the device keeps: the account name of the local store, the protected secrets.
    std::optional<std::string> storedName() const;
    std::optional<std::string> storedSecret(const std::string& key) const;

    testsupport::ContentServer server;
    testsupport::TempFolder storesFolder;
    std::shared_ptr<platform::StoreFolder> stores;
    std::shared_ptr<platform::ManualWallClock> wallClock = std::make_shared<platform::ManualWallClock>(1.7e9);
    platform::ManualClock clock;
    platform::Application application{clock};
    platform::HttpClient http{clock};
    // The service's purchase deadline runs on it; a test ticks it by hand (runTimer).
    vexar::TimerManager timers{application};
    platform::EventDispatcher dispatcher;
    testsupport::FakeSocket* loginSocket = nullptr;
    std::shared_ptr<vexar::SocketService> socketService;
    std::shared_ptr<vexar::LoginModel> loginModel = std::make_shared<vexar::LoginModel>();
    std::unique_ptr<vexar::NuvelIOSService> service;

private:
    std::vector<std::string> m_journal;
    platform::ConnectionBag m_listening;
};

} // namespace accounttest
