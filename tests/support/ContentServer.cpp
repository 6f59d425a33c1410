/*
 * Answers loopback HTTP requests from a table the test fills, on a listener thread started by the
 * constructor. The test's thread changes the table and reads the recorded requests while the
 * server's threads run answer(), so one mutex guards both, along with the two flags
 * waitUntilReleased() watches. A request is recorded before any hold, so a test can see that a
 * held request has arrived before it calls releaseHeld().
 */
#include "support/ContentServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <httplib.h>
#include <stdexcept>

namespace testsupport {

std::string ContentServer::Request::header(const std::string& name) const {
    // Header names match whatever their case. The four-iterator std::equal also compares lengths,
    // so "Content" does not match "Content-Type". A missing header and an empty one both give an
    // empty string.
    const auto found = std::find_if(headers.begin(), headers.end(), [&](const auto& entry) {
        return std::equal(
            entry.first.begin(), entry.first.end(), name.begin(), name.end(),
            [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    });
    return found == headers.end() ? std::string() : found->second;
}

ContentServer::ContentServer() : m_server(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const std::string& method) {
        return [this, method](const httplib::Request& request, httplib::Response& response) {
            answer(method, request, response);
        };
    };
    m_server->set_tcp_nodelay(true);
    m_server->Get(".*", handle("GET"));
    m_server->Post(".*", handle("POST"));
    // Binding happens before the thread starts, so the port is known by the time url() can be
    // called, and a failure throws while there is no thread to join.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        throw std::runtime_error("content server: no loopback port");
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() does nothing before the server runs, so a server destroyed at once would never
    // end; its socket already listens, so requests made meanwhile only wait.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
}

ContentServer::~ContentServer() {
    {
        // Handlers waiting on a held answer must be let go before the server is stopped, or join()
        // would wait for them forever. The flag is set under the lock so that a handler about to
        // sleep cannot miss the wake-up.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
    m_server->stop();
    m_thread.join();
}

std::string ContentServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/" + std::string(path);
}

void ContentServer::addFile(const std::string& path, std::vector<std::uint8_t> bytes) {
    std::lock_guard lock(m_mutex);
    m_answers[path] = Answer{200, std::string(bytes.begin(), bytes.end()), false, {}};
}

void ContentServer::addFile(const std::string& path, std::string_view text) {
    std::lock_guard lock(m_mutex);
    m_answers[path] = Answer{200, std::string(text), false, {}};
}

void ContentServer::addStatus(const std::string& path, int status, std::string body) {
    std::lock_guard lock(m_mutex);
    m_answers[path] = Answer{status, std::move(body), false, {}};
}

void ContentServer::addRedirect(const std::string& path, int status, const std::string& location) {
    std::lock_guard lock(m_mutex);
    m_answers[path] = Answer{status, {}, false, location};
}

void ContentServer::addHeld(const std::string& path, std::string_view text) {
    std::lock_guard lock(m_mutex);
    m_answers[path] = Answer{200, std::string(text), true, {}};
}

void ContentServer::releaseHeld() {
    {
        std::lock_guard lock(m_mutex);
        // Nothing sets this flag back, so after the first release held answers requested later go
        // out at once.
        m_releaseHeld = true;
    }
    m_released.notify_all();
}

std::vector<ContentServer::Request> ContentServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t ContentServer::requestCount(std::string_view path) const {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(
        m_requests.begin(), m_requests.end(), [&](const Request& request) { return request.path == path; }));
}

void ContentServer::answer(const std::string& method, const httplib::Request& request,
                           httplib::Response& response) {
    Request record;
    record.method = method;
    // "/a/b.txt" is recorded as "a/b.txt", the form in which the test's paths are stored in
    // m_answers.
    record.path = request.path.substr(request.path.starts_with('/') ? 1 : 0);
    const auto queryAt = request.target.find('?');
    if (queryAt != std::string::npos) {
        record.query = request.target.substr(queryAt + 1);
    }
    record.body = request.body;
    record.headers.insert(request.headers.begin(), request.headers.end());

    // A path the test never added gets this 404.
    Answer found{404, "not found", false, {}};
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(record);
        const auto entry = m_answers.find(record.path);
        if (entry != m_answers.end()) {
            // The answer is copied so that the lock can be dropped before waiting:
            // waitUntilReleased() locks the same mutex, and the test needs it to add answers or
            // release held ones.
            found = entry->second;
        }
    }
    if (found.held) {
        waitUntilReleased();
    }
    response.status = found.status;
    if (!found.location.empty()) {
        response.set_header("Location", found.location);
    }
    response.set_content(found.body, "application/octet-stream");
}

void ContentServer::waitUntilReleased() {
    std::unique_lock lock(m_mutex);
    // The condition is tested before sleeping too, so a release that came before the request is
    // not lost.
    m_released.wait(lock, [this] { return m_releaseHeld || m_stopping; });
}

} // namespace testsupport
