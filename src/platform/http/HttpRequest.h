// One HTTP request as the client's modules describe it: where, how, which form fields and how
// long to wait. HttpClient sends it; the fields are encoded here so the rules live in one place.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    using Field = std::pair<std::string, std::string>;

    std::string url;
    HttpMethod method = HttpMethod::Get;
    // Form fields in the order they are sent: the query of a GET, the body of a POST.
    std::vector<Field> form;
    // Asks every cache between us and the server for a fresh answer.
    bool bypassCache = false;
    // Milliseconds from sending until the request fails as timed out; 0 waits for ever.
    std::int64_t timeoutMs = 0;

    // The fields as application/x-www-form-urlencoded text: "name=value&..." with every byte
    // outside the unreserved set percent-encoded.
    std::string encodedForm() const;
    // The URL that goes on the wire: for a GET with fields, the fields joined to the query.
    std::string targetUrl() const;
};

} // namespace platform
