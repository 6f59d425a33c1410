// What a finished HTTP request hands to its callbacks: the answer of a request that succeeded
// (status 200 to 299), or why it failed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct HttpResponse {
    std::string url;
    int status = 0;
    std::vector<std::uint8_t> body;

    // The body as text (the bytes as they came, normally UTF-8).
    std::string text() const { return std::string(body.begin(), body.end()); }
};

enum class HttpErrorKind {
    Io,       // no connection, a broken transfer, or an answer with an error status
    Security, // the secure connection could not be trusted, or a redirect would leave it
    Timeout,  // no complete answer within the request's time-out
};

struct HttpError {
    HttpErrorKind kind = HttpErrorKind::Io;
    std::string url;
    // The answer's status when the server answered with an error status, else 0.
    int status = 0;
    std::string message;
};

} // namespace platform
