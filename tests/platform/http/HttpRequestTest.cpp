/*
 * Checks how a request turns its form fields into an encoded string and into the address it is
 * sent to. Both tests run a table of inputs through encodedForm() or targetUrl() without any
 * network.
 */
#include "platform/http/HttpRequest.h"

#include <gtest/gtest.h>

using platform::HttpMethod;
using platform::HttpRequest;

TEST(HttpRequest, FormFieldsAreEncodedInOrderWithEveryReservedBytePercentEncoded) {
    struct Case {
        std::vector<HttpRequest::Field> form;
        std::string encoded;
    };
    // An empty form gives an empty string, and empty names or values keep their "=". A character
    // beyond ASCII is encoded byte by byte, so three UTF-8 bytes become three escapes, while
    // letters, digits and "-._~" stay as they are.
    const Case cases[] = {
        {{}, ""},
        {{{"a", "1"}, {"b", "x y"}}, "a=1&b=x%20y"},
        {{{"name", "\xE4\xB8\xAD"}}, "name=%E4%B8%AD"},
        {{{"k&=", "v+?/%#"}}, "k%26%3D=v%2B%3F%2F%25%23"},
        {{{"safe", "AZaz09-._~"}}, "safe=AZaz09-._~"},
        {{{"empty", ""}, {"", "x"}}, "empty=&=x"},
    };
    for (const auto& c : cases) {
        HttpRequest request;
        request.form = c.form;
        EXPECT_EQ(request.encodedForm(), c.encoded);
    }
}

TEST(HttpRequest, GetFieldsJoinTheQueryWhilePostLeavesTheUrlAlone) {
    struct Case {
        std::string url;
        HttpMethod method;
        std::string target;
    };
    // An address that already ends in "?" or "&" gets no second separator, and a fragment such as
    // "#top" is dropped before the query is added.
    const Case cases[] = {
        {"http://h/p", HttpMethod::Get, "http://h/p?a=1&b=2"},
        {"http://h/p?v=3", HttpMethod::Get, "http://h/p?v=3&a=1&b=2"},
        {"http://h/p?", HttpMethod::Get, "http://h/p?a=1&b=2"},
        {"http://h/p?v=3&", HttpMethod::Get, "http://h/p?v=3&a=1&b=2"},
        {"http://h/p#top", HttpMethod::Get, "http://h/p?a=1&b=2"},
        {"", HttpMethod::Get, "?a=1&b=2"},
        {"http://h/p", HttpMethod::Post, "http://h/p"},
    };
    for (const auto& c : cases) {
        HttpRequest request;
        request.url = c.url;
        request.method = c.method;
        request.form = {{"a", "1"}, {"b", "2"}};
        EXPECT_EQ(request.targetUrl(), c.target) << c.url;
    }
    // Without fields nothing is appended, not even a separator.
    HttpRequest bare;
    bare.url = "http://h/p?v=3";
    EXPECT_EQ(bare.targetUrl(), "http://h/p?v=3");
}
