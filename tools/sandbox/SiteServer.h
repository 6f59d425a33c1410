// The sandbox's content server: serves a ContentSite over HTTP on 127.0.0.1 below its base path,
// "/android/KEY/" (queries such as "?ver=" and "?sig=" are ignored, as a static server
// ignores them), answers anything else with 404, and logs one line per request with its answer.
// It is also the account service's host of the anniversary gift: a POST to "/channelreg" is a
// phone registration (PhoneRegistry), logged with its outcome only.
// It answers on threads of its own from construction until destruction.
#pragma once

#include "sandbox/ContentSite.h"
#include "sandbox/PhoneRegistry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace vexar::sandbox {

class SandboxLog;

class SiteServer {
public:
    // Nothing, with the reason, when the port cannot be bound (0: a free one).
    static std::unique_ptr<SiteServer> start(ContentSite site, std::uint16_t port, SandboxLog& log,
                                             std::string& error);
    ~SiteServer();
    SiteServer(const SiteServer&) = delete;
    SiteServer& operator=(const SiteServer&) = delete;

    std::uint16_t port() const { return m_port; }
    // "http://127.0.0.1:" and the port: what the client takes as its content server.
    std::string url() const;

private:
    SiteServer(ContentSite site, SandboxLog& log);
    void answer(const httplib::Request& request, httplib::Response& response) const;
    void registerPhone(const httplib::Request& request, httplib::Response& response);

    // Read by the server's threads; never changed once they run.
    const ContentSite m_site;
    SandboxLog& m_log;
    PhoneRegistry m_phones;
    std::unique_ptr<httplib::Server> m_server;
    std::uint16_t m_port = 0;
    std::thread m_thread;
};

} // namespace vexar::sandbox
