// The whole client of the "ios" edition in-process (testsupport::ClientHarness) with its account
// service pointed at a loopback web server: the account windows open through their events, the
// player types into their inputs and presses their buttons, and the alerts and requests that
// follow are noted. A guest is signed in first where a test needs the login record.
#pragma once

#include "platform/signal/Connection.h"
#include "support/ContentServer.h"
#include "support/client/ClientHarness.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {
class TextInput;
}

namespace vexar {
class BaseWnd;
class LoginModel;
class PlatformModel;
} // namespace vexar

namespace accounttest {

class AccountWindowsFixture : public testing::Test {
protected:
    AccountWindowsFixture();
    ~AccountWindowsFixture() override;

    // Signs in as the guest Guest@5678 with the token "tok-1" (the login record's userId 5678).
    void signInAsGuest(bool bindMobile = false);
    // Raises the event and gives the window it cached under the name.
    std::shared_ptr<vexar::BaseWnd> open(const char* eventName, const std::string& cacheName);
    void dispatch(const std::string& type);
    void type(const std::shared_ptr<vexar::BaseWnd>& window, const std::string& input,
              const std::string& text);
    std::shared_ptr<platform::TextInput> input(const std::shared_ptr<vexar::BaseWnd>& window,
                                               const std::string& name);
    void press(const std::shared_ptr<vexar::BaseWnd>& window, const std::string& button);
    // Runs frames until the wait window went as often as it came; false when it never did.
    bool untilAnswered();
    bool isShown(const std::shared_ptr<vexar::BaseWnd>& window);

    // The fields of every request to the account service's path ("bind"), in order.
    std::vector<std::map<std::string, std::string>> formsTo(const std::string& path) const;
    std::size_t requestCount() const { return server.requests().size(); }

    std::shared_ptr<vexar::LoginModel> loginModel();
    std::shared_ptr<vexar::PlatformModel> platformModel();

    // The texts of the alerts raised, and the SHOW_WAIT and REMOVE_WAIT heard, in order.
    std::vector<std::string> alerts;
    int waits = 0;
    int waitsRemoved = 0;

    testsupport::ContentServer server;
    testsupport::ClientHarness client;

private:
    platform::ConnectionBag m_listening;
};

} // namespace accounttest
