// The settings panel over the city: its layout by edition, the account id it shows and copies to
// the clipboard, the sound switch, the language switch with its restart notices, the buttons
// and where they lead, the guest checks of the account buttons, and the rename window with its
// confirmation; and the panel drawn off screen.
#include "commands/set/ShowRenameCMD.h"
#include "commands/set/ShowSetPanelCMD.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "login/NameAndHeadVO.h"
#include "mediators/set/RenameWndMediator.h"
#include "mediators/set/SetWndMediator.h"
#include "models/vo/PlayerVO.h"
#include "platform/app/FakeAppRuntime.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/layout/ComponentRegistry.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/sound/SoundManager.h"
#include "platform/sound/NullSoundOutput.h"
#include "platform/store/StoreFolder.h"
#include "platform/ui/KitComponents.h"
#include "platform/ui/TextInput.h"
#include "services/ids/LoginIds.h"
#include "support/Colours.h"
#include "support/EventLog.h"
#include "support/TempFolder.h"
#include "support/client/LauncherStandIn.h"
#include "tqfw/util/Cookie.h"
#include "support/client/CityHarness.h"
#include "uis/set/RenameWnd.h"
#include "uis/set/SetWnd.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vexar {
namespace {

// Drives the settings panel through the same events the game uses. The fixture puts a temporary
// store, a fake runtime and a silent sound output behind the panel, registers its mediators and
// commands, then opens the city. A test dispatches SHOW_SETPANEL, taps named parts and reads the
// outcome from the alerts, the clipboard, the volume or the stored values. The derived fixtures
// change only the edition, or add a launcher or a canvas, because the edition must be fixed before
// the city opens.
class SetPanelTest : public testing::Test {
protected:
    // The harness takes the edition in the initialiser list, and the beans and commands are added
    // before openCity, so the city starts with the events of both windows already answered.
    explicit SetPanelTest(citytest::CityEdition edition = {}) : harness(std::move(edition)) {
        platform::registerKitComponents(*platform::ComponentRegistry::shared());
        Cookie::setup(std::make_shared<platform::StoreFolder>(stores.path()), nullptr);
        // The id has three pieces parted by ^, of which the panel shows 7788. The icon 1205 comes
        // back later as the head in the rename request.
        harness.player().snsID = "and^7788^x";
        harness.player().iconID = 1205;
        harness.windows.add(platform::BeanAddition::as<platform::AppRuntime>(runtime));
        harness.windows.add(platform::BeanAddition::of(sounds));
        harness.windows.add(platform::BeanAddition::of(std::make_shared<SetWndMediator>()));
        harness.windows.add(platform::BeanAddition::of(std::make_shared<RenameWndMediator>()));
        harness.windows.add(platform::BeanAddition::command<ShowSetPanelCMD>(EnumEventType::SHOW_SETPANEL));
        harness.windows.add(platform::BeanAddition::command<ShowRenameCMD>(EnumEventType::SHOW_RENAME));
        harness.openCity();
    }
    // Cookie's setup is static and would outlast the test. A destructor body runs before the
    // members are destroyed, so the store is replaced while its temporary folder still exists.
    ~SetPanelTest() override { Cookie::setup(nullptr, nullptr); }

    // The view is looked up right after the dispatch, so the command has to open it synchronously.
    // A missing view or one of another class gives null, which callers check where it matters.
    std::shared_ptr<SetWnd> openPanel() {
        harness.dispatcher().dispatch(EnumEventType::SHOW_SETPANEL);
        return std::dynamic_pointer_cast<SetWnd>(GlobalVar::g_Views["SetWnd"]);
    }
    // Child 1 of the panel holds the controls. The text "(none)" tells a missing field from one
    // that is there but empty.
    static std::string shownText(const std::shared_ptr<SetWnd>& panel) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(
            citytest::CityHarness::part(panel->getChildAt(1), "txtUID"));
        return field ? field->text() : "(none)";
    }
    static std::shared_ptr<platform::DisplayObject> control(const std::shared_ptr<SetWnd>& panel, std::string_view name) {
        return citytest::CityHarness::part(panel->getChildAt(1), name);
    }
    // Gives nullopt when the key has no record. A record without "data" throws in at() and fails
    // the test, so it can't pass for a value never stored.
    static std::optional<std::string> stored(const char* key) {
        const auto record = Cookie(std::string(Cookie::DEFAULT_NAME), 0).get(key);
        return record ? std::optional(record->at("data").get<std::string>()) : std::nullopt;
    }

    // The order of these members matters: sounds is built from output, and the harness comes last,
    // so it is destroyed first, while the runtime, the sounds and the folder it works with still
    // exist.
    testsupport::TempFolder stores;
    std::shared_ptr<platform::FakeAppRuntime> runtime = std::make_shared<platform::FakeAppRuntime>();
    platform::NullSoundOutput output;
    std::shared_ptr<platform::SoundManager> sounds = std::make_shared<platform::SoundManager>(output);
    citytest::CityHarness harness;
};

TEST_F(SetPanelTest, ThePanelShowsTheMiddlePieceOfTheIdAndCopiesItWithoutTheHint) {
    const auto panel = openPanel();
    ASSERT_TRUE(panel && panel->stage());
    EXPECT_EQ(shownText(panel), "7788" + GlobalString::CLICK_COPY);
    EXPECT_DOUBLE_EQ(panel->panelHeight(), 450);
    // The 568 by 450 panel is centred on the 960 by 640 stage with 10 added to y: x = 480 - 284 =
    // 196 and y = 320 - 225 + 10 = 105.
    EXPECT_DOUBLE_EQ(panel->x(), 480 - 568 / 2.0);
    EXPECT_DOUBLE_EQ(panel->y(), 320 - 450 / 2.0 + 10);
    const auto copy = control(panel, "copysnsid");
    ASSERT_TRUE(copy);
    EXPECT_DOUBLE_EQ(copy->x(), 276);
    EXPECT_DOUBLE_EQ(copy->y(), 52);

    harness.tap(panel->getChildAt(1), "copysnsid");

    EXPECT_EQ(runtime->clipboardText(), std::optional<std::string>("7788"));
    EXPECT_EQ(harness.alerts(), std::vector<std::string>{GlobalString::COPY_SNSID_OK});
}

// Needs no city, since shownId is static. The rule is the second piece when there is a ^, not the
// middle or the last one: "and^7788" gives 7788 and "a^b^c" gives b. Without a ^ the whole id is
// kept.
TEST(SetWndId, AnIdOfOnePieceIsShownWhole) {
    EXPECT_EQ(SetWnd::shownId("guest42"), "guest42");
    EXPECT_EQ(SetWnd::shownId("and^7788"), "7788");
    EXPECT_EQ(SetWnd::shownId("a^b^c"), "b");
}

// Three things must change together on each tap: the global flag, the volume of the sound manager
// and the stored text, "0" or "1". The second tap shows that the switch comes back from the muted
// state.
TEST_F(SetPanelTest, TheSoundSwitchMutesAtOnceAndIsStored) {
    const auto panel = openPanel();
    harness.tap(panel->getChildAt(1), "check_sound");
    EXPECT_FALSE(GlobalConfig::g_bSound);
    EXPECT_DOUBLE_EQ(sounds->volume(), 0);
    EXPECT_EQ(stored(SetWnd::SOUND_KEY), "0");
    harness.tap(panel->getChildAt(1), "check_sound");
    EXPECT_TRUE(GlobalConfig::g_bSound);
    EXPECT_DOUBLE_EQ(sounds->volume(), 1);
    EXPECT_EQ(stored(SetWnd::SOUND_KEY), "1");
}

// The cycle runs en, de, es and back to en. Each tap stores the next language and raises a notice,
// even the third, which returns to the running one. Only the stored value moves; g_language must
// not change under the open windows.
TEST_F(SetPanelTest, ThreePressesOfTheLanguageComeBackWithANoticeInEachNewLanguage) {
    const auto panel = openPanel();
    for (int i = 0; i < 3; ++i) {
        harness.tap(panel->getChildAt(1), "lang");
    }
    EXPECT_EQ(stored(SetWnd::LANG_KEY), "en");
    EXPECT_EQ(harness.alerts(), (std::vector<std::string>{SetWndMediator::restartNotice("de"),
                                                          SetWndMediator::restartNotice("es"),
                                                          SetWndMediator::restartNotice("en")}));
    EXPECT_EQ(GlobalConfig::g_language, "en") << "the running language stays";
}

// Frame 0 stands for the running language and the first tap moves to frame 1. The clip fetched
// before closing is read again afterwards, so the panel must keep its skin between openings. The
// last tap stores "de" and not "es", which shows that the cycle itself starts over, not just the
// picture.
TEST_F(SetPanelTest, ReopeningShowsTheRunningLanguageAgain) {
    const auto panel = openPanel();
    harness.tap(panel->getChildAt(1), "lang");
    const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(
        std::dynamic_pointer_cast<platform::Button>(control(panel, "lang"))->upSkin());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentFrame(), 1);
    harness.tap(panel, "btnclose");
    EXPECT_FALSE(panel->visible());
    openPanel();
    EXPECT_EQ(clip->currentFrame(), 0);
    harness.tap(panel->getChildAt(1), "lang");
    EXPECT_EQ(stored(SetWnd::LANG_KEY), "de");
}

// One opening serves all four taps, so btn7 comes last, being the one that is expected to hide the
// panel. The log must exist before the first tap, and its third entry is the QUIT_GAME raised by
// btn4.
TEST_F(SetPanelTest, TheButtonsLeadToTheirWindows) {
    testsupport::EventLog events(harness.dispatcher(),
                                 {EnumEventType::SHOW_EXCHANGECODE.name(), EnumEventType::SHOW_VIEWGOVINFO.name(),
                                  EnumEventType::QUIT_GAME.name(), EnumEventType::SHOW_FIVEWORK.name()});
    const auto panel = openPanel();
    for (const char* button : {"btn1", "btn3", "btn4", "btn7"}) {
        harness.tap(panel->getChildAt(1), button);
    }
    EXPECT_EQ(events.types(), (std::vector<std::string>{"SHOW_EXCHANGECODE", "SHOW_VIEWGOVINFO", "QUIT_GAME",
                                                        "SHOW_FIVEWORK"}));
    EXPECT_TRUE(std::any_cast<bool>(events.entries()[2].data)) << "quitting logs out of the kit";
    EXPECT_FALSE(panel->visible()) << "the daily shortcuts hide the panel";
}

TEST_F(SetPanelTest, TheHelpButtonLoadsItsGroupForTheTutorialTopic) {
    const auto panel = openPanel();
    harness.tap(panel->getChildAt(1), "btn6");
    // A group load is listed as the group's name and the event to raise once it is loaded. The
    // list starts with SHOW_SETPANEL because the log is not cleared after the panel opens.
    EXPECT_EQ(harness.raised(), (std::vector<std::string>{"SHOW_SETPANEL", "vipgroup > SHOW_DIRECT"}));
    EXPECT_FALSE(panel->visible());
}

// Follows a rename from the panel to the question put to the player. OK in the dialog raises only
// an alert; the naming request travels inside it as the event for the confirm button, so nothing
// is sent before the player agrees to the price.
TEST_F(SetPanelTest, RenamingAsksForTheHundredDiamondsAndSendsTheCurrentHead) {
    const auto panel = openPanel();
    harness.tap(panel->getChildAt(1), "btn2");
    const auto rename = std::dynamic_pointer_cast<RenameWnd>(GlobalVar::g_Views["RenameWnd"]);
    ASSERT_TRUE(rename && rename->stage());
    EXPECT_TRUE(panel->visible()) << "the panel stays beneath";
    ASSERT_TRUE(rename->input());
    EXPECT_EQ(rename->x(), 240) << "the 480 x 260 dialog in the middle of the 960 x 640 stage";
    EXPECT_EQ(rename->y(), 190);
    // The hint is read before setText, while the field is still empty and the hint has to be
    // visible.
    const platform::TextField& hint = rename->input()->promptDisplay();
    EXPECT_EQ(hint.text(), "Enter a new name");
    EXPECT_EQ(hint.colour(), 0xFFFFFFu) << "as light as the typed text over the dark field";
    EXPECT_EQ(hint.fontSize(), 18);
    EXPECT_EQ(hint.hAlign(), platform::HAlign::Center);
    EXPECT_GT(hint.alpha(), 0.0);
    rename->input()->setText("Nova");
    harness.tap(rename->getChildAt(0), "btnok");
    // The alert must be the newest event. Its type is asserted first because the any_cast below
    // throws on other data.
    const auto& entry = harness.events.entries().back();
    ASSERT_EQ(entry.type, EnumEventType::SHOW_ALERT.name());
    const auto question = std::any_cast<std::shared_ptr<MessageVO>>(entry.data);
    EXPECT_TRUE(question->bConfirm);
    EXPECT_NE(question->message.find("100"), std::string::npos);
    const auto* ok = std::get_if<platform::DeferredEvent>(&question->okEvtType);
    ASSERT_TRUE(ok);
    const auto* naming = ok->as(EnumProto::U2CHANEL_NMID_SetNameAndHead);
    ASSERT_TRUE(naming);
    EXPECT_EQ(naming->head, 1205);
    EXPECT_EQ(naming->name, "Nova");
}

// Unlike the settings panel, which is only hidden, this window leaves g_Views when cancelled.
// Holding the old pointer keeps that object alive, so the new window can't reuse its address and
// the comparison of the two is meaningful.
TEST_F(SetPanelTest, CancellingTheRenameDisposesItSoTheNextOpeningIsEmpty) {
    harness.dispatcher().dispatch(EnumEventType::SHOW_RENAME);
    const auto rename = std::dynamic_pointer_cast<RenameWnd>(GlobalVar::g_Views["RenameWnd"]);
    ASSERT_TRUE(rename && rename->input());
    rename->input()->setText("Half typed");
    harness.tap(rename->getChildAt(0), "btncannel");
    EXPECT_FALSE(GlobalVar::g_Views["RenameWnd"]);
    harness.dispatcher().dispatch(EnumEventType::SHOW_RENAME);
    const auto again = std::dynamic_pointer_cast<RenameWnd>(GlobalVar::g_Views["RenameWnd"]);
    ASSERT_TRUE(again && again->input());
    EXPECT_NE(again, rename);
    EXPECT_EQ(again->input()->text(), "");
}

class SetPanelYoukuTest : public SetPanelTest {
protected:
    // The launcher is set in the body, after the base class has opened the city and the member has
    // been built, but before a test opens the panel.
    SetPanelYoukuTest() : SetPanelTest({.platform = "youku"}) { GlobalConfig::g_Loader = &launcher; }

    testsupport::LauncherStandIn launcher;
};

// On this platform btn4 calls the launcher once and raises no QUIT_GAME, where the default edition
// raises that event with true.
TEST_F(SetPanelYoukuTest, QuittingGoesThroughTheKitsOwnExitFlow) {
    testsupport::EventLog events(harness.dispatcher(), {EnumEventType::QUIT_GAME.name()});
    const auto panel = openPanel();
    harness.tap(panel->getChildAt(1), "btn4");
    EXPECT_EQ(launcher.kitQuits, 1);
    EXPECT_TRUE(events.types().empty()) << "no soft reset besides the kit's own exit";
}

class SetPanelIosTest : public SetPanelTest {
protected:
    SetPanelIosTest() : SetPanelTest({.platform = "ios"}) {}
};

// The account is changed while the panel stays open, so the check has to be made at each tap and
// not at opening. The event log runs over both halves: SHOW_BIND comes from the guest, the other
// two from the account.
TEST_F(SetPanelIosTest, AGuestMayOnlyBindAndAnAccountMayOnlyChangeItsPassword) {
    testsupport::EventLog events(harness.dispatcher(), {EnumEventType::SHOW_BIND.name(),
                                                        EnumEventType::SHOW_CHANGEPWD.name(),
                                                        EnumEventType::SHOW_BINDMOBILE.name()});
    const auto panel = openPanel();
    EXPECT_DOUBLE_EQ(panel->panelHeight(), 600);
    ASSERT_TRUE(control(panel, "btnbind"));
    harness.loginModel->account = GlobalString::VISITOR_PREFIX + "123";
    for (const char* button : {"btnmobile", "btnchangepwd", "btnbind"}) {
        harness.tap(panel->getChildAt(1), button);
    }
    // These two notices come from btnmobile and btnchangepwd; btnbind passes the guest check and
    // raises its event instead.
    EXPECT_EQ(harness.alerts(), (std::vector<std::string>{GlobalString::NEED_BIND, GlobalString::NEED_BIND}));
    EXPECT_EQ(events.types(), std::vector<std::string>{"SHOW_BIND"});

    harness.loginModel->account = "pilot@example.com";
    for (const char* button : {"btnbind", "btnchangepwd", "btnmobile"}) {
        harness.tap(panel->getChildAt(1), button);
    }
    EXPECT_EQ(harness.alerts().back(), GlobalString::NEED_NO_BIND);
    EXPECT_EQ(events.types(), (std::vector<std::string>{"SHOW_BIND", "SHOW_CHANGEPWD", "SHOW_BINDMOBILE"}));
}

class SetPanelChineseTest : public SetPanelTest {
protected:
    SetPanelChineseTest() : SetPanelTest({.language = "cn_s", .platform = "and_eur"}) {}
};

// In this edition the language button is not there at all, so the lookup gives null. The id
// carries no hint, and the copy area stands at 292, 76 instead of 276, 52.
TEST_F(SetPanelChineseTest, NoLanguageButtonNoHintAndTheTallerCopyArea) {
    const auto panel = openPanel();
    EXPECT_FALSE(control(panel, "lang"));
    EXPECT_EQ(shownText(panel), "7788");
    const auto copy = control(panel, "copysnsid");
    ASSERT_TRUE(copy);
    EXPECT_DOUBLE_EQ(copy->x(), 292);
    EXPECT_DOUBLE_EQ(copy->y(), 76);
    EXPECT_DOUBLE_EQ(copy->height(), 60);
}

class SetPanelFixedLanguageTest : public SetPanelTest {
protected:
    SetPanelFixedLanguageTest() : SetPanelTest({.platform = "ios_en"}) {}
};

// Here the button must be found first and then be invisible, which differs from the Chinese
// edition, where the part is absent.
TEST_F(SetPanelFixedLanguageTest, TheLanguageButtonIsThereButHidden) {
    const auto panel = openPanel();
    const auto language = control(panel, "lang");
    ASSERT_TRUE(language);
    EXPECT_FALSE(language->visible());
}

class SetPanelAuditTest : public SetPanelTest {
protected:
    SetPanelAuditTest() : SetPanelTest({.audit = true}) {}
};

TEST_F(SetPanelAuditTest, StoreReviewHidesFourButtonsAndStoresNoSound) {
    const auto panel = openPanel();
    for (const char* button : {"btn1", "btn3", "btn6", "btn7"}) {
        EXPECT_FALSE(control(panel, button)->visible()) << button;
    }
    EXPECT_TRUE(control(panel, "btn2")->visible());
    harness.tap(panel->getChildAt(1), "check_sound");
    EXPECT_DOUBLE_EQ(sounds->volume(), 0);
    // This tests whether a record exists, not its value: a stored "0" would also fail here. The
    // mute itself still works during the session.
    EXPECT_FALSE(stored(SetWnd::SOUND_KEY));
}

class SetPanelScreenshotTest : public SetPanelTest {
protected:
    // Opens and draws the panel once the canvas member is built, so the test body only reads
    // pixels.
    SetPanelScreenshotTest() : SetPanelTest({.pictures = pictures()}) {
        openPanel();
        canvas.render(*harness.windows.stage);
    }
    // Static because the base class needs the factory before this object's own members exist. The
    // local static gives the harness and the canvas the same factory, so the canvas draws from the
    // one that made the pictures.
    static std::shared_ptr<platform::SdlTextureFactory> pictures() {
        static const auto shared = std::make_shared<platform::SdlTextureFactory>();
        return shared;
    }
    platform::OffscreenCanvas canvas{960, 640, pictures(), std::make_shared<platform::FontLibrary>()};
};

TEST_F(SetPanelScreenshotTest, ThePanelIsDrawnWithItsIdSwitchesAndButtons) {
    ASSERT_TRUE(canvas.isReady());
    // The panel's corner as worked out in the layout test, 196 and 105. The frame is thus probed
    // at 199, 305. Flat colours are compared within 8 a channel, while the id is checked by
    // counting near-white pixels, since the exact shape of the letters depends on the font.
    const int left = 480 - 284;
    const int top = 320 - 225 + 10;
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(left + 3, top + 200), 0x5499C7, 8)) << "the frame";
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(left + 60, top + 140), 0x27AE60, 8)) << "sound on";
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(left + 405, top + 125), 0x1F618D, 8)) << "the language";
    EXPECT_GT(testsupport::countNear(canvas, left + 276, top + 52, 240, 30, 0xFFFFFF, 40), 30) << "the id";
    const auto file = harness.windows.files.path() / "setpanel.png";
    ASSERT_TRUE(canvas.savePng(file.string()));
}

} // namespace
} // namespace vexar
