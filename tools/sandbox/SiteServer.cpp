#include "sandbox/SiteServer.h"

#include "sandbox/SandboxLog.h"

#include <chrono>
#include <httplib.h>

namespace vexar::sandbox {

SiteServer::SiteServer(ContentSite site, SandboxLog& log)
    : m_site(std::move(site)), m_log(log), m_server(std::make_unique<httplib::Server>()) {}

std::unique_ptr<SiteServer> SiteServer::start(ContentSite site, std::uint16_t port, SandboxLog& log,
                                              std::string& error) {
    std::unique_ptr<SiteServer> server(new SiteServer(std::move(site), log));
    // An answer goes out as its header and its body in two writes; without this the body waits
    // for the client's delayed acknowledgement of the header, some 40 ms a file.
    server->m_server->set_tcp_nodelay(true);
    // A content network keeps a connection for many requests (a hundred or a thousand); the
    // library's own default of five would have the update open a connection every five files.
    server->m_server->set_keep_alive_max_count(100);
    server->m_server->Get(".*",
                          [raw = server.get()](const httplib::Request& request, httplib::Response& response) {
                              raw->answer(request, response);
                          });
    server->m_server->Post("/channelreg",
                           [raw = server.get()](const httplib::Request& request, httplib::Response& response) {
                               raw->registerPhone(request, response);
                           });
    const int bound = port == 0 ? server->m_server->bind_to_any_port("127.0.0.1")
                                : (server->m_server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        error = "the content server cannot listen on 127.0.0.1:" + std::to_string(port);
        return nullptr;
    }
    server->m_port = static_cast<std::uint16_t>(bound);
    server->m_thread = std::thread([raw = server.get()] { raw->m_server->listen_after_bind(); });
    // A stop before the server runs would be lost and the thread never end; the socket listens
    // already, so requests made meanwhile only wait.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server->m_server->is_running() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
    return server;
}

SiteServer::~SiteServer() {
    m_server->stop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

std::string SiteServer::url() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void SiteServer::answer(const httplib::Request& request, httplib::Response& response) const {
    const std::string_view path = request.path;
    const std::string_view base = m_site.basePath();
    const std::vector<std::uint8_t>* bytes = path.starts_with('/') && path.substr(1).starts_with(base)
                                                 ? m_site.file(path.substr(1 + base.size()))
                                                 : nullptr;
    if (bytes == nullptr) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        m_log.write("content GET " + request.target + " -> 404");
        return;
    }
    response.status = 200;
    response.set_content(std::string(bytes->begin(), bytes->end()), "application/octet-stream");
    m_log.write("content GET " + request.target + " -> 200, " + std::to_string(bytes->size()) + " bytes");
}

void SiteServer::registerPhone(const httplib::Request& request, httplib::Response& response) {
    std::map<std::string, std::string> fields;
    for (const auto& [name, value] : request.params) {
        fields.emplace(name, value);
    }
    const PhoneRegistry::Reply reply = m_phones.registerPhone(fields);
    response.status = 200;
    response.set_content(reply.body, "application/json");
    m_log.write("content POST " + request.path + " -> errorCode " + reply.outcome);
}

} // namespace vexar::sandbox
