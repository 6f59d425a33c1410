// The city entry's rules that stand on their own: which devices play the intro clip, and when the
// window cache is trimmed.
#include "commands/city/ShowCityCMD.h"
#include "global/GlobalVar.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

TEST(ShowCityIntroTest, OnlyTheOlderIosDevicesSkipTheClip) {
    struct Case {
        const char* osType;
        const char* osText;
        bool plays;
    };
    for (const Case& c : std::vector<Case>{{"android", "AND 4.4", true},
                                           {"pc", "LNX 6.1", true},
                                           {"ios", "iPhone OS 9.3 iPad1,1", false},
                                           {"ios", "iPhone OS 9.3 iPad2,5", true},
                                           {"ios", "iPhone OS 9.3 iPod4,1", false},
                                           {"ios", "iPhone OS 9.3 iPod5,1", true},
                                           {"ios", "iPhone OS 9.3 iPhone3,1", false},
                                           {"ios", "iPhone OS 9.3 iPhone4,1", true},
                                           {"ios", "iPhone OS 11 iPhone10,3", false},
                                           {"ios", "iOS 9.3", false}}) {
        EXPECT_EQ(ShowCityCMD::canPlayIntro(c.osType, c.osText), c.plays) << c.osText;
    }
}

class WindowCacheTrimTest : public testing::Test {
protected:
    ~WindowCacheTrimTest() override { GlobalVar::g_Views.clear(); }

    std::shared_ptr<platform::Sprite> cache(const std::string& name) {
        auto window = std::make_shared<platform::Sprite>();
        GlobalVar::g_Views[name] = window;
        return window;
    }
    void fill(std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            cache("FeatureWnd" + std::to_string(index));
        }
    }
};

TEST_F(WindowCacheTrimTest, NineteenWindowsStay) {
    cache("CityWnd");
    fill(18);
    GlobalVar::g_Views["EmptiedWnd"] = nullptr;
    EXPECT_FALSE(ShowCityCMD::trimWindowCache()) << "an emptied entry does not count";
    EXPECT_EQ(GlobalVar::g_Views.at("FeatureWnd0") != nullptr, true);
}

TEST_F(WindowCacheTrimTest, TwentyWindowsKeepOnlyTheKeepList) {
    const auto city = cache("CityWnd");
    const auto chat = cache("ChatPanel");
    const auto shownFeature = cache("ShownWnd");
    auto parent = std::make_shared<platform::Sprite>();
    parent->addChild(shownFeature);
    fill(17);
    ASSERT_TRUE(ShowCityCMD::trimWindowCache());
    EXPECT_EQ(GlobalVar::g_Views.at("CityWnd"), city);
    EXPECT_EQ(GlobalVar::g_Views.at("ChatPanel"), chat);
    for (std::size_t index = 0; index < 17; ++index) {
        const std::string key = "FeatureWnd" + std::to_string(index);
        ASSERT_TRUE(GlobalVar::g_Views.contains(key)) << "the key stays";
        EXPECT_EQ(GlobalVar::g_Views.at(key), nullptr) << key;
    }
    EXPECT_EQ(parent->numChildren(), 0) << "a disposed window leaves its parent";
}

} // namespace
} // namespace vexar
