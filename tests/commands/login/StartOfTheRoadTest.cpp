// The zone screen and the loading of the login resources: which screen comes next, the start
// parameters of a hosting loader, and the store review's neutral pictures.
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "login/LoginHarness.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "platform/loader/FileLoader.h"
#include "platform/loader/LoaderQueue.h"
#include "support/client/ClientHarness.h"

#include <gtest/gtest.h>

namespace logintest {
namespace {

using vexar::EnumEventType;
using vexar::GlobalConfig;

// The sample configuration with the two login pictures the store review replaces.
std::string withLoginPictures(std::string config) {
    // Both raw strings open with a line break, so the block can be put directly behind the opening
    // tag without running into it.
    const std::string pictures = R"(
    <binary name="img_login_bg" url="res/ui/img_login_bg.atf"/>
    <binary name="img_regchar" url="res/ui/img_regchar.atf"/>)";
    const std::string empty = "<group name=\"logingroup\"/>";
    const std::string opening = "<group name=\"logingroup\">";
    // A self-closed group has no inside to insert into, so it is swapped for an opening and
    // closing pair around the pictures. A group that is already open keeps its entries, and the
    // pictures go in front of them. The configuration must spell the group in one of these two
    // exact forms, as the search compares plain text and not parsed XML.
    if (const auto at = config.find(empty); at != std::string::npos) {
        config.replace(at, empty.size(), opening + pictures + "\n  </group>");
    } else {
        config.insert(config.find(opening) + opening.size(), pictures);
    }
    return config;
}

class StartOfTheRoadTest : public testing::Test {
protected:
    // The group and the follow-up of the last load asked for.
    using Load = std::pair<std::string, std::string>;
    // Reads the data of the newest load event. The pointer form of any_cast gives null for absent
    // data or another type, so a test without a load compares against "none" and fails with
    // readable values instead of an exception.
    Load lastLoad() const {
        const auto data = road.lastData(EnumEventType::LOADGROUP.name());
        const auto* request = std::any_cast<std::shared_ptr<vexar::LoadGroupVO>>(&data);
        return request && *request ? Load{(*request)->groupName, (*request)->evtAfterLoading.type()}
                                   : Load{"none", "none"};
    }

    // The found loader is dereferenced at once, so the name must belong to a loader the
    // configuration created.
    std::string urlOf(const std::string& loader) {
        return road.client.loaders->find<platform::FileLoader>(loader)->url();
    }

    LoginHarness road;
};

TEST_F(StartOfTheRoadTest, TheZoneScreenLoadsTheLoginGroupAndOpensTheServerSelection) {
    ASSERT_TRUE(road.start());
    EXPECT_EQ(std::any_cast<std::int32_t>(road.lastData(EnumEventType::START_LOGIN.name())), 1);
    EXPECT_EQ(lastLoad(), (Load{"logingroup", EnumEventType::SHOW_SELSERVER.name()}));
    // The follow-up event is named in the request but comes after the loading, so the test runs on
    // until it is heard.
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_SELSERVER.name()); }));
}

TEST_F(StartOfTheRoadTest, ZeroAsksForTheLoginWindowInstead) {
    ASSERT_TRUE(road.start());
    // The start has already asked for a load that leads to the server selection; lastLoad sees the
    // newer request made here.
    road.dispatch(EnumEventType::START_LOGIN, std::int32_t{0});
    EXPECT_EQ(lastLoad(), (Load{"logingroup", EnumEventType::SHOW_LOGIN.name()}));
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_LOGIN.name()); }));
}

TEST_F(StartOfTheRoadTest, StartParametersNamingAShownZoneChooseItAndLoadNothing) {
    ASSERT_TRUE(road.start());
    GlobalConfig::g_snsParam = {{"serverid", "2"}};
    // The journal already holds the events of the start. Comparing what follows this mark with an
    // exact list also proves that no load event came after the zone was chosen.
    const auto mark = road.journal().size();
    road.dispatch(EnumEventType::SHOW_ZONE);
    EXPECT_EQ(road.since(mark),
              (std::vector<std::string>{EnumEventType::SHOW_ZONE.name(), EnumEventType::START_LOGIN.name()}));
    EXPECT_EQ(std::any_cast<std::int32_t>(road.lastData(EnumEventType::START_LOGIN.name())), 0);
    ASSERT_NE(road.loginModel()->currZone(), nullptr);
    EXPECT_EQ(road.loginModel()->currZone()->id, 2);
    EXPECT_TRUE(road.client.logged(platform::LogLevel::Info, "connect to server 2 directly"));
}

// The value 1 is also what the start itself sends, so the log line is what shows that the
// parameter was looked up and matched no zone.
TEST_F(StartOfTheRoadTest, StartParametersNamingNoShownZoneLeadToTheServerSelection) {
    ASSERT_TRUE(road.start());
    GlobalConfig::g_snsParam = {{"serverid", "3"}};
    road.dispatch(EnumEventType::SHOW_ZONE);
    EXPECT_EQ(std::any_cast<std::int32_t>(road.lastData(EnumEventType::START_LOGIN.name())), 1);
    EXPECT_TRUE(road.client.logged(platform::LogLevel::Info, "can not find the server 3"));
}

TEST_F(StartOfTheRoadTest, TheStoreReviewLoadsTheNeutralLoginPictures) {
    // The flag and the configuration have to be in place before the start, because the loaders are
    // looked up right after it. The loader names stay the same and the address alone changes, with
    // a 2 before the extension.
    road.client.audit = true;
    road.client.loaderConfig = withLoginPictures(road.client.loaderConfig);
    ASSERT_TRUE(road.start());
    EXPECT_EQ(urlOf("img_login_bg"), "res/ui/img_login_bg2.atf");
    EXPECT_EQ(urlOf("img_regchar"), "res/ui/img_regchar2.atf");
}

TEST_F(StartOfTheRoadTest, OutsideTheStoreReviewThePicturesStay) {
    road.client.loaderConfig = withLoginPictures(road.client.loaderConfig);
    ASSERT_TRUE(road.start());
    EXPECT_EQ(urlOf("img_login_bg"), "res/ui/img_login_bg.atf");
    EXPECT_EQ(urlOf("img_regchar"), "res/ui/img_regchar.atf");
}

} // namespace
} // namespace logintest
