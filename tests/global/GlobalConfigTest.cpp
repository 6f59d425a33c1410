#include "global/GlobalConfig.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

// Before the launcher starts the client, its own back key and sound handling read these.
TEST(GlobalConfigTest, StartsWithTheSettingsOfAClientNotYetStarted) {
    EXPECT_EQ(GlobalConfig::g_Loader, nullptr);
    EXPECT_EQ(GlobalConfig::CLIENTVERSION, "2014093005");
    EXPECT_TRUE(GlobalConfig::CLIENTVERCODE.empty());
    EXPECT_EQ(GlobalConfig::PACKAGE_NAME, "");
    EXPECT_EQ(GlobalConfig::g_language, "cn_s");
    EXPECT_EQ(GlobalConfig::g_Platform, "tolque");
    EXPECT_FALSE(GlobalConfig::g_bForAudit);
    EXPECT_FALSE(GlobalConfig::g_bTaobao);
    EXPECT_TRUE(GlobalConfig::g_bSound);
    EXPECT_TRUE(GlobalConfig::g_snsParam.empty());
}

} // namespace
} // namespace vexar
