// The daily shortcuts over the city: where each button leads at the levels around its gate (the
// window hidden first every time), the background of each language, the layout variant and its
// captions, and where the parts stand on the narrow and the wide stage; and the window drawn off
// screen.
#include "commands/shortcut/ShowFiveWorkCMD.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "mediators/shortcut/FiveWorkWndMediator.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/loader/FileLoader.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "support/client/CityHarness.h"
#include "uis/city/CityWnd.h"
#include "uis/common/IconProxy.h"
#include "support/client/HubWindows.h"
#include "uis/activity/ShowActivityParam.h"
#include "uis/shortcut/FiveWorkWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vexar {
namespace {

// Opens the daily shortcuts over a loaded city and checks where each button leads. A test sets the
// player's level, dispatches SHOW_FIVEWORK, taps a part and reads the raised events and alerts
// from the harness. The window is cached, so one test can open it repeatedly with different player
// data. The derived fixtures pass another edition to the constructor, because language and stage
// width have to be known before the city and the window are built.
class FiveWorkWndTest : public testing::Test {
protected:
    // The hub windows, the mediator and the command go in before openCity. The city is kept so
    // that cityShown can tell whether it is still visible beneath the dialog.
    explicit FiveWorkWndTest(citytest::CityEdition edition = {}) : harness(std::move(edition)) {
        hubtest::loadHubWindows(harness.windows);
        harness.windows.add(platform::BeanAddition::of(std::make_shared<FiveWorkWndMediator>()));
        harness.windows.add(platform::BeanAddition::command<ShowFiveWorkCMD>(EnumEventType::SHOW_FIVEWORK));
        city = harness.openCity();
    }

    std::shared_ptr<FiveWorkWnd> open() {
        harness.dispatcher().dispatch(EnumEventType::SHOW_FIVEWORK);
        return cachedWindow<FiveWorkWnd>();
    }
    // The caption is inside the button's up skin and not on the button itself. A missing button,
    // skin text or wrong type gives "(none)", so a failed comparison shows what was absent.
    std::string caption(const std::shared_ptr<FiveWorkWnd>& window, std::string_view button) const {
        const auto found = std::dynamic_pointer_cast<platform::Button>(citytest::CityHarness::part(window->buttons(), button));
        const auto text = found ? std::dynamic_pointer_cast<platform::TextField>(
                                      citytest::CityHarness::part(found->upSkin(), "txtname"))
                                : nullptr;
        return text ? text->text() : "(none)";
    }

    // The city is on a shown layer: a full-screen window hides the layer, a dialog dims it.
    bool cityShown() const {
        return city->visible() && harness.windows.viewManager->layer(TQViewManager::UI_LAYER)->visible();
    }

    citytest::CityHarness harness;
    std::shared_ptr<CityWnd> city;
};

// Each gate is tried on both sides of its limit: the campaign at 3 and 4, the arena at 11 and 12,
// the pilots at 9 and 10. At level 11 the arena button gives only the alert, at 12 it loads
// arenagroup. The window must be hidden in every case, the refused ones included.
TEST_F(FiveWorkWndTest, EachShortcutHidesTheWindowThenLeadsToItsFeatureBehindItsGate) {
    struct Case {
        const char* button;
        std::int32_t level;
        std::vector<std::string> raised;
        std::vector<std::string> alerts;
    };
    // The notice is built with 10, the level at which the pilot case below is first let through.
    const std::string pilotNotice = GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, 10);
    const std::vector<Case> cases{
        {"btnbattle", 3, {"NEXT_GUIDE", "transcriptgroup > SHOW_TRANSCRIPT"}, {}},
        {"btnbattle", 4, {"NEXT_GUIDE", "transcriptgroup > SHOW_BATTLEFAMILY"}, {}},
        {"btnegg", 1, {"egggroup > SHOW_EGG"}, {}},
        {"btnarena", 11, {"SHOW_ALERT"}, {GlobalString::ARENA_NOT_ACTIVE}},
        {"btnarena", 12, {"arenagroup > SHOW_ARENA"}, {}},
        {"btnpilot", 9, {"SHOW_ALERT"}, {pilotNotice}},
        {"btnpilot", 10, {"pilotgroup > SHOW_SCHOOL"}, {}},
        {"btnboss", 1, {"vipgroup > SHOW_ACTIVITY"}, {}},
        {"btnclose", 30, {}, {}},
    };
    for (const auto& c : cases) {
        harness.player().level = c.level;
        const auto window = open();
        ASSERT_TRUE(window && window->visible()) << c.button;
        EXPECT_TRUE(cityShown()) << "a dialog over the dimmed city";
        // Cleared after opening, so that the lists compared below hold only what the tap caused.
        // For btnclose both must be empty.
        harness.events.clear();
        // The close button belongs to the window and the others to the sprite of buttons. One side
        // is made a std::string because comparing two char pointers would compare addresses.
        const auto target = c.button == std::string("btnclose") ? citytest::CityHarness::part(window, "btnclose")
                                                                 : citytest::CityHarness::part(window->buttons(), c.button);
        ASSERT_TRUE(target) << c.button;
        harness.windows.tap(*target);
        EXPECT_FALSE(window->visible()) << c.button << " at level " << c.level;
        EXPECT_EQ(harness.raised(), c.raised) << c.button << " at level " << c.level;
        EXPECT_EQ(harness.alerts(), c.alerts) << c.button << " at level " << c.level;
    }
}

// The table above sees only event names, so this test opens the request itself. The string "-1"
// travels as the data of SHOW_EGG and names no particular pane.
TEST_F(FiveWorkWndTest, TheCapsuleShortcutKeepsThePaneTheCapsuleWindowShowedLast) {
    const auto window = open();
    harness.events.clear();
    harness.windows.tap(*citytest::CityHarness::part(window->buttons(), "btnegg"));
    const auto& entries = harness.events.entries();
    ASSERT_EQ(entries.size(), 1u);
    // The pointer form of any_cast gives null on another type instead of throwing. Both that
    // pointer and the shared pointer it leads to are checked before use.
    const auto* request = std::any_cast<std::shared_ptr<LoadGroupVO>>(&entries[0].data);
    ASSERT_TRUE(request && *request);
    const std::string* pane = (*request)->evtAfterLoading.as(EnumEventType::SHOW_EGG);
    ASSERT_TRUE(pane);
    EXPECT_EQ(*pane, "-1");
}

// Looks at the data behind the vipgroup load: SHOW_ACTIVITY carries panel index 4. The events are
// cleared after opening, so the single entry must come from the tap.
TEST_F(FiveWorkWndTest, TheBossShortcutOpensTheActivityWindowOnItsWorldBossPanel) {
    const auto window = open();
    harness.events.clear();
    harness.windows.tap(*citytest::CityHarness::part(window->buttons(), "btnboss"));
    const auto& entries = harness.events.entries();
    ASSERT_EQ(entries.size(), 1u);
    const auto* request = std::any_cast<std::shared_ptr<LoadGroupVO>>(&entries[0].data);
    ASSERT_TRUE(request && *request);
    EXPECT_EQ((*request)->groupName, "vipgroup");
    const ShowActivityParam* panel = (*request)->evtAfterLoading.as(EnumEventType::SHOW_ACTIVITY);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->idx, 4);
    EXPECT_EQ(panel->group, nullptr) << "no window follows it";
}

TEST_F(FiveWorkWndTest, TheButtonsCarryTheirCaptionsAndTheBackgroundTheSharedWesternPicture) {
    const auto window = open();
    EXPECT_EQ(window->buttons()->name(), "daywork");
    // The comparison is exact, and the blank at the end belongs to the caption.
    EXPECT_EQ(caption(window, "btnbattle"), "Campaign ");
    EXPECT_EQ(caption(window, "btnegg"), "Capsule");
    EXPECT_EQ(caption(window, "btnarena"), "Arena");
    EXPECT_EQ(caption(window, "btnpilot"), "Recruit Pilot");
    EXPECT_EQ(caption(window, "btnboss"), "Boss War");
    const auto background = harness.windows.loaders.find<platform::FileLoader>(FiveWorkWnd::BACKGROUND_LOADER);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->url(), "res/bg/img_five_work_en.atf");
}

// The path is chosen from the language code alone, so all five languages can be checked without
// building a city for each.
TEST(FiveWorkWndBackground, TheChineseEditionsHaveTheirOwnPictureAndTheOthersShareOne) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"cn_s", "res/bg/img_five_work.atf"},    {"cn_t", "res/bg/img_five_work.atf"},
        {"en", "res/bg/img_five_work_en.atf"},   {"de", "res/bg/img_five_work_en.atf"},
        {"es", "res/bg/img_five_work_en.atf"},
    };
    for (const auto& [language, path] : cases) {
        EXPECT_EQ(FiveWorkWnd::backgroundPath(language), path) << language;
    }
}

// The background is enlarged by 1136 / 1024, about 1.109, and starts at (960 - 1136) / 2 = -88,
// which spreads the overhang over both sides. The buttons shrink by the inverse, about 0.901, and
// stay at 0.
TEST_F(FiveWorkWndTest, OnTheNarrowStageTheBackgroundStartsLeftOfTheWindowAndTheButtonsFitIt) {
    const auto window = open();
    EXPECT_DOUBLE_EQ(window->background()->x(), -88);
    EXPECT_DOUBLE_EQ(window->background()->scaleX(), 1136.0 / 1024);
    EXPECT_DOUBLE_EQ(window->background()->scaleY(), 1136.0 / 1024);
    EXPECT_DOUBLE_EQ(window->buttons()->x(), 0);
    EXPECT_DOUBLE_EQ(window->buttons()->scaleX(), 1024.0 / 1136);
    const auto close = citytest::CityHarness::part(window, "btnclose");
    ASSERT_TRUE(close);
    EXPECT_DOUBLE_EQ(close->x(), 895);
    EXPECT_DOUBLE_EQ(close->y(), 16);
}

class FiveWorkWndWideGermanTest : public FiveWorkWndTest {
protected:
    // Language and width are changed together, so this one edition covers both the German layout
    // and the wide stage.
    FiveWorkWndWideGermanTest() : FiveWorkWndTest({.language = "de", .stageWidth = 1136}) {}
};

// The wide stage has 1136 - 960 = 176 more, and half of it, 88, moves the buttons from 0 to 88 and
// the close button from 895 to 983. The background keeps its -88. Finding btnboss shows that the
// German layout uses the same part names, which the tap handling relies on.
TEST_F(FiveWorkWndWideGermanTest, OnTheWideStageTheButtonsAndTheCloseButtonMoveRightInTheGermanLayout) {
    ASSERT_EQ(GlobalConfig::g_language, "de");
    const auto window = open();
    EXPECT_DOUBLE_EQ(window->buttons()->x(), 88);
    const auto close = citytest::CityHarness::part(window, "btnclose");
    ASSERT_TRUE(close);
    EXPECT_DOUBLE_EQ(close->x(), 895 + 88);
    EXPECT_DOUBLE_EQ(window->background()->x(), -88);
    const auto background = harness.windows.loaders.find<platform::FileLoader>(FiveWorkWnd::BACKGROUND_LOADER);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->url(), "res/bg/img_five_work_en.atf");
    EXPECT_TRUE(citytest::CityHarness::part(window->buttons(), "btnboss")) << "spr_daywork_de holds the buttons";
}

class FiveWorkWndScreenshotTest : public FiveWorkWndTest {
protected:
    // Only the pictures are passed on here. The window is opened by the test, which must do so
    // before it renders the stage.
    FiveWorkWndScreenshotTest() : FiveWorkWndTest({.pictures = pictures()}) {}
    static std::shared_ptr<platform::SdlTextureFactory> pictures() {
        static const auto shared = std::make_shared<platform::SdlTextureFactory>();
        return shared;
    }
    platform::OffscreenCanvas canvas{960, 640, pictures(), std::make_shared<platform::FontLibrary>()};
};

TEST_F(FiveWorkWndScreenshotTest, TheFiveShortcutsAreDrawnWithTheirCaptions) {
    open();
    canvas.render(*harness.windows.stage);
    ASSERT_TRUE(canvas.isReady());
    // citysmallui.atlas.json: the five round pictures, each its own colour, scaled by 1024/1136.
    const double scale = 1024.0 / 1136;
    // One colour for each button, from left to right, so a swapped or missing picture fails at its
    // own index.
    const std::vector<std::uint32_t> colours{0xC0392B, 0xD68910, 0x2874A6, 0x239B56, 0x6C3483};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // The buttons stand 200 apart before scaling. The first probe is at (78 + 85) * 0.9014 =
        // 146 and the fifth at (878 + 85) * 0.9014 = 868, both still on the 960 wide canvas; y is
        // 275 * 0.9014 = 247. The casts cut the fraction off.
        const int x = static_cast<int>((78 + 200 * static_cast<int>(i) + 10 + 75) * scale);
        const int y = static_cast<int>((200 + 75) * scale);
        EXPECT_TRUE(testsupport::colourNear(canvas.pixel(x, y), colours[i], 8)) << "shortcut " << i;
    }
    // Counts near-white pixels in a 150 by 50 area from 70, 378. More than 20 are enough to show
    // that text was drawn without fixing the shape of its letters.
    EXPECT_GT(testsupport::countNear(canvas, static_cast<int>(78 * scale), static_cast<int>(420 * scale), 150, 50,
                                     0xFFFFFF, 40),
              20)
        << "the campaign caption";
    const auto file = harness.windows.files.path() / "fivework.png";
    ASSERT_TRUE(canvas.savePng(file.string()));
    // With this variable set, the picture is also copied to that folder and replaces the one from
    // an earlier run. The folder must exist, since copy_file throws otherwise and the test fails.
    if (const char* keep = std::getenv("VEXAR_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(file, std::filesystem::path(keep) / "fivework.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace vexar
