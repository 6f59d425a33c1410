// A content server on loopback for tests: serves a tree of files built by the test, answers
// chosen paths with error codes, holds chosen answers back until the test releases them (for
// time-outs and aborts), and records every request it receives. Runs on its own thread from
// construction until destruction; every method may be called from the test's thread.
// NOTE: destroy HTTP clients before the server: stopping waits for idle kept-alive connections
// to time out (5 s).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace testsupport {

class ContentServer {
public:
    struct Request {
        std::string method;
        std::string path;  // without the leading "/" and without the query
        std::string query; // the raw text after "?", empty when none
        std::string body;
        std::multimap<std::string, std::string> headers;

        std::string header(const std::string& name) const;
    };

    ContentServer();
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // "http://127.0.0.1:<port>/" followed by the path.
    std::string url(std::string_view path) const;

    // Paths are given without the leading "/"; a later call for a path replaces the earlier.
    void addFile(const std::string& path, std::vector<std::uint8_t> bytes);
    void addFile(const std::string& path, std::string_view text);
    void addStatus(const std::string& path, int status, std::string body = {});
    // Answered with the redirect status (301, 302, 303, 307, 308) pointing at the location.
    void addRedirect(const std::string& path, int status, const std::string& location);
    // Answered with the bytes only once releaseHeld() has been called.
    void addHeld(const std::string& path, std::string_view text);
    void releaseHeld();

    std::vector<Request> requests() const;
    std::size_t requestCount(std::string_view path) const;

private:
    struct Answer {
        int status = 200;
        std::string body;
        bool held = false;
        std::string location;
    };

    void answer(const std::string& method, const httplib::Request& request, httplib::Response& response);
    void waitUntilReleased();

    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_releaseHeld = false;
    bool m_stopping = false;
    std::map<std::string, Answer> m_answers;
    std::vector<Request> m_requests;
};

} // namespace testsupport
