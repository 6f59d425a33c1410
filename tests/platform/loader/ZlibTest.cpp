#include "platform/loader/Zlib.h"

#include "support/ZlibXmlBuilder.h"

#include <gtest/gtest.h>

using platform::Zlib;
using testsupport::ZlibXmlBuilder;

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace

TEST(Zlib, InflatesWhatWasPackedByteForByte) {
    std::string text;
    for (int i = 0; i < 200'000; ++i) {
        text += static_cast<char>(i % 251);
    }
    std::string error;
    const auto inflated = Zlib::inflate(ZlibXmlBuilder::compress(text), error);
    ASSERT_TRUE(inflated) << error;
    EXPECT_EQ(*inflated, bytesOf(text));
}

TEST(Zlib, IgnoresBytesAfterTheEndOfTheStream) {
    auto packed = ZlibXmlBuilder::compress("<a/>");
    packed.push_back(0xFF);
    packed.push_back(0x00);
    std::string error;
    const auto inflated = Zlib::inflate(packed, error);
    ASSERT_TRUE(inflated) << error;
    EXPECT_EQ(*inflated, bytesOf("<a/>"));
}

TEST(Zlib, RefusesDamagedInputWithAReason) {
    const auto packed = ZlibXmlBuilder::compress(std::string(5000, 'x') + "the end");
    auto flipped = packed;
    flipped[packed.size() / 2] ^= 0x55;
    const std::vector<std::uint8_t> raw(bytesOf("<loaders/>"));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> input;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "no data"},
        {"plain text", raw, "damaged"},
        {"truncated", std::vector<std::uint8_t>(packed.begin(), packed.end() - 6), "truncated"},
        {"header only", std::vector<std::uint8_t>(packed.begin(), packed.begin() + 2), "truncated"},
        {"a flipped byte", flipped, "damaged"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Zlib::inflate(c.input, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(Zlib, RefusesResultsAboveTheLimit) {
    const auto packed = ZlibXmlBuilder::compress(std::string(1000, 'a'));
    std::string error;
    EXPECT_FALSE(Zlib::inflate(packed, error, 999));
    EXPECT_NE(error.find("larger than 999"), std::string::npos) << error;
    EXPECT_TRUE(Zlib::inflate(packed, error, 1000));
}
