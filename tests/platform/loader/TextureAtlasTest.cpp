#include "platform/loader/TextureAtlas.h"

#include "support/AtlasFile.h"

#include <gtest/gtest.h>
#include <string>

using platform::TextureAtlas;
using testsupport::atlasFile;

namespace {

const std::string kPicture = "\x89PNG-pixels";

} // namespace

TEST(TextureAtlas, ReadsTheRegionsInOrderAndLocatesThePicture) {
    const std::string list = R"({"regions":[{"name":"btn_ok","x":0,"y":0,"width":64,"height":32},)"
                             R"({"name":"中文","x":64,"y":8,"width":1,"height":2147483647}]})";
    const auto file = atlasFile(list, kPicture);
    std::string error;
    const auto atlas = TextureAtlas::parse(file, error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_EQ(atlas->regions().size(), 2u);
    EXPECT_EQ(atlas->regions()[0].name, "btn_ok");
    EXPECT_EQ(atlas->regions()[0].width, 64);
    EXPECT_EQ(atlas->regions()[0].height, 32);
    const auto* second = atlas->region("中文");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x, 64);
    EXPECT_EQ(second->y, 8);
    EXPECT_EQ(second->height, 2147483647);
    EXPECT_EQ(atlas->region("missing"), nullptr);
    EXPECT_EQ(atlas->imageOffset(), 12 + list.size());
    EXPECT_EQ(std::string(file.begin() + static_cast<std::ptrdiff_t>(atlas->imageOffset()), file.end()),
              kPicture);
    EXPECT_EQ(atlas->imageSize(), kPicture.size());
}

TEST(TextureAtlas, RefusesDamagedFilesWithAReason) {
    const std::string good = R"({"regions":[{"name":"a","x":0,"y":0,"width":1,"height":1}]})";
    auto wrongMagic = atlasFile(good, kPicture);
    wrongMagic[0] = 'X';
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "not an atlas"},
        {"short header", std::vector<std::uint8_t>(TextureAtlas::kMagic.begin(), TextureAtlas::kMagic.end()),
         "not an atlas"},
        {"wrong magic", wrongMagic, "not an atlas"},
        {"length past the end", atlasFile(good, "png", 4096), "past the end"},
        {"length of 2^32-1", atlasFile(good, "png", 0xFFFFFFFFu), "past the end"},
        {"list not JSON", atlasFile("{regions:", "png"), "JSON"},
        {"list not an object", atlasFile("[1,2]", "png"), "JSON"},
        {"regions not an array", atlasFile(R"({"regions":{}})", "png"), "JSON"},
        {"region without name", atlasFile(R"({"regions":[{"x":0,"y":0,"width":1,"height":1}]})", "png"),
         "region 0"},
        {"empty name", atlasFile(R"({"regions":[{"name":"","x":0,"y":0,"width":1,"height":1}]})", "png"),
         "region 0"},
        {"negative x",
         atlasFile(
             R"({"regions":[{"name":"a","x":0,"y":0,"width":1,"height":1},{"name":"b","x":-1,"y":0,"width":1,"height":1}]})",
             "png"),
         "region 1"},
        {"zero width", atlasFile(R"({"regions":[{"name":"a","x":0,"y":0,"width":0,"height":1}]})", "png"),
         "region 0"},
        {"fraction", atlasFile(R"({"regions":[{"name":"a","x":0.5,"y":0,"width":1,"height":1}]})", "png"),
         "region 0"},
        {"too large",
         atlasFile(R"({"regions":[{"name":"a","x":2147483648,"y":0,"width":1,"height":1}]})", "png"),
         "region 0"},
        {"text number", atlasFile(R"({"regions":[{"name":"a","x":"1","y":0,"width":1,"height":1}]})", "png"),
         "region 0"},
        {"no picture", atlasFile(good, ""), "no picture"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(TextureAtlas::parse(c.file, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}
