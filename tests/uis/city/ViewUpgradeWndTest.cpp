// The level-up window: what a rise brings, and where its button leads.
#include "enums/EnumEventType.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/TextField.h"
#include "support/client/CityHarness.h"
#include "uis/city/ViewUpgradeWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

using citytest::CityHarness;

// Raises SHOW_VIEWUPGRADE with the old level, after the new one is in the player's record, and
// reads the cached level-up window. The texts show which thresholds lie between the two levels and
// the caps that belong to the new one. Other tests cover the end of the experience ladder, the
// first rise, which opens nothing, and the events that follow a tap on the confirm button.
std::string textAt(const std::shared_ptr<ViewUpgradeWnd>& window, std::string_view name) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(CityHarness::part(window, "spr_upgrade_en." + std::string(name)));
    return field ? field->text() : std::string("(no text field)");
}

TEST(ViewUpgradeWndTest, ARiseShowsTheThresholdsItCrossedAndTheNewCaps) {
    struct Case {
        std::int32_t oldLevel;
        std::int32_t newLevel;
        const char* troop;
        const char* school;
    };
    // Thresholds count when they lie above the old level and up to the new one. 39 to 41 shows
    // that a jump over two levels still finds the school's, and 3 to 11 gains the same single
    // troop place as 4 to 5.
    for (const Case& c : std::vector<Case>{{4, 5, "+1", "+0"}, {19, 20, "+1", "+1"}, {10, 11, "+0", "+0"},
                                           {39, 41, "+0", "+1"}, {3, 11, "+1", "+0"}}) {
        CityHarness harness;
        harness.player().level = c.newLevel;
        harness.player().currExp = 7;
        harness.player().maxExp = 900;
        harness.dispatcher().dispatch(EnumEventType::SHOW_VIEWUPGRADE, c.oldLevel);
        const auto window = cachedWindow<ViewUpgradeWnd>();
        ASSERT_TRUE(window) << c.oldLevel << " to " << c.newLevel;
        EXPECT_EQ(textAt(window, "txtTroopCount"), c.troop) << c.oldLevel << " to " << c.newLevel;
        EXPECT_EQ(textAt(window, "txtSchoolCount"), c.school) << c.oldLevel << " to " << c.newLevel;
        EXPECT_EQ(textAt(window, "txtLevel"), std::to_string(c.newLevel));
        EXPECT_EQ(textAt(window, "txtExp"), "7/900");
        EXPECT_EQ(textAt(window, "txtMaxVexarLevel"), std::to_string(c.newLevel));
        EXPECT_EQ(textAt(window, "txtMaxStrongLevel"), std::to_string(3 * c.newLevel));
    }
}

TEST(ViewUpgradeWndTest, ARisePastTheLaddersLastRowShowsItsCeilingNotANegativeExperience) {
    CityHarness harness;
    harness.player().level = 81;
    harness.player().currExp = -2147438247;
    // A span of 0 marks the ladder's end and selects the ceiling for both numbers.
    harness.player().maxExp = 0;
    harness.dispatcher().dispatch(EnumEventType::SHOW_VIEWUPGRADE, 80);
    const auto window = cachedWindow<ViewUpgradeWnd>();
    ASSERT_TRUE(window);
    EXPECT_EQ(textAt(window, "txtExp"), "2147483647/2147483647");
}

TEST(ViewUpgradeWndTest, TheFirstRiseShowsNoWindow) {
    CityHarness harness;
    harness.player().level = 2;
    harness.dispatcher().dispatch(EnumEventType::SHOW_VIEWUPGRADE, 1);
    // No window is cached at all, which is more than a hidden one: a closed window stays on its
    // layer.
    EXPECT_FALSE(cachedWindow<ViewUpgradeWnd>());
}

TEST(ViewUpgradeWndTest, AtTheTutorialsLevelsConfirmingLeadsBackToTheCity) {
    for (const auto& [level, toCity] : std::vector<std::pair<std::int32_t, bool>>{{5, true}, {3, true}, {11, false}}) {
        CityHarness harness;
        harness.player().level = level;
        harness.dispatcher().dispatch(EnumEventType::SHOW_VIEWUPGRADE, level - 1);
        const auto window = cachedWindow<ViewUpgradeWnd>();
        ASSERT_TRUE(window);
        // Drops what opening the window raised, so that the comparison below covers the tap alone.
        harness.events.clear();
        harness.tap(window, "btnmiddle");
        EXPECT_FALSE(window->visible()) << "hidden for reuse";
        EXPECT_TRUE(window->parent()) << "kept on its layer";
        const std::vector<std::string> city = {"REMOVE_FIGHT_RESULT", "NEXT_GUIDE", "citygroup > SHOW_CITY"};
        // The whole list is compared, order included. At level 11 the tap closes the window and
        // raises no event.
        EXPECT_EQ(harness.raised(), toCity ? city : std::vector<std::string>{}) << "level " << level;
    }
}

} // namespace
} // namespace vexar
