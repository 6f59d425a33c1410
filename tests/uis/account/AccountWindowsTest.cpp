/*
 * Opens the three account windows in a running client through their events and checks what a
 * player meets: the modal stack, the cached window, the captions, the input filters and the clicks
 * with the typed data. The base fixture supplies the helpers that open, type and press, while this
 * file adds a listener for the last click and a reader for button captions. Closing a window drops
 * it from the cache, so the next opening builds a new one; several tests count on that for empty
 * inputs.
 */
#include "common/ClickVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "mediators/account/AccountWindowsFixture.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/TextInput.h"
#include "support/ChildPath.h"
#include "uis/account/BindMobileWnd.h"
#include "uis/account/BindWnd.h"
#include "uis/account/ChangePwdWnd.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>

namespace {

using accounttest::AccountWindowsFixture;
using vexar::EnumEventType;

// One row per window: the event that opens it, the name it is cached under and the name its first
// child must have.
struct WindowCase {
    const char* event;
    const char* cacheName;
    const char* symbol;
};

const WindowCase kWindows[] = {
    {EnumEventType::SHOW_BIND.name(), "BindWnd", "spr_bind_en"},
    {EnumEventType::SHOW_BINDMOBILE.name(), "BindMobileWnd", "spr_bind_mobile_en"},
    {EnumEventType::SHOW_CHANGEPWD.name(), "ChangePwdWnd", "spr_changepwd"},
};

class AccountWindowsTest : public AccountWindowsFixture {
protected:
    // The click the window raised last, as type and data.
    void listen(const std::shared_ptr<vexar::BaseWnd>& window) {
        // There is room for one connection, so listening to another window replaces the one
        // before, and clickType and clickData belong to the window listened to last.
        m_click = window->addSignalListener(vexar::BaseWnd::CLICK, [this](const std::any& value) {
            // A value that is not a click leaves the last type and data as they were.
            if (const auto click = vexar::ClickVO::of(value)) {
                clickType = click->type;
                clickData = click->data;
            }
        });
    }
    std::string caption(const std::shared_ptr<vexar::BaseWnd>& window, const std::string& button) {
        // The buttons are looked up in the window's first child. The caption is the "txtname"
        // field inside the button's up skin, not a property of the button.
        const auto found = testsupport::childAs<platform::Button>(window->getChildAt(0), button);
        const auto text =
            found ? testsupport::childAs<platform::TextField>(found->upSkin(), "txtname") : nullptr;
        // A missing button or field gives "(none)", so the comparison fails with a readable text
        // instead of a null access.
        return text ? text->text() : "(none)";
    }

    std::string clickType;
    std::any clickData;

private:
    // Declared after the two fields that the listener writes to, so it is destroyed before them.
    platform::ScopedConnection m_click;
};

TEST_F(AccountWindowsTest, EachWindowOpensModalOverTheWindowsBelowFromItsLanguagesSymbolAndIsCached) {
    for (const auto& w : kWindows) {
        const auto window = open(w.event, w.cacheName);
        ASSERT_NE(window, nullptr) << w.cacheName;
        EXPECT_TRUE(isShown(window)) << w.cacheName;
        EXPECT_EQ(window->getChildAt(0)->name(), w.symbol);
        const auto& stack = client.viewManager()->stackView();
        // Has to stop the test here, as back() on an empty stack is undefined.
        ASSERT_FALSE(stack.empty());
        EXPECT_EQ(stack.back().view, window) << w.cacheName;
        EXPECT_TRUE(stack.back().modal) << w.cacheName;
        EXPECT_FALSE(stack.back().bhide) << w.cacheName;
        // Opening again shows the cached window.
        EXPECT_EQ(open(w.event, w.cacheName), window) << w.cacheName;
        // Closed so that it does not lie under the next row's window.
        press(window, "btnclose");
    }
}

TEST_F(AccountWindowsTest, TheButtonsCarryTheirCaptionsInTheLanguageOfTheRun) {
    // The three windows stay open together; each caption is read through its own window's pointer,
    // so their order on the stack does not matter.
    const auto bind = open(EnumEventType::SHOW_BIND.name(), "BindWnd");
    EXPECT_EQ(caption(bind, "btnbind"), "Bind");
    const auto mobile = open(EnumEventType::SHOW_BINDMOBILE.name(), "BindMobileWnd");
    EXPECT_EQ(caption(mobile, "btnsms"), "Send Verification Code");
    EXPECT_EQ(caption(mobile, "btnbind"), "Bind");
    const auto change = open(EnumEventType::SHOW_CHANGEPWD.name(), "ChangePwdWnd");
    EXPECT_EQ(caption(change, "btnchange"), "Change Password");
}

TEST_F(AccountWindowsTest, TheMobileNumberTakesDigitsOnlyEveryOtherInputLettersAndDigitsAndEveryPasswordIsMasked) {
    const struct {
        const char* event;
        const char* cacheName;
        const char* input;
        const char* typed;
        // What the filter leaves of the typed text. From "138abc-00 0０" the letters, dash, space
        // and full-width zero go, and 138, 00 and 0 join to "138000".
        const char* kept;
        bool masked;
    } cases[] = {
        {EnumEventType::SHOW_BINDMOBILE.name(), "BindMobileWnd", "txtmobile", "138abc-00 0０", "138000", false},
        {EnumEventType::SHOW_BINDMOBILE.name(), "BindMobileWnd", "txtsms", "a1-B2 ü", "a1B2", false},
        {EnumEventType::SHOW_BIND.name(), "BindWnd", "txtname", "Bob_22 名@", "Bob22", false},
        {EnumEventType::SHOW_BIND.name(), "BindWnd", "txtpwd", "pa ss!W0rd", "passW0rd", true},
        {EnumEventType::SHOW_CHANGEPWD.name(), "ChangePwdWnd", "txtpwd", "x'y;z9", "xyz9", true},
        {EnumEventType::SHOW_CHANGEPWD.name(), "ChangePwdWnd", "txtpwd2", "<Z>9", "Z9", true},
    };
    for (const auto& c : cases) {
        // Each window appears twice in the table. As it is closed at the end of every round, it
        // comes back with empty inputs.
        const auto window = open(c.event, c.cacheName);
        type(window, c.input, c.typed);
        EXPECT_EQ(input(window, c.input)->text(), c.kept) << c.cacheName << "." << c.input;
        // text() holds the real value, while the display field holds what is drawn. For a masked
        // input the two must differ, otherwise they must match.
        const auto& shown = input(window, c.input)->textDisplay().text();
        EXPECT_EQ(input(window, c.input)->displayAsPassword(), c.masked) << c.input;
        EXPECT_EQ(shown == c.kept, !c.masked) << c.cacheName << "." << c.input << " shows " << shown;
        press(window, "btnclose");
    }
}

TEST_F(AccountWindowsTest, TheButtonsRaiseTheirClicksWithWhatWasTyped) {
    const auto bind = open(EnumEventType::SHOW_BIND.name(), "BindWnd");
    listen(bind);
    type(bind, "txtname", "bob22");
    type(bind, "txtpwd", "abc");
    press(bind, "btnbind");
    // The type is checked first because it decides what the data holds: an account, a plain
    // string, a binding or a pair of passwords.
    ASSERT_EQ(clickType, vexar::BindWnd::CLICK_BIND.name());
    // The pointer form of any_cast gives null for another type instead of throwing, so the
    // assertion below can report it.
    const auto* account = std::any_cast<vexar::BindWnd::Account>(&clickData);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->name, "bob22");
    EXPECT_EQ(account->pwd, "abc");

    const auto mobile = open(EnumEventType::SHOW_BINDMOBILE.name(), "BindMobileWnd");
    listen(mobile);
    type(mobile, "txtmobile", "139");
    type(mobile, "txtsms", "c0de");
    press(mobile, "btnsms");
    ASSERT_EQ(clickType, vexar::BindMobileWnd::CLICK_SMS.name());
    // The request for a code carries the number alone, as a string; the bind click further down
    // carries number and code together.
    EXPECT_EQ(std::any_cast<std::string>(clickData), "139");
    press(mobile, "btnbind");
    ASSERT_EQ(clickType, vexar::BindMobileWnd::CLICK_BIND.name());
    const auto* binding = std::any_cast<vexar::BindMobileWnd::Binding>(&clickData);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->mobile, "139");
    EXPECT_EQ(binding->sms, "c0de");

    const auto change = open(EnumEventType::SHOW_CHANGEPWD.name(), "ChangePwdWnd");
    listen(change);
    // Two different values, so passwords swapped on the way would show.
    type(change, "txtpwd", "p1");
    type(change, "txtpwd2", "p2");
    press(change, "btnchange");
    ASSERT_EQ(clickType, vexar::ChangePwdWnd::CLICK_CHANGE.name());
    const auto* passwords = std::any_cast<vexar::ChangePwdWnd::Passwords>(&clickData);
    ASSERT_NE(passwords, nullptr);
    EXPECT_EQ(passwords->pwd, "p1");
    EXPECT_EQ(passwords->pwd2, "p2");
    // Closing disposes the window, which cuts this listener before it hears the close.
    press(change, "btnclose");
    EXPECT_FALSE(isShown(change));
}

TEST_F(AccountWindowsTest, AWindowClosedAndOpenedAgainIsANewOneWithEmptyInputs) {
    const auto first = open(EnumEventType::SHOW_BIND.name(), "BindWnd");
    type(first, "txtname", "bob22");
    press(first, "btnclose");
    EXPECT_FALSE(isShown(first));
    // With the cache entry gone, the next opening has nothing to show again and must build a
    // window.
    EXPECT_EQ(vexar::GlobalVar::g_Views.count("BindWnd"), 0u);
    const auto second = open(EnumEventType::SHOW_BIND.name(), "BindWnd");
    // The first window is still held here, so the second cannot have been given its address.
    EXPECT_NE(second, first);
    EXPECT_EQ(input(second, "txtname")->text(), "");
    EXPECT_TRUE(isShown(second));
}

} // namespace
