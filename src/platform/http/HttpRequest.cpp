/*
 * Turns a request's form fields into percent-encoded text and, for a GET, joins that text to the
 * URL.
 */
#include "platform/http/HttpRequest.h"

namespace platform {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void appendEncoded(std::string& out, const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // A plain char may be negative from 0x80 up and would then index hex below its start; as
        // unsigned, byte 0xE9 gives hex[14] and hex[9], so "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
}

} // namespace

std::string HttpRequest::encodedForm() const {
    std::string out;
    for (const auto& [name, value] : form) {
        // Each field adds at least its '=', so out is empty only before the first field, even when
        // names are empty.
        if (!out.empty()) {
            out += '&';
        }
        appendEncoded(out, name);
        out += '=';
        appendEncoded(out, value);
    }
    return out;
}

std::string HttpRequest::targetUrl() const {
    if (method != HttpMethod::Get || form.empty()) {
        return url;
    }
    // A fragment never goes on the wire; it is dropped so that the fields end the URL.
    const auto fragmentAt = url.find('#');
    std::string target = url.substr(0, fragmentAt);
    const char separator = target.find('?') == std::string::npos ? '?' : '&';
    // A target that already ends in a separator takes no second one: "/a?" with x=1 gives
    // "/a?x=1", while "/a?b=2" gives "/a?b=2&x=1".
    const bool endsWithSeparator = !target.empty() && (target.back() == '?' || target.back() == '&');
    if (!endsWithSeparator) {
        target += separator;
    }
    target += encodedForm();
    return target;
}

} // namespace platform
