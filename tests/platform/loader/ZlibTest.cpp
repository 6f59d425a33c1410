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

TEST(Zlib, InflatesStreamsOfEveryRatioWhole) {
    // From text that hardly shrinks to a run that shrinks a thousand times: the inflated size is
    // unknown beforehand, so each needs a different room.
    struct Case {
        const char* what;
        std::string text;
    };
    std::string varied;
    for (std::uint32_t i = 0, seed = 1; i < 300'000; ++i) {
        seed = seed * 1103515245u + 12345u;
        varied += static_cast<char>(seed >> 24);
    }
    std::string rows;
    for (int i = 0; i < 20'000; ++i) {
        rows += "<item id=\"" + std::to_string(i % 7) + "\" name=\"same\"/>";
    }
    std::string variedAgain;
    for (std::uint32_t i = 0, seed = 7; i < 600'000; ++i) {
        seed = seed * 1103515245u + 12345u;
        variedAgain += static_cast<char>(seed >> 24);
    }
    const Case cases[] = {
        {"varied bytes", varied},
        {"repeated rows", rows},
        {"one byte repeated", std::string(3'000'000, 'a')},
        // Packed larger than half a megabyte: the first room is kept below 32 MB, too small here.
        {"varied bytes, then a long run", variedAgain + std::string(40'000'000, 'a')},
    };
    for (const auto& c : cases) {
        const auto packed = ZlibXmlBuilder::compress(c.text);
        std::string error;
        const auto inflated = Zlib::inflate(packed, error);
        ASSERT_TRUE(inflated) << c.what << ": " << error;
        EXPECT_EQ(*inflated, bytesOf(c.text)) << c.what;
        const auto once = Zlib::inflateOnce(packed, error);
        ASSERT_TRUE(once) << c.what << ": " << error;
        EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(once->bytes.get()), once->size), c.text)
            << c.what;
    }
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
