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
#include "platform/display/TextField.h"
#include "configs/GuideConfig.h"
#include "platform/container/Container.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

using guidetest::GuideClient;

// The edges are inclusive: a rectangle that touches the border of the outer one, or equals it,
// still lies within.
bool within(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

bool overlaps(const platform::Rect& one, const platform::Rect& other) {
    return !one.intersection(other).isEmpty();
}

// Reads the quads' own position and size, which count from their parent, and keeps their order.
// The tests therefore fix the order of the panels as well as their areas.
std::vector<platform::Rect> areas(const std::vector<std::shared_ptr<platform::Quad>>& quads) {
    std::vector<platform::Rect> rects;
    for (const auto& quad : quads) {
        rects.push_back({quad->x(), quad->y(), quad->width(), quad->height()});
    }
    return rects;
}

// Builds the overlay from steps a test writes down itself, so the expected areas follow from
// numbers in view and not from the game's table.
class GuideWndTest : public testing::Test {
protected:
    // The registry of views is global and outlives a test. The destructor's body runs before the
    // members are destroyed, so it is emptied while the client still exists.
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
    // On a screen of 1136 by 640 this hole ends at x 740 and y 556. That leaves 640 - 476 = 164
    // for the height of the left panel, 1136 - 660 = 476 for the width of the lower one and 1136 -
    // 740 = 396 for the right one. The four meet without overlapping.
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
    // This step does not set needbtn, so the button exists but hangs on no parent and cannot catch
    // the tap meant for the hole.
    EXPECT_EQ(guide->tapButton()->parent(), nullptr);
}

TEST_F(GuideWndTest, AStepWithoutAHoleDimsAllAndItsTapRaisesNext) {
    ASSERT_TRUE(client.self);
    // An empty rectangle means that there is no hole: one panel covers the screen, and the tap
    // button is the way on.
    const auto guide = guideWith({{1, {.rc = {}, .needbtn = true}}});
    guide->next(1);
    EXPECT_EQ(areas(guide->panels()), (std::vector<platform::Rect>{{0, 0, 1136, 640}}));
    ASSERT_EQ(guide->tapButton()->parent(), guide.get());
    // The last child is drawn on top and is the first to meet a touch, so the panel below cannot
    // swallow the tap.
    EXPECT_EQ(guide->getChildIndex(guide->tapButton().get()), guide->numChildren() - 1) << "above everything";
    EXPECT_EQ(guide->tapButton()->width(), 960);
    std::vector<std::string> clicks;
    guide->addSignalListener(BaseWnd::CLICK, [&](const std::any& value) {
        // any_cast throws if the signal carries another type, so a changed payload fails the test
        // instead of passing unnoticed.
        clicks.push_back(std::any_cast<std::shared_ptr<ClickVO>>(value)->type);
    });
    // Calls the handler directly; what is tested is the signal a tap leads to, not how the touch
    // finds the button.
    guide->onClick(*guide->tapButton());
    EXPECT_EQ(clicks, std::vector<std::string>{"CLICK_NEXT"});
}

TEST_F(GuideWndTest, TheChineseEditionsDimHalfAndOutlineTheHole) {
    ASSERT_TRUE(client.self);
    // Set before the guide is built and shown, since the language decides between invisible panels
    // and half-dark ones with an outline.
    GlobalConfig::g_language = "cn_s";
    const auto guide = guideWith({{2, {.rc = {464, 186, 148, 108}}}});
    guide->next(2);
    ASSERT_EQ(guide->panels().size(), 4u);
    EXPECT_DOUBLE_EQ(guide->panels().front()->alpha(), 0.5);
    ASSERT_EQ(guide->outline().size(), 4u);
    EXPECT_EQ(guide->outline().front()->colour(), GuideWnd::OUTLINE_COLOUR);
    // The outline runs one unit outside the hole: 464 and 186 become 463 and 185, and the width of
    // 148 grows by one on either side to 150.
    EXPECT_EQ(areas(guide->outline()).front(), (platform::Rect{463, 185, 150, 1}));
}

TEST_F(GuideWndTest, AStepTheTableLacksLeavesTheScreenFree) {
    ASSERT_TRUE(client.self);
    const auto guide = guideWith({{1, {.rc = {}, .needbtn = true}}});
    // Puts up the panel and the button first, so that the unknown step 40 has something to take
    // away.
    guide->next(1);
    guide->next(40);
    EXPECT_TRUE(guide->panels().empty());
    EXPECT_EQ(guide->tapButton()->parent(), nullptr);
    EXPECT_EQ(guide->clip()->parent(), nullptr);
}

TEST_F(GuideWndTest, TheHintPlaysItsOwnStepOverAndOver) {
    ASSERT_TRUE(client.self);
    // Step 3 is in the table as well, but the clip has to stay on the label of step 2.
    const auto guide = guideWith({{2, {.rc = {464, 186, 148, 108}}}, {3, {.rc = {788, 512, 170, 72}}}});
    guide->next(2);
    // 60 frames of 33 make 1980, well past one pass of the hint, so a clip that ran on instead of
    // looping would reach another label here.
    for (int frame = 0; frame < 60; ++frame) {
        client.harness.runFrame(33);
        ASSERT_EQ(guide->clip()->currentLabel(), "step2") << "frame " << frame;
    }
}

// The visible child of that name anywhere below the object, or nullptr.
std::shared_ptr<platform::DisplayObject> shownBelow(const std::shared_ptr<platform::DisplayObject>& object,
                                                    std::string_view name) {
    // Starts with the children: neither the name nor the visibility of the object itself is looked
    // at. A null object or one without children gives nullptr.
    const auto* container = object ? object->asContainer() : nullptr;
    if (!container) {
        return nullptr;
    }
    for (const auto& child : container->children()) {
        // Skips the whole branch, so a visible child inside a hidden parent is not found.
        if (!child->visible()) {
            continue;
        }
        if (child->name() == name) {
            return child;
        }
        if (auto found = shownBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Runs the same checks in several languages, since the texts differ in length and each must fit
// the same boxes.
class GuideHintTest : public GuideWndTest, public testing::WithParamInterface<const char*> {
protected:
    // The base with its client is constructed before this body runs, so the language applies from
    // the test itself on, when guideWith() builds the guide. The previous value is kept to be put
    // back afterwards, because the setting is global.
    GuideHintTest() : m_language(GlobalConfig::g_language) { GlobalConfig::g_language = GetParam(); }
    ~GuideHintTest() override { GlobalConfig::g_language = m_language; }

private:
    std::string m_language;
};

// Every step of the table, through the whole loop of its hint: a line of text that fits its box
// on the screen, a hand where there is something to tap, and neither the text nor the hand over
// the hole the step points at.
TEST_P(GuideHintTest, EveryStepSaysWhatToDoWithoutHidingItsTarget) {
    ASSERT_TRUE(client.self);
    const auto& table = client.harness.container()->find<GuideConfig>()->dict;
    // Guards the loop below, which would pass without checking anything on an empty table.
    // guideWith() takes its steps by value, so the guide works on a copy and the loop keeps
    // reading the original.
    ASSERT_GE(table.size(), 77U);
    const auto guide = guideWith(table);
    const platform::Rect screen{0, 0, static_cast<double>(GlobalVar::g_width), static_cast<double>(GlobalVar::g_height)};
    for (const auto& [step, record] : table) {
        guide->next(step);
        // The step's x counts from the holder, so it is shifted by HOLDER_X before it is compared
        // with areas measured in the guide's coordinates; y needs no shift.
        const platform::Rect hole{record.rc.x + GuideWnd::HOLDER_X, record.rc.y, record.rc.width, record.rc.height};
        // The checks come before runFrame(), so frame 0 is the hint just as next() left it, and 32
        // frames of 33 then cover 1056.
        for (int frame = 0; frame < 32; ++frame) {
            SCOPED_TRACE("step " + std::to_string(step) + ", frame " + std::to_string(frame));
            const auto text = std::dynamic_pointer_cast<platform::TextField>(shownBelow(guide->clip(), "txt"));
            ASSERT_TRUE(text) << "the hint shows a text";
            EXPECT_FALSE(text->text().empty());
            EXPECT_LE(text->textWidth(), text->width());
            EXPECT_LE(text->textHeight(), text->height());
            const platform::Rect textArea = text->getBounds(guide.get());
            EXPECT_TRUE(within(textArea, screen)) << textArea.x << "," << textArea.y;
            const auto hand = shownBelow(guide->clip(), "hand");
            // Has to be a fatal check: a step with a hole uses the hand's pointer right below. A
            // step with just the button must show a hand too, but its place is not checked.
            ASSERT_EQ(hand != nullptr, !record.rc.isEmpty() || record.needbtn)
                << "a hand where there is something to tap, and only there";
            if (!record.rc.isEmpty()) {
                const platform::Rect handArea = hand->getBounds(guide.get());
                EXPECT_TRUE(within(handArea, screen)) << handArea.x << "," << handArea.y;
                EXPECT_FALSE(overlaps(textArea, hole)) << "the text leaves the hole free";
                EXPECT_FALSE(overlaps(handArea, hole)) << "the hand points at the hole from outside";
            }
            client.harness.runFrame(33);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideHintTest, testing::Values("en", "de", "es"));

} // namespace
} // namespace vexar
