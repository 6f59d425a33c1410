// The guide overlay as a step shows it: the four dimming panels around the hole, the outline of
// the Chinese editions, the hint clip at the step's label and the full-screen tap button.
#include "uis/guide/GuideWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "mediators/guide/GuideClient.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

using guidetest::GuideClient;

std::vector<platform::Rect> areas(const std::vector<std::shared_ptr<platform::Quad>>& quads) {
    std::vector<platform::Rect> rects;
    for (const auto& quad : quads) {
        rects.push_back({quad->x(), quad->y(), quad->width(), quad->height()});
    }
    return rects;
}

class GuideWndTest : public testing::Test {
protected:
    ~GuideWndTest() override { GlobalVar::g_Views.clear(); }

    std::shared_ptr<GuideWnd> guideWith(std::map<std::int32_t, GuideStepVO> steps) {
        auto guide = std::make_shared<GuideWnd>();
        guide->initGuide(std::move(steps));
        return guide;
    }

    GuideClient client;
};

TEST_F(GuideWndTest, FourPanelsDimEverythingButTheHole) {
    ASSERT_TRUE(client.self);
    const auto guide = guideWith({{6, {.rc = {660, 476, 80, 80}}}});
    guide->next(6);
    EXPECT_EQ(areas(guide->panels()), (std::vector<platform::Rect>{
                                          {0, 0, 1136, 476},     // above, the whole band
                                          {0, 476, 660, 164},    // left, down to the bottom
                                          {660, 556, 476, 84},   // below, to the right end
                                          {740, 476, 396, 80},   // right, at the hole's height
                                      }));
    for (const auto& panel : guide->panels()) {
        EXPECT_EQ(panel->alpha(), 0) << "invisible outside the Chinese editions, still taking touches";
    }
    EXPECT_TRUE(guide->outline().empty());
    EXPECT_EQ(guide->clip()->currentLabel(), "step6");
    EXPECT_EQ(guide->tapButton()->parent(), nullptr);
}

TEST_F(GuideWndTest, AStepWithoutAHoleDimsAllAndItsTapRaisesNext) {
    ASSERT_TRUE(client.self);
    const auto guide = guideWith({{1, {.rc = {}, .needbtn = true}}});
    guide->next(1);
    EXPECT_EQ(areas(guide->panels()), (std::vector<platform::Rect>{{0, 0, 1136, 640}}));
    ASSERT_EQ(guide->tapButton()->parent(), guide.get());
    EXPECT_EQ(guide->getChildIndex(guide->tapButton().get()), guide->numChildren() - 1) << "above everything";
    EXPECT_EQ(guide->tapButton()->width(), 960);
    std::vector<std::string> clicks;
    guide->addSignalListener(BaseWnd::CLICK, [&](const std::any& value) {
        clicks.push_back(std::any_cast<std::shared_ptr<ClickVO>>(value)->type);
    });
    guide->onClick(*guide->tapButton());
    EXPECT_EQ(clicks, std::vector<std::string>{"CLICK_NEXT"});
}

TEST_F(GuideWndTest, TheChineseEditionsDimHalfAndOutlineTheHole) {
    ASSERT_TRUE(client.self);
    GlobalConfig::g_language = "cn_s";
    const auto guide = guideWith({{2, {.rc = {464, 186, 148, 108}}}});
    guide->next(2);
    ASSERT_EQ(guide->panels().size(), 4u);
    EXPECT_DOUBLE_EQ(guide->panels().front()->alpha(), 0.5);
    ASSERT_EQ(guide->outline().size(), 4u);
    EXPECT_EQ(guide->outline().front()->colour(), GuideWnd::OUTLINE_COLOUR);
    EXPECT_EQ(areas(guide->outline()).front(), (platform::Rect{463, 185, 150, 1}));
}

TEST_F(GuideWndTest, AStepTheTableLacksLeavesTheScreenFree) {
    ASSERT_TRUE(client.self);
    const auto guide = guideWith({{1, {.rc = {}, .needbtn = true}}});
    guide->next(1);
    guide->next(40);
    EXPECT_TRUE(guide->panels().empty());
    EXPECT_EQ(guide->tapButton()->parent(), nullptr);
    EXPECT_EQ(guide->clip()->parent(), nullptr);
}

TEST_F(GuideWndTest, TheHintPlaysItsOwnStepOverAndOver) {
    ASSERT_TRUE(client.self);
    const auto guide = guideWith({{2, {.rc = {464, 186, 148, 108}}}, {3, {.rc = {788, 512, 170, 72}}}});
    guide->next(2);
    for (int frame = 0; frame < 60; ++frame) {
        client.harness.runFrame(33);
        ASSERT_EQ(guide->clip()->currentLabel(), "step2") << "frame " << frame;
    }
}

} // namespace
} // namespace vexar
