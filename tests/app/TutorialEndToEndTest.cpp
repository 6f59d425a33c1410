// The opening of the tutorial end to end: the sandbox's new role "Recruit" logs in by taps and
// typing, the intro clip plays on the native layer and is skipped, the city opens under the guide
// overlay, which moves on only when the control of its step is used, and the step the login
// worked out is reported to the game server.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/video/ClipPlayer.h"
#include "support/Colours.h"
#include "uis/guide/GuideWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;

constexpr std::uint32_t HOLE_FRAME = 0xFFD700;
constexpr std::uint32_t CLIP_SKY = 0x1B2A49;

class TutorialEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        container.dispatcher().addEventListener(EnumEventType::PLAY_CG.name(),
                                                [this](const platform::Event&) { ++clipsPlayed; });
    }

    // The login of the account "recruit", whose one role has just been created.
    void logInAsRecruit() {
        ASSERT_TRUE(runUntil([this] { return client && shown("btnstart"); }));
        tap(shown("btnstart"));
        ASSERT_TRUE(runUntil([this] { return shown("btnoplogin") != nullptr; }));
        tap(shown("btnoplogin"));
        type(shown("txtname"), "recruit");
        type(shown("txtpwd"), "Secret42");
        tap(shown("btnotherlogin"));
        ASSERT_TRUE(runUntil([this] { return shown("btnitem") && shown("btnok"); }));
        tap(shown("btnitem"));
        tap(shown("btnok"));
    }
    std::shared_ptr<platform::DisplayObject> skipButton() const {
        return platform::DisplayEngine::current()->nativeLayer().getChildByName(platform::ClipPlayer::SKIP_BUTTON);
    }
    std::int32_t step() const { return client->find<vexar::SelfModel>()->playerVO->freshtask; }
    std::vector<std::string> reports() const {
        std::vector<std::string> steps;
        for (const auto& line : sandboxLog.lines()) {
            if (line.starts_with("game <- 4257 ")) {
                steps.push_back(line.substr(line.find('{')));
            }
        }
        return steps;
    }

    int clipsPlayed = 0;
};

TEST_F(TutorialEndToEndTest, ANewRoleSkipsTheIntroClipAndFollowsTheGuideFromTheCity) {
    logInAsRecruit();
    ASSERT_TRUE(runUntil([this] { return skipButton() != nullptr; })) << "the intro clip plays";
    EXPECT_EQ(clipsPlayed, 1);
    auto* engine = platform::DisplayEngine::current();
    EXPECT_FALSE(engine->gpuLayerVisible()) << "the GPU display hides behind the clip";
    runFor(500);
    const auto clipShot = screenshot("tutorial-intro.png");
    ASSERT_TRUE(clipShot);
    EXPECT_TRUE(testsupport::colourNear(clipShot->pixel(20, 20), CLIP_SKY, 12)) << "the clip's sky";

    tap(skipButton());
    ASSERT_TRUE(runUntil([this] { return inCity && vexar::cachedWindow<vexar::GuideWnd>(); }));
    EXPECT_TRUE(engine->gpuLayerVisible());
    EXPECT_EQ(skipButton(), nullptr);
    EXPECT_EQ(reports(), std::vector<std::string>{"{ ntask: 0 }"}) << "the login's resume point";

    const auto guide = vexar::cachedWindow<vexar::GuideWnd>();
    ASSERT_EQ(step(), 1);
    ASSERT_TRUE(shown("btn")) << "the welcome step takes a tap anywhere";
    tap(shown("btn"));
    ASSERT_EQ(step(), 2);
    EXPECT_FALSE(shown("btn")) << "the campaign step lets touches through its hole only";

    tap(shown("btnstudio"));
    EXPECT_EQ(step(), 2) << "a control outside the hole takes no touch";
    EXPECT_TRUE(guide->visible());

    runFor(300);
    const auto guideShot = screenshot("tutorial-guide.png");
    ASSERT_TRUE(guideShot);
    EXPECT_TRUE(testsupport::colourNear(guideShot->pixel(373, 240), HOLE_FRAME, 16)) << "the hint frames the hole";

    tap(shown("btnbattle"));
    EXPECT_EQ(step(), 3) << "the campaign building moves the guide on";
    EXPECT_TRUE(alerts.empty()) << alerts.front();
    EXPECT_EQ(clipsPlayed, 1) << "the clip plays once";
}

} // namespace
