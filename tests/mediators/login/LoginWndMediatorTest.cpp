// The login window's opener and mediator: the remembered account, the checks of what was typed,
// the account login with the login server or the account service, guest login, registration,
// codes and resets, the account's storage, and the window's refresh and closing.
#include "mediators/login/LoginWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "mediators/login/LoginWindowsHarness.h"
#include "models/PlatformModel.h"
#include "platform/ui/TextInput.h"
#include "support/LogCapture.h"
#include "uis/login/LoginWnd.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>
#include <optional>

namespace vexar {
namespace {

using loginwndtest::Edition;
using loginwndtest::LoginWindowsHarness;
using Strings = std::vector<std::string>;

// RFC 1321's digests of the passwords the tests type.
constexpr const char* PASSWORD_DIGEST = "5f933566e6a228758725650790720349"; // "password"
// Expected where an empty password is let through: it is digested like any other and does not stay
// an empty string.
constexpr const char* EMPTY_DIGEST = "d41d8cd98f00b204e9800998ecf8427e";    // ""

// Changes the platform key and leaves the rest of the edition at its defaults: English, no store
// review and no kit.
Edition on(const std::string& platform) {
    Edition edition;
    edition.platform = platform;
    return edition;
}

class LoginWndMediatorTest : public testing::Test {
protected:
    // Can be called several times in one test. The window goes before the harness it was shown by,
    // and the old harness goes before the new one, because its destructor detaches the
    // process-wide stores that the new one sets. Every call starts with empty stores, which
    // beforeOpening may fill before the window reads them. Returns null when no login window came
    // up.
    std::shared_ptr<LoginWnd> open(Edition edition = {}) {
        window.reset();
        harness.reset();
        harness.emplace(std::move(edition));
        if (beforeOpening) {
            beforeOpening(*harness);
        }
        harness->dispatcher().dispatch(EnumEventType::SHOW_LOGIN);
        window = harness->shown<LoginWnd>();
        return window;
    }
    void type(const std::string& path, const std::string& text) {
        LoginWindowsHarness::input(window, path)->insertText(text);
    }
    void tap(const std::string& path) { harness->tapPart(window, path); }
    // From the first panel into the account panel, typing the name and password, then log in.
    void logInAs(const std::string& name, const std::string& password) {
        // The first panel depends on the stores: without a remembered account the operation panel
        // is visible, otherwise the login panel is. The two lead to the account panel by different
        // buttons.
        tap(window->getChildAt(0) && LoginWindowsHarness::part(window, "operation")->visible() ? "operation.btnoplogin"
                                                                                                : "login.btnother");
        type("other.txtname", name);
        type("other.txtpwd", password);
        // Drops what opening and typing raised, so the log holds just what the login button
        // caused.
        harness->events.clear();
        tap("other.btnotherlogin");
    }
    // The texts are loaded with the harness, so a guest's name is completed only then.
    void remember(const std::string& name, const std::string& digest = "", const std::string& token = "",
                  bool guest = false) {
        // Captures by value, because the function runs in a later open() when the arguments are
        // long gone. It stays set for further calls of open() in the same test until another
        // remember replaces it.
        beforeOpening = [=](LoginWindowsHarness& h) {
            h.putLocal("username", guest ? GlobalString::VISITOR_PREFIX + name : name);
            // An empty digest or token is left unwritten, so the window finds no entry at all and
            // not an empty one.
            if (!digest.empty()) {
                h.putProtected("password", digest);
            }
            if (!token.empty()) {
                h.putProtected("token", token);
            }
        };
    }
    LoginModel& model() { return *harness->loginModel; }
    // Searches from the newest entry back. The message is owned by the log entry, so the reference
    // must not be used after the log is cleared or the harness is replaced. Throws when no alert
    // was raised, which ends the test with a clear reason.
    const MessageVO& lastAlert() const {
        for (auto entry = harness->events.entries().rbegin(); entry != harness->events.entries().rend(); ++entry) {
            if (entry->type == EnumEventType::SHOW_ALERT.name()) {
                return *std::any_cast<std::shared_ptr<MessageVO>>(entry->data);
            }
        }
        throw std::runtime_error("no alert");
    }

    std::function<void(LoginWindowsHarness&)> beforeOpening;
    std::optional<LoginWindowsHarness> harness;
    // Declared after the harness and so destroyed before it.
    std::shared_ptr<LoginWnd> window;
};

// Covers both stores at once: the name comes from the local store, the digest and token from the
// protected one. Having a name is also what makes the login panel the first one shown.
TEST_F(LoginWndMediatorTest, TheWindowOpensModalOverTheVisibleWindowsWithTheRememberedAccount) {
    remember("pilot7", PASSWORD_DIGEST, "tok");
    ASSERT_TRUE(open());
    EXPECT_EQ(model().account, "pilot7");
    EXPECT_EQ(model().passwd, PASSWORD_DIGEST);
    EXPECT_EQ(model().token, "tok");
    EXPECT_TRUE(LoginWindowsHarness::part(window, "login")->visible());
    // The login window is the sole entry on the stack; modal blocks what lies below, and bhide
    // being false leaves it visible.
    ASSERT_EQ(harness->viewManager().stackView().size(), 1u);
    EXPECT_TRUE(harness->viewManager().stackView()[0].modal);
    EXPECT_FALSE(harness->viewManager().stackView()[0].bhide);
}

// The value moves as it is, without being digested a second time, so the account can still log in
// after the move.
TEST_F(LoginWndMediatorTest, AClearTextPasswordOfAnEarlierVersionMovesToTheProtectedStore) {
    beforeOpening = [](LoginWindowsHarness& h) {
        h.putLocal("username", "old");
        h.putLocal("password", PASSWORD_DIGEST);
    };
    open();
    EXPECT_EQ(model().passwd, PASSWORD_DIGEST);
    EXPECT_EQ(harness->protectedValue("password"), nlohmann::json(PASSWORD_DIGEST));
    EXPECT_EQ(harness->localData("password"), std::nullopt) << "erased where it lay in the clear";
}

TEST_F(LoginWndMediatorTest, InStoreReviewTheAccountNameComesFromTheLaunchersRecord) {
    Edition review;
    review.audit = true;
    beforeOpening = [](LoginWindowsHarness& h) {
        // A different name in the local store shows which source wins; with the store empty, the
        // test could not tell.
        h.putLocal("username", "notThis");
        h.scope.launcher.info = AccountInfo{"reviewer", "", std::nullopt};
    };
    open(review);
    EXPECT_EQ(model().account, "reviewer");
}

// Each row fills in all but what its check looks for, then taps one button. One alert and nothing
// else may follow, and the model and both stores must be as empty as before.
TEST_F(LoginWndMediatorTest, AFailedCheckShowsItsAlertAndNothingIsStoredSentOrRaised) {
    struct Case {
        std::string platform;
        std::string panel;
        std::vector<std::pair<std::string, std::string>> typed;
        std::string button;
        // The texts are loaded with the harness, so the case names the text's variable.
        const std::string* alert;
    };
    const std::string* account = &GlobalString::NEED_INPUT_ACCOUNT;
    const std::string* password = &GlobalString::NEED_INPUT_PWD;
    // The mediator's texts are copied into strings because the table holds pointers to
    // std::string. They are static, so the pointers stay good throughout the loop.
    static const std::string mobileText = LoginWndMediator::NEED_INPUT_MOBILE;
    static const std::string codeText = LoginWndMediator::NEED_INPUT_CODE;
    const std::string* mobile = &mobileText;
    const std::string* code = &codeText;
    // The rows also fix limits and order. The name "five5" with 5 characters is too short to
    // register, while "sixsix" with 6 passes and fails on the missing password instead. The login
    // rows for a missing password use the account service's platforms, since elsewhere an empty
    // one is accepted.
    const std::vector<Case> cases = {
        {"tolque", "operation.btnoplogin", {{"other.txtpwd", "password"}}, "other.btnotherlogin", account},
        {"ios", "operation.btnoplogin", {{"other.txtname", "pilot7"}}, "other.btnotherlogin", password},
        {"ios_t", "operation.btnoplogin", {{"other.txtname", "pilot7"}}, "other.btnotherlogin", password},
        {"ios", "operation.btnopreg", {{"reg.txtpwd", "password"}}, "reg.btnreg", account},
        {"ios", "operation.btnopreg", {{"reg.txtname", "five5"}, {"reg.txtpwd", "password"}}, "reg.btnreg",
         &GlobalString::ACCONT_SHORT},
        {"ios", "operation.btnopreg", {{"reg.txtname", "sixsix"}}, "reg.btnreg", password},
        {"ios", "other.btnforget", {{"reset.txtmobile", "5551"}}, "reset.btnsms", account},
        {"ios", "other.btnforget", {{"reset.txtname", "ace"}}, "reset.btnsms", mobile},
        {"ios", "other.btnforget", {{"reset.txtmobile", "5551"}, {"reset.txtsms", "12"}, {"reset.txtpwd", "pw"}},
         "reset.btnreset", account},
        {"ios", "other.btnforget", {{"reset.txtname", "ace"}, {"reset.txtsms", "12"}, {"reset.txtpwd", "pw"}},
         "reset.btnreset", mobile},
        {"ios", "other.btnforget", {{"reset.txtname", "ace"}, {"reset.txtmobile", "5551"}, {"reset.txtpwd", "pw"}},
         "reset.btnreset", code},
        {"ios", "other.btnforget", {{"reset.txtname", "ace"}, {"reset.txtmobile", "5551"}, {"reset.txtsms", "12"}},
         "reset.btnreset", password},
    };
    for (const auto& [platform, panel, typed, button, alert] : cases) {
        open(on(platform));
        // The text is read here, after open() has loaded it, and not when the table was built.
        SCOPED_TRACE(platform + " " + button + " expecting " + *alert);
        // The button for a forgotten password sits on the account panel, so that panel has to be
        // opened first.
        if (panel == "other.btnforget") {
            tap("operation.btnoplogin");
        }
        tap(panel);
        for (const auto& [path, text] : typed) {
            type(path, text);
        }
        harness->events.clear();
        tap(button);
        EXPECT_EQ(harness->raised(), Strings{EnumEventType::SHOW_ALERT.name()});
        EXPECT_EQ(harness->alerts(), Strings{*alert});
        EXPECT_TRUE(harness->accountOps.empty());
        // An account or login type set before the check had passed would show up here.
        EXPECT_EQ(model().account, "");
        EXPECT_EQ(model().loginType, "");
        EXPECT_EQ(harness->localData("username"), std::nullopt);
        EXPECT_EQ(harness->protectedValue("password"), std::nullopt);
    }
}

// The whole path without the account service: the digest goes into the model and the protected
// store, the name into the local store, and the connection is asked for before the wait window.
TEST_F(LoginWndMediatorTest, AnAccountLoginGoesToTheLoginServerWithTheNameAndKeepsOnlyTheDigest) {
    open();
    logInAs("pilot7", "password");

    EXPECT_EQ(harness->raised(),
              (Strings{EnumEventType::CONNECT_LS.name(), EnumEventType::SHOW_WAIT.name()}));
    EXPECT_EQ(model().loginType, LoginModel::LOCAL);
    EXPECT_EQ(model().account, "pilot7");
    EXPECT_EQ(model().snsID, "pilot7");
    EXPECT_EQ(model().passwd, PASSWORD_DIGEST);
    EXPECT_EQ(harness->localData("username"), nlohmann::json("pilot7"));
    EXPECT_EQ(harness->protectedValue("password"), nlohmann::json(PASSWORD_DIGEST));
    EXPECT_EQ(harness->localData("password"), std::nullopt) << "never in the clear store";
    EXPECT_TRUE(harness->accountOps.empty());
}

TEST_F(LoginWndMediatorTest, OutsideTheAccountServiceAnEmptyPasswordStillLogsIn) {
    open(on("and_eur"));
    // The same login with an empty password, which an "ios" edition turns down; here the digest of
    // the empty string is used.
    logInAs("pilot7", "");
    EXPECT_EQ(harness->raised(),
              (Strings{EnumEventType::CONNECT_LS.name(), EnumEventType::SHOW_WAIT.name()}));
    EXPECT_EQ(model().passwd, EMPTY_DIGEST);
}

TEST_F(LoginWndMediatorTest, TheRememberedAccountLogsInAsItStands) {
    remember("pilot7", PASSWORD_DIGEST);
    open();
    // A marker that tells the two ways of logging in apart. Logging in with a typed account sets
    // snsID to the name, while the remembered account must leave it alone.
    model().snsID = "from-the-last-login";
    harness->events.clear();
    tap("login.btnlogin");
    EXPECT_EQ(harness->raised(),
              (Strings{EnumEventType::CONNECT_LS.name(), EnumEventType::SHOW_WAIT.name()}));
    EXPECT_EQ(model().loginType, LoginModel::LOCAL);
    EXPECT_EQ(model().account, "pilot7");
    EXPECT_EQ(model().passwd, PASSWORD_DIGEST);
    EXPECT_EQ(model().snsID, "from-the-last-login");
}

// The counterpart of the login server's path: no connection is asked for, the login type is SNS,
// and the digest travels in the request. Nothing is written to the stores at this point, as no
// answer has come yet.
TEST_F(LoginWndMediatorTest, WithTheAccountServiceTheLoginIsItsAndNothingIsStoredHere) {
    open(on("ios"));
    logInAs("pilot7", "password");
    EXPECT_EQ(harness->raised(), Strings{EnumEventType::SHOW_WAIT.name()});
    EXPECT_EQ(model().loginType, LoginModel::SNS);
    ASSERT_EQ(harness->accountOps.size(), 1u);
    EXPECT_EQ(harness->accountOps[0].operation, PlatformModel::IOS_LOGIN);
    EXPECT_EQ(harness->accountOps[0].parameters,
              (nlohmann::json{{"username", "pilot7"}, {"password", PASSWORD_DIGEST}}));
    EXPECT_EQ(harness->localData("username"), std::nullopt);
    EXPECT_EQ(harness->protectedValue("password"), std::nullopt);
}

// A guest is known by the visitor prefix at the start of the name. The id sent is what follows it
// up to the "@": "8812@old" gives "8812".
TEST_F(LoginWndMediatorTest, ARememberedGuestLogsInWithItsTokenAndTheIdInItsName) {
    remember("8812@old", "", "guest-token", true);
    open(on("ios_t"));
    tap("login.btnlogin");
    ASSERT_EQ(harness->accountOps.size(), 1u);
    EXPECT_EQ(harness->accountOps[0].operation, PlatformModel::IOS_AUTOLOGIN);
    EXPECT_EQ(harness->accountOps[0].parameters,
              (nlohmann::json{{"userId", "8812"}, {"token", "guest-token"},
                              {"idfa", "00000000-0000-0000-0000-000000000000"}}));

    // Stored without the prefix, so although it looks like a guest's name it is handled as an
    // ordinary account and logs in with its digest.
    remember("Gast@8812", PASSWORD_DIGEST);
    open(on("ios"));
    tap("login.btnlogin");
    ASSERT_EQ(harness->accountOps.size(), 1u);
    EXPECT_EQ(harness->accountOps[0].operation, PlatformModel::IOS_LOGIN) << "another language's prefix";
}

TEST_F(LoginWndMediatorTest, GuestLoginOverARememberedGuestAsksFirst) {
    // First without a remembered guest: the request for a new one goes out at once.
    open(on("ios"));
    harness->events.clear();
    tap("operation.btnopautologin");
    EXPECT_EQ(harness->raised(), Strings{EnumEventType::AUTO_REG.name()});

    // Now with one remembered. Going on would replace that guest, so the button leads to a
    // question, and the event that was raised directly before is now tied to its OK button.
    remember("8812", "", "", true);
    open(on("ios"));
    tap("login.btnother");
    harness->events.clear();
    tap("other.btnotherautologin");
    EXPECT_EQ(harness->raised(), Strings{EnumEventType::SHOW_ALERT.name()});
    const MessageVO& confirm = lastAlert();
    EXPECT_EQ(confirm.message, GlobalString::VISITOR_RENEW);
    EXPECT_TRUE(confirm.bConfirm);
    const auto* ok = std::get_if<platform::DeferredEvent>(&confirm.okEvtType);
    // get_if gives null when the variant holds something else; the fatal assertion keeps the next
    // line from reading through it.
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->type(), EnumEventType::AUTO_REG.name());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(confirm.cancelEvtType)) << "cancel changes nothing";
}

// Registration fills the model with the new account before any answer arrives, and the request
// carries the digest in place of the typed password.
TEST_F(LoginWndMediatorTest, RegistrationAsksTheAccountServiceWithTheDigest) {
    struct Case {
        std::string platform;
        std::string name;
        std::string idfa;
    };
    for (const auto& [platform, name, idfa] : {Case{"ios", "sixsix", "00000000-0000-0000-0000-000000000000"},
                                               Case{"ios_t", "seven7", "00000000-0000-0000-0000-000000000000"}}) {
        SCOPED_TRACE(platform);
        open(on(platform));
        tap("operation.btnopreg");
        type("reg.txtname", name);
        type("reg.txtpwd", "password");
        harness->events.clear();
        tap("reg.btnreg");
        EXPECT_EQ(harness->raised(), Strings{EnumEventType::SHOW_WAIT.name()});
        EXPECT_EQ(model().account, name);
        EXPECT_EQ(model().snsID, name);
        EXPECT_EQ(model().passwd, PASSWORD_DIGEST);
        ASSERT_EQ(harness->accountOps.size(), 1u);
        EXPECT_EQ(harness->accountOps[0].operation, PlatformModel::IOS_REG);
        EXPECT_EQ(harness->accountOps[0].parameters,
                  (nlohmann::json{{"username", name}, {"password", PASSWORD_DIGEST}, {"idfa", idfa}}));
    }
}

// The same buttons as with the account service, with complete input, so no check of the fields can
// be what stops them. One alert has to come, with no wait window that nothing would close.
TEST_F(LoginWndMediatorTest, WithoutTheAccountServiceRegisteringGuestsCodesAndResetsAreNotOfferedAtOnce) {
    struct Case {
        std::string panel;
        std::vector<std::pair<std::string, std::string>> typed;
        std::string button;
    };
    // An empty panel means that the button is already on the first panel and no tap is needed to
    // reach it.
    const std::vector<Case> cases = {
        {"operation.btnopreg", {{"reg.txtname", "sixsix"}, {"reg.txtpwd", "password"}}, "reg.btnreg"},
        {"", {}, "operation.btnopautologin"},
        {"operation.btnoplogin", {}, "other.btnotherautologin"},
        {"other.btnforget", {{"reset.txtname", "ace"}, {"reset.txtmobile", "5551"}}, "reset.btnsms"},
        {"other.btnforget",
         {{"reset.txtname", "ace"}, {"reset.txtmobile", "5551"}, {"reset.txtsms", "12"}, {"reset.txtpwd", "pw"}},
         "reset.btnreset"},
    };
    for (const std::string platform : {"tolque", "and_eur"}) {
        for (const auto& [panel, typed, button] : cases) {
            SCOPED_TRACE(platform + " " + button);
            // Opened anew for each pair of platform and button, so no panel or text is left from
            // the one before.
            open(on(platform));
            if (panel == "other.btnforget") {
                tap("operation.btnoplogin");
            }
            if (!panel.empty()) {
                tap(panel);
            }
            for (const auto& [path, text] : typed) {
                type(path, text);
            }
            harness->events.clear();
            tap(button);
            EXPECT_EQ(harness->raised(), Strings{EnumEventType::SHOW_ALERT.name()}) << "and no wait window";
            EXPECT_EQ(harness->alerts(), Strings{GlobalString::NOT_OPEN});
            EXPECT_TRUE(harness->accountOps.empty());
            EXPECT_EQ(model().account, "");
        }
    }
}

// Both requests come from one filled panel. The code needs just the name and mobile number; the
// reset adds the typed code and the new password's digest.
TEST_F(LoginWndMediatorTest, ACodeAndAPasswordResetGoToTheAccountService) {
    open(on("ios"));
    tap("operation.btnoplogin");
    tap("other.btnforget");
    type("reset.txtname", "ace");
    type("reset.txtmobile", "5551234");
    type("reset.txtsms", "9876");
    type("reset.txtpwd", "password");
    harness->events.clear();
    // Tapped one after the other without an answer between them, so the two requests are told
    // apart by their order in the list.
    tap("reset.btnsms");
    tap("reset.btnreset");

    EXPECT_EQ(harness->raised(), (Strings{EnumEventType::SHOW_WAIT.name(), EnumEventType::SHOW_WAIT.name()}));
    ASSERT_EQ(harness->accountOps.size(), 2u);
    EXPECT_EQ(harness->accountOps[0].operation, PlatformModel::IOS_VERIFY);
    EXPECT_EQ(harness->accountOps[0].parameters, (nlohmann::json{{"username", "ace"}, {"mobile", "5551234"}}));
    EXPECT_EQ(harness->accountOps[1].operation, PlatformModel::IOS_RESETPWD);
    EXPECT_EQ(harness->accountOps[1].parameters, (nlohmann::json{{"username", "ace"},
                                                                 {"newpassword", PASSWORD_DIGEST},
                                                                 {"mobile", "5551234"},
                                                                 {"verifyCode", "9876"}}));
}

TEST_F(LoginWndMediatorTest, NoTypedPasswordNorItsDigestReachesTheLog) {
    // Set up before the window opens, so that the messages of opening, login and registration are
    // all covered.
    testsupport::LogCapture log;
    open(on("ios"));
    logInAs("pilot7", "password");
    tap("other.btnotherreg");
    type("reg.txtname", "sixsix");
    type("reg.txtpwd", "password");
    tap("reg.btnreg");
    // The closing quote in the pattern matches a quoted value ending in the typed word, and a
    // quoted key of that name too, while the bare word in a message's prose does not count.
    EXPECT_FALSE(log.containsAny("password\"")) << "the typed password";
    EXPECT_FALSE(log.containsAny(PASSWORD_DIGEST));
}

// Starts on the registration panel, so the update has to change panels and not merely the name.
// The name is put into the model directly, as the event itself carries no account.
TEST_F(LoginWndMediatorTest, UpdateLoginShowsTheModelsAccountAndRemoveLoginClosesTheWindow) {
    open();
    tap("operation.btnopreg");
    model().account = "newbie";
    harness->dispatcher().dispatch(EnumEventType::UPDATE_LOGIN);
    EXPECT_TRUE(LoginWindowsHarness::part(window, "login")->visible());
    EXPECT_FALSE(LoginWindowsHarness::part(window, "reg")->visible());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(LoginWindowsHarness::part(window, "login.txtname"))->text(),
              "newbie");

    // Disposing cuts every listener of the window's signals, this one too.
    const auto listener = window->addSignalListener(BaseWnd::CLICK, [](const std::any&) {});
    // The listener added above is the probe: the window can leave the stage without being
    // disposed, but the signal listener is gone only when it was.
    harness->dispatcher().dispatch(EnumEventType::REMOVE_LOGIN);
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_TRUE(harness->viewManager().stackView().empty());
    EXPECT_FALSE(window->hasSignalListener(BaseWnd::CLICK)) << "disposed";

    harness->events.clear();
    // Both events with no window on the stage: they must raise nothing, neither an alert nor a
    // request to open the window again.
    harness->dispatcher().dispatch(EnumEventType::REMOVE_LOGIN);
    harness->dispatcher().dispatch(EnumEventType::UPDATE_LOGIN);
    EXPECT_TRUE(harness->raised().empty());
}

} // namespace
} // namespace vexar
