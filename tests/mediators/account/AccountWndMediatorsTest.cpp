/*
 * Works the bind, bind-mobile and change-password windows of a signed-in guest from typed input to
 * the request sent and the state left behind. Each test opens a window by its event, fills it and
 * presses a button through submit(), then compares alerts, form fields and login data. Tests of
 * failed checks also count requests, where the guest's own sign-in always makes up the first.
 */
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "mediators/account/AccountWindowsFixture.h"
#include "models/PlatformModel.h"
#include "platform/ui/TextInput.h"
#include "uis/common/BaseWnd.h"

#include <gtest/gtest.h>

namespace {

using accounttest::AccountWindowsFixture;
using vexar::EnumEventType;
using vexar::GlobalString;
using Form = std::map<std::string, std::string>;

// MD5 of "abc123" and of "xyz789".
constexpr const char* ABC123 = "e99a18c428cb38d5f260853678922e03";
constexpr const char* XYZ789 = "b930990c455d18d84f44757a4eb9756a";

class AccountMediatorsTest : public AccountWindowsFixture {
protected:
    // Signs in before every test, so each starts with user 5678, the token "tok-1" and one request
    // already made.
    AccountMediatorsTest() { signInAsGuest(); }

    // Types the inputs given (name, text), presses the button, and runs until any answer came.
    void submit(const std::shared_ptr<vexar::BaseWnd>& window,
                const std::vector<std::pair<std::string, std::string>>& typed, const std::string& button) {
        for (const auto& [name, text] : typed) {
            type(window, name, text);
        }
        press(window, button);
        // A press that fails its check starts no request, so this returns at once; otherwise it
        // runs frames until the answer has closed the wait window.
        ASSERT_TRUE(untilAnswered());
    }
};

// The order of the checks shows in the first case: with both fields empty only the account alert
// appears. The password is looked at once a name is there.
TEST_F(AccountMediatorsTest, TheBindingChecksNameThenPasswordAndSendsNothingOnAFailedCheck) {
    const struct {
        const char* name;
        const char* pwd;
        // Refers to the GlobalString constant itself, which outlives the table.
        const std::string& alert;
    } cases[] = {
        {"", "", GlobalString::NEED_INPUT_ACCOUNT},
        {"", "abc123", GlobalString::NEED_INPUT_ACCOUNT},
        {"bob", "", GlobalString::NEED_INPUT_PWD},
    };
    for (const auto& c : cases) {
        const auto window = open(EnumEventType::SHOW_BIND.name(), "BindWnd");
        // Cleared after opening, so the list compared below holds only what the press raised.
        alerts.clear();
        submit(window, {{"txtname", c.name}, {"txtpwd", c.pwd}}, "btnbind");
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert}) << c.name << "/" << c.pwd;
        // Closes the window so that the next case opens one afresh, without the text typed here.
        press(window, "btnclose");
    }
    // The one request is the guest's sign-in; none of the three cases sent another.
    EXPECT_EQ(requestCount(), 1u);
}

TEST_F(AccountMediatorsTest, TheBindingSendsTheNameAndDigestAndOnSuccessRenamesTheAccountWithTheWindowOpen) {
    server.addFile("account/bind", R"({"errorCode":0,"token":"tok-2"})");
    const auto window = open(EnumEventType::SHOW_BIND.name(), "BindWnd");
    // A name of one character is enough here.
    submit(window, {{"txtname", "b"}, {"txtpwd", "abc123"}}, "btnbind");
    // The password leaves the client only as its MD5 digest, next to the user id and token of the
    // sign-in. A form is a map, so the order of the fields is not checked.
    EXPECT_EQ(formsTo("bind"), (std::vector<Form>{{{"appid", "233336"},
                                                   {"userId", "5678"},
                                                   {"token", "tok-1"},
                                                   {"username", "b"},
                                                   {"password", ABC123}}}));
    EXPECT_EQ(alerts, std::vector<std::string>{GlobalString::BIND_ACCOUNT_SUCC});
    // The answer carries no name, so the new account name is the one typed. It replaces
    // "Guest@5678" in the login model and in the platform data, and the password is held as the
    // digest.
    EXPECT_EQ(loginModel()->account, "b");
    EXPECT_EQ(loginModel()->passwd, ABC123);
    EXPECT_EQ(platformModel()->data()->at("name"), "b");
    EXPECT_TRUE(isShown(window));
}

TEST_F(AccountMediatorsTest, TheBindMobileWindowNeedsTheNumberFirstAndThenTheCode) {
    // The third case fixes the order: a code without a number still asks for the number. The code
    // is missed only once a number is there.
    const struct {
        const char* button;
        const char* mobile;
        const char* sms;
        const std::string& alert;
    } cases[] = {
        {"btnsms", "", "", GlobalString::NEED_MOBILE},
        {"btnbind", "", "", GlobalString::NEED_MOBILE},
        {"btnbind", "", "a1b2", GlobalString::NEED_MOBILE},
        {"btnbind", "13800000000", "", GlobalString::NEED_VERIFYCODE},
    };
    for (const auto& c : cases) {
        const auto window = open(EnumEventType::SHOW_BINDMOBILE.name(), "BindMobileWnd");
        alerts.clear();
        submit(window, {{"txtmobile", c.mobile}, {"txtsms", c.sms}}, c.button);
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert}) << c.button << " " << c.mobile << " " << c.sms;
        press(window, "btnclose");
    }
    EXPECT_EQ(requestCount(), 1u);
}

TEST_F(AccountMediatorsTest, TheCodeIsAskedForSilentlyAndABoundNumberClosesTheWindow) {
    // Each answer brings a new token, and the next request must carry it: "tok-1" goes out with
    // the first form, "tok-2" with the second.
    server.addFile("account/bindmobile", R"({"errorCode":0,"token":"tok-2"})");
    server.addFile("account/verifymobile", R"({"errorCode":0,"token":"tok-3"})");
    const auto window = open(EnumEventType::SHOW_BINDMOBILE.name(), "BindMobileWnd");
    submit(window, {{"txtmobile", "13800000000"}}, "btnsms");
    EXPECT_EQ(formsTo("bindmobile"),
              (std::vector<Form>{
                  {{"appid", "233336"}, {"userId", "5678"}, {"token", "tok-1"}, {"mobile", "13800000000"}}}));
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(isShown(window));

    // Only the code is typed now. The number in the second form is the one still standing in the
    // open window.
    submit(window, {{"txtsms", "a1b2"}}, "btnbind");
    EXPECT_EQ(formsTo("verifymobile"), (std::vector<Form>{{{"appid", "233336"},
                                                           {"userId", "5678"},
                                                           {"token", "tok-2"},
                                                           {"mobile", "13800000000"},
                                                           {"verifyCode", "a1b2"}}}));
    EXPECT_EQ(alerts, std::vector<std::string>{GlobalString::BIND_MOBILE_SUCC});
    EXPECT_FALSE(isShown(window));
    // Asked with count(), which adds nothing, whereas open() looks windows up by subscript. Going
    // off the stage is not enough: the cached entry must be gone too.
    EXPECT_EQ(vexar::GlobalVar::g_Views.count("BindMobileWnd"), 0u);
    EXPECT_EQ(platformModel()->data()->at("isBindMobile"), true);
}

// The test's own pointer keeps the window object alive after the first removal, so its stage can
// still be asked for. The second event finds nothing open and must change nothing.
TEST_F(AccountMediatorsTest, ClosingTheBindMobileWindowTwiceIsHarmless) {
    const auto window = open(EnumEventType::SHOW_BINDMOBILE.name(), "BindMobileWnd");
    dispatch(EnumEventType::REMOVE_BINDMOBILE.name());
    EXPECT_FALSE(isShown(window));
    dispatch(EnumEventType::REMOVE_BINDMOBILE.name());
    EXPECT_FALSE(isShown(window));
}

// The first field is checked for being empty before the two are compared: an empty one beside
// "abc123" asks for a password, while the reverse counts as unequal. The comparison heeds case, so
// "ABC123" does not match "abc123".
TEST_F(AccountMediatorsTest, TheNewPasswordMustBeTypedTwiceAlike) {
    const struct {
        const char* pwd;
        const char* pwd2;
        const std::string& alert;
    } cases[] = {
        {"", "", GlobalString::NEED_INPUT_PWD},           {"", "abc123", GlobalString::NEED_INPUT_PWD},
        {"abc123", "", GlobalString::PWD_NOTEQUAL},       {"abc123", "abc124", GlobalString::PWD_NOTEQUAL},
        {"abc123", "ABC123", GlobalString::PWD_NOTEQUAL},
    };
    for (const auto& c : cases) {
        const auto window = open(EnumEventType::SHOW_CHANGEPWD.name(), "ChangePwdWnd");
        alerts.clear();
        submit(window, {{"txtpwd", c.pwd}, {"txtpwd2", c.pwd2}}, "btnchange");
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert}) << c.pwd << "/" << c.pwd2;
        press(window, "btnclose");
    }
    EXPECT_EQ(requestCount(), 1u);
}

TEST_F(AccountMediatorsTest, AChangedPasswordSendsTheHeldDigestAsTheOldOneAndKeepsTheWindowOpen) {
    // The sign-in typed no password, so the held digest is set by hand. The window asks only for
    // the new password, and the old one in the request is taken from here.
    loginModel()->passwd = ABC123;
    server.addFile("account/changepassword", R"({"errorCode":0,"token":"tok-4"})");
    const auto window = open(EnumEventType::SHOW_CHANGEPWD.name(), "ChangePwdWnd");
    submit(window, {{"txtpwd", "xyz789"}, {"txtpwd2", "xyz789"}}, "btnchange");
    EXPECT_EQ(formsTo("changepassword"), (std::vector<Form>{{{"appid", "233336"},
                                                             {"userId", "5678"},
                                                             {"token", "tok-1"},
                                                             {"oldpassword", ABC123},
                                                             {"newpassword", XYZ789}}}));
    EXPECT_EQ(alerts, std::vector<std::string>{GlobalString::CHANGE_PWD_SUCC});
    // The new digest replaces the held one after success, so a further change would send it as the
    // old password.
    EXPECT_EQ(loginModel()->passwd, XYZ789);
    EXPECT_TRUE(isShown(window));
}

TEST_F(AccountMediatorsTest, AnUnreachableServiceLeavesTheWindowOpenWithWhatWasTyped) {
    // A plain HTTP failure with no answer to read: the player gets the network alert, and neither
    // the typed name nor the account in the login model may change.
    server.addStatus("account/bind", 500);
    const auto window = open(EnumEventType::SHOW_BIND.name(), "BindWnd");
    submit(window, {{"txtname", "bob22"}, {"txtpwd", "abc123"}}, "btnbind");
    EXPECT_EQ(alerts, std::vector<std::string>{GlobalString::NETWORK_ERR});
    EXPECT_TRUE(isShown(window));
    EXPECT_EQ(input(window, "txtname")->text(), "bob22");
    EXPECT_EQ(loginModel()->account, "Guest@5678");
}

TEST_F(AccountMediatorsTest, EveryRequestIsBracketedByTheWaitWindow) {
    server.addFile("account/bind", R"({"errorCode":7,"errorMessage":"taken"})");
    // Already 1 here, counted by the sign-in, so the test compares with this value rather than
    // with a fixed number.
    const int before = waits;
    const auto window = open(EnumEventType::SHOW_BIND.name(), "BindWnd");
    submit(window, {{"txtname", "bob22"}, {"txtpwd", "abc123"}}, "btnbind");
    EXPECT_EQ(waits, before + 1);
    EXPECT_EQ(waitsRemoved, waits);
    // With an error code other than 0, the player sees the service's own message as the alert, and
    // the wait window is still removed.
    EXPECT_EQ(alerts, std::vector<std::string>{"taken"});
}

} // namespace
