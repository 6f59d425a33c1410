// The login window: its start panel, the panel changes of its buttons, the clicks it raises with
// what was typed, and its inputs (accepted characters, limits, masks, focus).
#include "uis/login/LoginWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalFunction.h"
#include "mediators/login/LoginWindowsHarness.h"
#include "platform/ui/TextInput.h"
#include "uis/common/BaseWnd.h"
#include "views/TQViewManager.h"

#include <any>
#include <gtest/gtest.h>
#include <optional>

namespace vexar {
namespace {

using loginwndtest::Edition;
using loginwndtest::LoginWindowsHarness;

// The children of the layout that count as panels. Tests compare shownPanels() with a list of one
// name, which also proves that the other four are hidden; a panel left out of this array would go
// unnoticed.
constexpr std::array<const char*, 5> PANELS = {"operation", "login", "reg", "other", "reset"};

// Each test opens the real window in a fresh harness, drives it by part paths, and reads back
// either the visible panels or the clicks gathered in raised.
class LoginWndTest : public testing::Test {
protected:
    // May be called several times in one test. The old connection, clicks and window are let go
    // before the harness they lived in, so nothing of an earlier window reaches the new one's
    // checks.
    std::shared_ptr<LoginWnd> open(const std::string& account, Edition edition = {}) {
        clicks = {};
        raised.clear();
        window.reset();
        harness.reset();
        harness.emplace(std::move(edition));
        window = std::make_shared<LoginWnd>(account);
        // The listener is added before the window is shown, so a click raised while it opens would
        // be recorded too and fail the tests that expect none.
        clicks = window->addSignalListener(BaseWnd::CLICK, [this](const std::any& value) {
            const auto click = ClickVO::of(value);
            raised.push_back({click->type, click->data});
        });
        harness->viewManager().addView(window, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
        return window;
    }
    // Relies on the layout being the window's first child.
    std::string layoutName() const { return window->getChildAt(0)->name(); }
    // A path is a panel's name or a panel and its control joined by a dot, as in "other" and
    // "other.txtname". The same control name stands on several panels, so the panel is needed to
    // tell them apart.
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) const {
        return LoginWindowsHarness::part(window, path);
    }
    std::shared_ptr<platform::TextInput> input(const std::string& path) const {
        return LoginWindowsHarness::input(window, path);
    }
    void tap(const std::string& path) { harness->tapPart(window, path); }
    // The panels shown, by name.
    std::vector<std::string> shownPanels() const {
        std::vector<std::string> shown;
        for (const char* name : PANELS) {
            // The result is used without a null check, so each name in PANELS must exist in every
            // layout the tests open.
            if (part(name)->visible()) {
                shown.emplace_back(name);
            }
        }
        return shown;
    }
    // Data must be exactly the type the window put in: std::any_cast throws std::bad_any_cast
    // otherwise, so CLICK_LOGIN is read as an optional Account and CLICK_REG as a plain Account.
    // At least one click must have been raised, and the reference holds only until the next one is
    // recorded.
    template <typename Data> const Data& lastData() const {
        return std::any_cast<const Data&>(raised.back().data);
    }

    struct Raised {
        std::string type;
        std::any data;
    };

    // Members are destroyed from the last to the first, so the connection goes before the window
    // and the window before the harness, the same order that open() follows.
    std::optional<LoginWindowsHarness> harness;
    std::shared_ptr<LoginWnd> window;
    platform::ScopedConnection clicks;
    std::vector<Raised> raised;
};

TEST_F(LoginWndTest, OpensOnTheChoiceWithoutARememberedAccountAndOnItsNameWithOne) {
    open("");
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"operation"});

    open("pilot7");
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"login"});
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(part("login.txtname"))->text(), "pilot7");
}

TEST_F(LoginWndTest, EachPanelButtonLeavesExactlyThePanelItLeadsTo) {
    struct Case {
        std::string account;
        std::vector<std::string> taps;
        std::string shown;
    };
    // Return from registration leads to the start panel, not to the panel before it: "bob" goes
    // login, other, reg and comes back to login, while without an account the way ends on
    // operation. Return from the reset panel does lead back to other.
    const std::vector<Case> cases = {
        {"", {"operation.btnoplogin"}, "other"},
        {"bob", {"login.btnother"}, "other"},
        {"", {"operation.btnopreg"}, "reg"},
        {"", {"operation.btnoplogin", "other.btnotherreg"}, "reg"},
        {"", {"operation.btnopreg", "reg.btnregreturn"}, "operation"},
        {"bob", {"login.btnother", "other.btnotherclose"}, "login"},
        {"bob", {"login.btnother", "other.btnotherreg", "reg.btnregreturn"}, "login"},
        {"", {"operation.btnoplogin", "other.btnforget"}, "reset"},
        {"", {"operation.btnoplogin", "other.btnforget", "reset.btnresetreturn"}, "other"},
    };
    for (const auto& [account, taps, shown] : cases) {
        // Names the case by its last tap, so every case needs at least one.
        SCOPED_TRACE(taps.back() + " with account \"" + account + "\"");
        open(account);
        for (const auto& button : taps) {
            tap(button);
        }
        EXPECT_EQ(shownPanels(), std::vector<std::string>{shown});
        // open() cleared the list, so this covers the taps of the current case alone.
        EXPECT_TRUE(raised.empty()) << "panel changes raise nothing";
    }
}

TEST_F(LoginWndTest, TheAccountPanelOpensEmptyAndTheResetPanelTakesItsName) {
    open("");
    tap("operation.btnoplogin");
    input("other.txtname")->insertText("ace");
    input("other.txtpwd")->insertText("secret");
    tap("other.btnotherclose");
    // The second visit is what counts: the name and password typed on the first must be gone by
    // now.
    tap("operation.btnoplogin");
    EXPECT_EQ(input("other.txtname")->text(), "");
    EXPECT_EQ(input("other.txtpwd")->text(), "");

    input("other.txtname")->insertText("ace");
    // The name typed on the account panel is carried over to the reset panel, so the user needn't
    // type it again.
    tap("other.btnforget");
    EXPECT_EQ(input("reset.txtname")->text(), "ace");
    // Digits are used because the mobile field takes nothing else; with letters it would stay
    // empty and the check after the return would prove nothing.
    for (const char* path : {"reset.txtmobile", "reset.txtsms", "reset.txtpwd"}) {
        input(path)->insertText("123");
    }
    tap("reset.btnresetreturn");
    for (const char* path : {"reset.txtname", "reset.txtmobile", "reset.txtsms", "reset.txtpwd"}) {
        EXPECT_EQ(input(path)->text(), "") << path;
    }
}

TEST_F(LoginWndTest, LeavingAPanelTakesTheFocusFromItsInputs) {
    open("");
    tap("operation.btnopreg");
    // The tap goes to the input itself to give it the focus. The assertion after it matters, since
    // without a focus to lose the checks at the end would pass for nothing.
    harness->windows.tap(*input("reg.txtname"));
    ASSERT_TRUE(input("reg.txtname")->hasFocus());
    input("reg.txtname")->insertText("typed");

    tap("reg.btnregreturn");

    EXPECT_FALSE(input("reg.txtname")->hasFocus());
    EXPECT_EQ(platform::TextInput::focusedInput(), nullptr);
    EXPECT_EQ(input("reg.txtname")->text(), "");
    EXPECT_EQ(input("reg.txtname")->parent(), part("reg").get()) << "put back on its panel";
}

TEST_F(LoginWndTest, TheButtonsRaiseTheirClicksWithWhatWasTyped) {
    open("bob");
    tap("login.btnlogin");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].type, LoginWnd::CLICK_LOGIN.name());
    // The click does carry a value, an optional without an Account in it. That differs from
    // CLICK_AUTOLOGIN below, whose std::any holds nothing at all.
    EXPECT_FALSE(lastData<std::optional<LoginWnd::Account>>().has_value())
        << "the remembered account carries no account";

    tap("login.btnother");
    input("other.txtname")->insertText("ace");
    input("other.txtpwd")->insertText("pw1");
    tap("other.btnotherlogin");
    EXPECT_EQ(raised.back().type, LoginWnd::CLICK_LOGIN.name());
    // Stops the test here if no account came, because the next two lines reach into the optional.
    ASSERT_TRUE(lastData<std::optional<LoginWnd::Account>>());
    EXPECT_EQ(lastData<std::optional<LoginWnd::Account>>()->name, "ace");
    EXPECT_EQ(lastData<std::optional<LoginWnd::Account>>()->pwd, "pw1");

    tap("other.btnotherautologin");
    EXPECT_EQ(raised.back().type, LoginWnd::CLICK_AUTOLOGIN.name());
    EXPECT_FALSE(raised.back().data.has_value());

    tap("other.btnotherreg");
    input("reg.txtname")->insertText("newbie");
    input("reg.txtpwd")->insertText("pw2");
    tap("reg.btnreg");
    EXPECT_EQ(raised.back().type, LoginWnd::CLICK_REG.name());
    EXPECT_EQ(lastData<LoginWnd::Account>().name, "newbie");
    EXPECT_EQ(lastData<LoginWnd::Account>().pwd, "pw2");

    tap("reg.btnregreturn");
    // The account panel is opened anew and so is empty again; the "ace" typed earlier is not
    // carried into the reset panel, where the name is typed once more below.
    tap("login.btnother");
    tap("other.btnforget");
    input("reset.txtname")->insertText("ace");
    input("reset.txtmobile")->insertText("5551234");
    input("reset.txtsms")->insertText("9876");
    input("reset.txtpwd")->insertText("pw3");
    tap("reset.btnsms");
    EXPECT_EQ(raised.back().type, LoginWnd::CLICK_SMS.name());
    EXPECT_EQ(lastData<LoginWnd::SmsRequest>().username, "ace");
    EXPECT_EQ(lastData<LoginWnd::SmsRequest>().mobile, "5551234");
    tap("reset.btnreset");
    EXPECT_EQ(raised.back().type, LoginWnd::CLICK_RESET.name());
    const auto& reset = lastData<LoginWnd::ResetRequest>();
    EXPECT_EQ(reset.username, "ace");
    EXPECT_EQ(reset.newpassword, "pw3");
    EXPECT_EQ(reset.mobile, "5551234");
    EXPECT_EQ(reset.verifyCode, "9876");
    // Eleven taps were made, six that raise a click and five that only change the panel; both
    // kinds play the sound.
    EXPECT_EQ(harness->windows.sounds, std::vector<std::string>(11, "button")) << "every tap plays its sound";
}

TEST_F(LoginWndTest, InputsTakeOnlyLettersAndDigitsAndTheMobileNumberOnlyDigits) {
    open("");
    for (const char* path : {"reg.txtname", "reg.txtpwd", "other.txtname", "other.txtpwd", "reset.txtname",
                             "reset.txtsms", "reset.txtpwd"}) {
        // Unwanted characters are dropped one by one and the rest is kept: the space, "_", "-",
        // "@" and "é" go, and "aZ9" stays.
        input(path)->insertText("aZ9 _-@é");
        EXPECT_EQ(input(path)->text(), "aZ9") << path;
    }
    // The plus sign, the space and the letters fall out, which leaves 49, 170 and 12 run together.
    input("reset.txtmobile")->insertText("+49 170aZ12");
    EXPECT_EQ(input("reset.txtmobile")->text(), "4917012");
}

TEST_F(LoginWndTest, PasswordsAreMaskedAndTheAccountNameTakesAHundredExceptWithTheAccountService) {
    open("");
    for (const char* path : {"reg.txtpwd", "other.txtpwd", "reset.txtpwd"}) {
        EXPECT_TRUE(input(path)->displayAsPassword()) << path;
    }
    EXPECT_FALSE(input("other.txtname")->displayAsPassword());
    EXPECT_EQ(input("other.txtname")->maxChars(), 100);
    // Read from the registration panel because the account panel's own limit has been replaced by
    // 100 in this edition. It is copied before the next open() replaces the window.
    const std::int32_t layoutLimit = input("reg.txtname")->maxChars();

    Edition ios;
    ios.platform = "ios";
    open("", ios);
    EXPECT_EQ(input("other.txtname")->maxChars(), layoutLimit) << "the layout's limit";
    // If the layout's limit were 100 itself, the check before this one could not tell the two
    // editions apart.
    EXPECT_NE(layoutLimit, 100);
}

TEST_F(LoginWndTest, PromptsAreDrawnAtSize28AndOnAndroidTheTypedTextToo) {
    open("");
    EXPECT_EQ(input("other.txtname")->promptDisplay().fontSize(), 28);
    EXPECT_EQ(input("other.txtname")->promptDisplay().fontName(), "Arial");
    EXPECT_NE(input("other.txtname")->textDisplay().fontName(), "_sans");

    // The runtime version is global state. It is set before the window is opened and emptied
    // straight after, so that it does not leak into other tests; the checks below therefore also
    // show that the fonts were settled during opening.
    GlobalFunction::setRuntimeVersion("AND 22,0,0,0");
    open("");
    GlobalFunction::setRuntimeVersion("");
    for (const char* path : {"reg.txtname", "other.txtpwd", "reset.txtmobile"}) {
        const platform::TextField& typed = input(path)->textDisplay();
        EXPECT_EQ(typed.fontName(), "_sans") << path;
        EXPECT_EQ(typed.fontSize(), 28) << path;
        EXPECT_EQ(typed.colour(), 0xFFFFFFu) << path;
    }
}

TEST_F(LoginWndTest, UpdateShowsTheAccountAloneAndEmptiesEveryInput) {
    open("");
    tap("operation.btnopreg");
    input("reg.txtname")->insertText("newbie");
    input("reg.txtpwd")->insertText("pw");

    // Called from the registration panel, so update() has to leave a panel other than the start
    // panel and set the new name.
    window->update("newbie");

    EXPECT_EQ(shownPanels(), std::vector<std::string>{"login"});
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(part("login.txtname"))->text(), "newbie");
    // All eight inputs of the three panels are checked, though only the two of the registration
    // panel were filled.
    for (const char* path : {"reg.txtname", "reg.txtpwd", "other.txtname", "other.txtpwd", "reset.txtname",
                             "reset.txtmobile", "reset.txtsms", "reset.txtpwd"}) {
        EXPECT_EQ(input(path)->text(), "") << path;
    }
}

// The guest login on the first panel keeps it shown; an answer that then refreshes the window
// must not leave two panels over each other.
TEST_F(LoginWndTest, UpdateFromTheFirstChoiceHidesIt) {
    open("");
    tap("operation.btnopautologin");
    window->update("Guest@123");
    // The list must match exactly, so an operation panel still visible beside login would fail
    // here.
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"login"});
}

// The language is appended to the layout's name, as "de" gives spr_login_de, but "cn_s" uses the
// plain spr_login.
TEST_F(LoginWndTest, TheLanguageVariantOfTheLayoutIsBuilt) {
    Edition german;
    german.language = "de";
    open("", german);
    EXPECT_EQ(layoutName(), "spr_login_de");
    Edition chinese;
    chinese.language = "cn_s";
    open("", chinese);
    EXPECT_EQ(layoutName(), "spr_login");
}

} // namespace
} // namespace vexar
