#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "support/client/NuvelIOSServiceFixture.h"
#include "login/kits/KitSettings.h"
#include "support/LogCapture.h"
#include "support/PollUntil.h"

#include <gtest/gtest.h>

namespace {

using accounttest::NuvelIOSServiceFixture;
using vexar::GlobalString;
using vexar::NuvelIOSService;
using Form = std::map<std::string, std::string>;

constexpr const char* DIGEST = "e10adc3949ba59abbe56e057f20f883e";
constexpr const char* NEW_DIGEST = "5f4dcc3b5aa765d61d8327deb882cf99";

// Each operation as its callers send it.
struct Operation {
    std::int32_t code;
    const char* path;
    nlohmann::json parameters;
};

const std::vector<Operation>& operations() {
    static const std::vector<Operation> all = {
        {NuvelIOSService::IOS_REG,
         "/reg",
         {{"username", "alice1"}, {"password", DIGEST}, {"idfa", "IDFA-1"}}},
        {NuvelIOSService::IOS_LOGIN, "/login", {{"username", "alice1"}, {"password", DIGEST}}},
        {NuvelIOSService::IOS_AUTOREG, "/quickreg", {{"idfa", "IDFA-1"}}},
        {NuvelIOSService::IOS_AUTOLOGIN,
         "/quicklogin",
         {{"userId", "5678"}, {"token", "tok-1"}, {"idfa", "IDFA-1"}}},
        {NuvelIOSService::IOS_BINDMOBILE,
         "/bindmobile",
         {{"userId", "5678"}, {"mobile", "13800000000"}, {"token", "tok-1"}}},
        {NuvelIOSService::IOS_VERIFYMOBILE,
         "/verifymobile",
         {{"userId", "5678"}, {"mobile", "13800000000"}, {"token", "tok-1"}, {"verifyCode", "a1b2"}}},
        {NuvelIOSService::IOS_CHANGEPWD,
         "/changepassword",
         {{"userId", "5678"}, {"token", "tok-1"}, {"oldpassword", DIGEST}, {"newpassword", NEW_DIGEST}}},
        {NuvelIOSService::IOS_VERIFY, "/verify", {{"username", "alice1"}, {"mobile", "13800000000"}}},
        {NuvelIOSService::IOS_RESETPWD,
         "/forgetpassword",
         {{"username", "alice1"},
          {"newpassword", NEW_DIGEST},
          {"mobile", "13800000000"},
          {"verifyCode", "a1b2"}}},
        {NuvelIOSService::IOS_BIND,
         "/bind",
         {{"userId", "5678"}, {"token", "tok-1"}, {"username", "bob22"}, {"password", NEW_DIGEST}}},
    };
    return all;
}

class AccountOperationsTest : public NuvelIOSServiceFixture {
protected:
    AccountOperationsTest() {
        startService();
        forget();
        loginModel->account = "typed";
        loginModel->passwd = "typed-digest";
        loginModel->token = "tok-1";
    }

    // The model as a test compares it.
    std::vector<std::string> account() const {
        return {loginModel->account, loginModel->passwd, loginModel->token, loginModel->type};
    }
};

TEST_F(AccountOperationsTest, EveryOperationPostsItsFieldsAndTheApplicationIdToItsPath) {
    for (const auto& operation : operations()) {
        answer(operation.code, nlohmann::json{{"errorCode", 1}, {"errorMessage", "no"}});
        ASSERT_TRUE(send(operation.code, operation.parameters)) << operation.path;
        Form expected{{"appid", "233336"}};
        for (const auto& [name, value] : operation.parameters.items()) {
            expected[name] = value.get<std::string>();
        }
        EXPECT_EQ(lastForm(pathOf(operation.code)), expected) << operation.path;
        EXPECT_EQ(pathOf(operation.code), std::string("account") + operation.path);
        const auto requests = server.requests();
        EXPECT_EQ(requests.back().method, "POST");
        EXPECT_EQ(requests.back().header("Content-Type"), "application/x-www-form-urlencoded")
            << operation.path;
    }
    EXPECT_EQ(server.requests().size(), operations().size());
}

TEST_F(AccountOperationsTest, AFailureShowsTheServicesOwnMessageAndChangesNothingElse) {
    for (const auto& operation : operations()) {
        forget();
        answer(operation.code, nlohmann::json{{"errorCode", 1003},
                                              {"errorMessage", "用户名已存在 <b>&</b>"},
                                              {"token", "tok-2"},
                                              {"userId", "99"}});
        ASSERT_TRUE(send(operation.code, operation.parameters)) << operation.path;
        // The service's text reaches a field that reads colour spans only as plain text.
        EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name(),
                                                       "SHOW_ALERT 用户名已存在 &lt;b&gt;&amp;&lt;/b&gt;"}))
            << operation.path;
        EXPECT_EQ(account(), (std::vector<std::string>{"typed", "typed-digest", "tok-1", ""}))
            << operation.path;
        EXPECT_FALSE(service->isLogined()) << operation.path;
    }
    EXPECT_EQ(storedName(), std::nullopt);
    EXPECT_EQ(storedSecret("token"), std::nullopt);
}

// One server per operation: a held answer stays held only until the first release.
class AccountTimeOutTest : public AccountOperationsTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(AccountTimeOutTest, NoAnswerWithinFiveSecondsIsANetworkErrorAndALateAnswerIsDropped) {
    const Operation& operation = operations()[GetParam()];
    server.addHeld(pathOf(operation.code), R"({"errorCode":0,"userId":"1","token":"late"})");
    service->accountOp(operation.code, operation.parameters);
    ASSERT_TRUE(testsupport::pollUntil([&] { return server.requestCount(pathOf(operation.code)) > 0; },
                                       [this] { runFrames(); }));
    clock.advance(4999);
    runFrames();
    EXPECT_TRUE(journal().empty());
    clock.advance(1);
    runFrames();
    const std::vector<std::string> failed = {vexar::EnumEventType::REMOVE_WAIT.name(),
                                             std::string("SHOW_ALERT ") + GlobalString::NETWORK_ERR.c_str()};
    EXPECT_EQ(journal(), failed);
    server.releaseHeld();
    clock.advance(100);
    runFrames(20);
    EXPECT_EQ(journal(), failed);
    EXPECT_EQ(account(), (std::vector<std::string>{"typed", "typed-digest", "tok-1", ""}));
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, AccountTimeOutTest, testing::Range<std::size_t>(0, 10),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(operations()[info.param].path + 1);
                         });

TEST_F(AccountOperationsTest, AnUnreachableServiceIsANetworkError) {
    server.addStatus(pathOf(NuvelIOSService::IOS_BIND), 502);
    ASSERT_TRUE(send(NuvelIOSService::IOS_BIND, operations()[9].parameters));
    EXPECT_EQ(alerts(),
              (std::vector<std::string>{std::string("SHOW_ALERT ") + GlobalString::NETWORK_ERR.c_str()}));
    EXPECT_EQ(account(), (std::vector<std::string>{"typed", "typed-digest", "tok-1", ""}));
}

TEST_F(AccountOperationsTest, AnAnswerThatIsNotTheServicesIsANetworkErrorAndNeverACrash) {
    const std::vector<std::string> bodies = {
        "",
        "<html>502 Bad Gateway</html>",
        "[0]",
        "\"ok\"",
        "{}",
        R"({"errorCode":"0","token":"x","userId":"1"})",
        R"({"errorCode":null})",
        R"({"errorCode":0,"token":"x"})",
        R"({"errorCode":0,"token":"x","userId":{}})",
        R"({"errorCode":2})",
        R"({"errorCode":2,"errorMessage":7})",
        "{\"errorCode\":0,\"token\":",
    };
    // Only the logins name the account by the user id, so an answer without one passes elsewhere.
    const auto lacksUser = [](const std::string& body, std::int32_t code) {
        return body.starts_with(R"({"errorCode":0,"token":"x")") &&
               (code == NuvelIOSService::IOS_LOGIN || code == NuvelIOSService::IOS_AUTOREG ||
                code == NuvelIOSService::IOS_AUTOLOGIN);
    };
    for (const auto& operation : operations()) {
        for (const auto& body : bodies) {
            if (body.starts_with(R"({"errorCode":0,"token":"x")") && !lacksUser(body, operation.code)) {
                continue;
            }
            forget();
            answerText(operation.code, body);
            ASSERT_TRUE(send(operation.code, operation.parameters)) << operation.path << " " << body;
            EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name(),
                                                           std::string("SHOW_ALERT ") +
                                                               GlobalString::NETWORK_ERR.c_str()}))
                << operation.path << " " << body;
            EXPECT_FALSE(service->isLogined()) << operation.path << " " << body;
        }
    }
}

TEST_F(AccountOperationsTest, AnOperationThatDoesNotExistSendsNothingAndEndsTheWait) {
    testsupport::LogCapture log;
    service->accountOp(10, {{"idfa", "x"}});
    service->accountOp(-1, {{"idfa", "x"}});
    runFrames(3);
    EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name(),
                                                   vexar::EnumEventType::REMOVE_WAIT.name()}));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "no account operation 10"));
}

TEST_F(NuvelIOSServiceFixture, WithoutTheEditionsAddressNoOperationIsSentAnywhereAndEachFailsAsANetworkError) {
    vexar::KitSettings::accountServiceHost.clear();
    startService();
    forget();
    testsupport::LogCapture log;
    for (const auto& operation : operations()) {
        service->accountOp(operation.code, operation.parameters);
    }
    runFrames(3);
    const std::vector<std::string> failed{vexar::EnumEventType::REMOVE_WAIT.name(),
                                          std::string("SHOW_ALERT ") + GlobalString::NETWORK_ERR.c_str()};
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < operations().size(); ++i) {
        expected.insert(expected.end(), failed.begin(), failed.end());
    }
    EXPECT_EQ(journal(), expected);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(log.count(platform::LogLevel::Error), operations().size());
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "no address of the account service"));
}

TEST_F(AccountOperationsTest, RegistrationClosesTheLoginServerSocketWhateverTheAnswer) {
    for (const char* body :
         {R"({"errorCode":0,"token":"tok-9"})", R"({"errorCode":4,"errorMessage":"taken"})", "not json"}) {
        socketService->connect(vexar::GlobalVar::g_idLS, std::string("127.0.0.1"), 4000);
        loginSocket->acceptConnection();
        socketService->pollSockets();
        ASSERT_TRUE(socketService->isConnectedSocket(vexar::GlobalVar::g_idLS));
        answerText(NuvelIOSService::IOS_REG, body);
        ASSERT_TRUE(send(NuvelIOSService::IOS_REG, operations()[0].parameters));
        EXPECT_FALSE(socketService->isConnectedSocket(vexar::GlobalVar::g_idLS)) << body;
    }
    // Other operations leave the socket alone.
    socketService->connect(vexar::GlobalVar::g_idLS, std::string("127.0.0.1"), 4000);
    loginSocket->acceptConnection();
    answer(NuvelIOSService::IOS_LOGIN, nlohmann::json{{"errorCode", 4}, {"errorMessage", "no"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_LOGIN, operations()[1].parameters));
    EXPECT_TRUE(socketService->isConnectedSocket(vexar::GlobalVar::g_idLS));
}

TEST_F(AccountOperationsTest,
       ASuccessfulRegistrationStoresTheAccountAndRefreshesTheLoginWindowWithoutLoggingIn) {
    loginModel->account = "alice1";
    loginModel->passwd = DIGEST;
    answer(NuvelIOSService::IOS_REG, nlohmann::json{{"errorCode", 0}, {"token", "tok-9"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_REG, operations()[0].parameters));
    EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name(),
                                                   vexar::EnumEventType::UPDATE_LOGIN.name()}));
    EXPECT_EQ(account(), (std::vector<std::string>{"alice1", DIGEST, "tok-9", ""}));
    EXPECT_EQ(storedName(), "alice1");
    EXPECT_EQ(storedSecret("password"), DIGEST);
    EXPECT_EQ(storedSecret("token"), "tok-9");
    EXPECT_FALSE(service->isLogined());
}

TEST_F(AccountOperationsTest, ALoginHoldsTheReplyTypesTheAccountByItsUserIdAndClosesTheLoginWindow) {
    const struct {
        nlohmann::json userId;
        const char* type;
    } cases[] = {
        {"pp^1234", "iosroot"}, {"91^7", "iosroot"}, {"ky^7", "iosroot"}, {"tbt^7", "iosroot"},
        {"pp^12^34", "ios"},    {"xx^1234", "ios"},  {"1234", "ios"},     {1234, "ios"},
        {"^1234", "ios"},       {"pp^", "iosroot"},
    };
    for (const auto& c : cases) {
        forget();
        loginModel->account = "alice1";
        loginModel->passwd = DIGEST;
        const nlohmann::json reply = {{"errorCode", 0},        {"userId", c.userId}, {"token", "tok-7"},
                                      {"tokenExpire", "3600"}, {"sign", "s1"},       {"isBindMobile", false}};
        answer(NuvelIOSService::IOS_LOGIN, reply);
        ASSERT_TRUE(send(NuvelIOSService::IOS_LOGIN, operations()[1].parameters));
        EXPECT_EQ(loginModel->type, c.type) << c.userId;
        EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name(),
                                                       vexar::EnumEventType::REMOVE_LOGIN.name()}));
        ASSERT_TRUE(service->isLogined());
        EXPECT_EQ(*service->data(), reply);
        EXPECT_EQ(loginModel->token, "tok-7");
        EXPECT_EQ(storedName(), "alice1");
        EXPECT_EQ(storedSecret("password"), DIGEST);
        EXPECT_EQ(storedSecret("token"), "tok-7");
    }
}

TEST_F(AccountOperationsTest, AFailedLoginPutsTheStoredAccountBack) {
    loginModel->storeAccount("stored1");
    loginModel->storePassword(DIGEST);
    loginModel->storeToken("tok-stored");
    answer(NuvelIOSService::IOS_LOGIN, nlohmann::json{{"errorCode", 2}, {"errorMessage", "wrong password"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_LOGIN, {{"username", "typed"}, {"password", "typed-digest"}}));
    EXPECT_EQ(account(), (std::vector<std::string>{"stored1", DIGEST, "tok-stored", ""}));
    EXPECT_EQ(alerts(), (std::vector<std::string>{"SHOW_ALERT wrong password"}));
}

TEST_F(AccountOperationsTest, AFailedLoginWithNothingStoredLeavesTheAccountAsTyped) {
    answer(NuvelIOSService::IOS_LOGIN, nlohmann::json{{"errorCode", 2}, {"errorMessage", "wrong password"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_LOGIN, operations()[1].parameters));
    EXPECT_EQ(account(), (std::vector<std::string>{"typed", "typed-digest", "tok-1", ""}));
}

TEST_F(AccountOperationsTest, AGuestRegistrationNamesTheGuestWarnsWithTheMessageBoxAndLogsIn) {
    answer(NuvelIOSService::IOS_AUTOREG,
           nlohmann::json{{"errorCode", 0}, {"userId", 5678}, {"token", "tok-g"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_AUTOREG, operations()[2].parameters));
    EXPECT_EQ(journal(),
              (std::vector<std::string>{
                  vexar::EnumEventType::REMOVE_WAIT.name(), vexar::EnumEventType::REMOVE_LOGIN.name(),
                  std::string("SHOW_ALERT! ") + GlobalString::VISITOR_WARNING.c_str()}));
    EXPECT_EQ(account(), (std::vector<std::string>{"Guest@5678", "", "tok-g", ""}));
    EXPECT_EQ(storedName(), "Guest@5678");
    EXPECT_EQ(storedSecret("password"), "");
    EXPECT_EQ(storedSecret("token"), "tok-g");
    EXPECT_TRUE(service->isLogined());
}

TEST_F(AccountOperationsTest, AGuestLoginHoldsTheReplyAndClosesTheLoginWindow) {
    loginModel->account = "Guest@5678";
    loginModel->passwd = "";
    answer(NuvelIOSService::IOS_AUTOLOGIN,
           nlohmann::json{{"errorCode", 0}, {"userId", "5678"}, {"token", "tok-h"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_AUTOLOGIN, operations()[3].parameters));
    EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name(),
                                                   vexar::EnumEventType::REMOVE_LOGIN.name()}));
    EXPECT_EQ(account(), (std::vector<std::string>{"Guest@5678", "", "tok-h", ""}));
    EXPECT_EQ(storedSecret("token"), "tok-h");
    EXPECT_EQ(NuvelIOSService::userIdOf(service->data().get()), "5678");
}

class SignedInOperationsTest : public AccountOperationsTest {
protected:
    SignedInOperationsTest() {
        answer(NuvelIOSService::IOS_AUTOLOGIN,
               nlohmann::json{
                   {"errorCode", 0}, {"userId", "5678"}, {"token", "tok-1"}, {"isBindMobile", false}});
        send(NuvelIOSService::IOS_AUTOLOGIN, operations()[3].parameters);
        loginModel->account = "Guest@5678";
        loginModel->passwd = "";
        forget();
    }
};

TEST_F(SignedInOperationsTest, ASentSmsCodeForTheMobileShowsNothingButTheEndOfTheWait) {
    answer(NuvelIOSService::IOS_BINDMOBILE, nlohmann::json{{"errorCode", 0}, {"token", "tok-2"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_BINDMOBILE, operations()[4].parameters));
    EXPECT_EQ(journal(), (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name()}));
    EXPECT_EQ(loginModel->token, "tok-2");
    EXPECT_EQ(storedSecret("token"), "tok-2");
}

TEST_F(SignedInOperationsTest, AVerifiedMobileMarksTheLoginAndClosesTheBindMobileWindow) {
    answer(NuvelIOSService::IOS_VERIFYMOBILE, nlohmann::json{{"errorCode", 0}, {"token", "tok-3"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_VERIFYMOBILE, operations()[5].parameters));
    EXPECT_EQ(journal(),
              (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name(),
                                        std::string("SHOW_ALERT ") + GlobalString::BIND_MOBILE_SUCC.c_str(),
                                        vexar::EnumEventType::REMOVE_BINDMOBILE.name()}));
    EXPECT_EQ(service->data()->at("isBindMobile"), true);
    EXPECT_EQ(loginModel->token, "tok-3");
}

TEST_F(SignedInOperationsTest, AChangedPasswordBecomesTheAccountsDigestAndIsStored) {
    answer(NuvelIOSService::IOS_CHANGEPWD, nlohmann::json{{"errorCode", 0}, {"token", "tok-4"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_CHANGEPWD, operations()[6].parameters));
    EXPECT_EQ(alerts(),
              (std::vector<std::string>{std::string("SHOW_ALERT ") + GlobalString::CHANGE_PWD_SUCC.c_str()}));
    EXPECT_EQ(service->data()->at("pwd"), NEW_DIGEST);
    EXPECT_EQ(account(), (std::vector<std::string>{"Guest@5678", NEW_DIGEST, "tok-4", ""}));
    EXPECT_EQ(storedSecret("password"), NEW_DIGEST);
}

TEST_F(SignedInOperationsTest, ASentResetCodeKeepsTheToken) {
    answer(NuvelIOSService::IOS_VERIFY, nlohmann::json{{"errorCode", 0}, {"token", "tok-other"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_VERIFY, operations()[7].parameters));
    EXPECT_EQ(alerts(), (std::vector<std::string>{std::string("SHOW_ALERT ") +
                                                  GlobalString::VERIFYCODE_SENDED.c_str()}));
    EXPECT_EQ(loginModel->token, "tok-1");
    EXPECT_EQ(storedSecret("token"), "tok-1");
}

TEST_F(SignedInOperationsTest, AResetPasswordNamesTheAccountOfTheRequestAndRefreshesTheLoginWindow) {
    answer(NuvelIOSService::IOS_RESETPWD, nlohmann::json{{"errorCode", 0}, {"token", "tok-5"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_RESETPWD, operations()[8].parameters));
    EXPECT_EQ(journal(),
              (std::vector<std::string>{vexar::EnumEventType::REMOVE_WAIT.name(),
                                        vexar::EnumEventType::UPDATE_LOGIN.name(),
                                        std::string("SHOW_ALERT ") + GlobalString::RESET_PWD_SUCC.c_str()}));
    EXPECT_EQ(account(), (std::vector<std::string>{"alice1", NEW_DIGEST, "tok-5", ""}));
    EXPECT_EQ(storedName(), "alice1");
    EXPECT_EQ(storedSecret("password"), NEW_DIGEST);
}

TEST_F(SignedInOperationsTest, ABoundGuestTakesTheNameAndPasswordItSent) {
    answer(NuvelIOSService::IOS_BIND, nlohmann::json{{"errorCode", 0}, {"token", "tok-6"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_BIND, operations()[9].parameters));
    EXPECT_EQ(alerts(), (std::vector<std::string>{std::string("SHOW_ALERT ") +
                                                  GlobalString::BIND_ACCOUNT_SUCC.c_str()}));
    EXPECT_EQ(service->data()->at("name"), "bob22");
    EXPECT_EQ(service->data()->at("pwd"), NEW_DIGEST);
    EXPECT_EQ(account(), (std::vector<std::string>{"bob22", NEW_DIGEST, "tok-6", ""}));
    EXPECT_EQ(storedName(), "bob22");
    EXPECT_EQ(storedSecret("password"), NEW_DIGEST);
    EXPECT_EQ(storedSecret("token"), "tok-6");
}

TEST_F(SignedInOperationsTest, ASuccessWithoutATokenKeepsTheOneHeld) {
    answer(NuvelIOSService::IOS_BINDMOBILE, nlohmann::json{{"errorCode", 0}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_BINDMOBILE, operations()[4].parameters));
    EXPECT_EQ(loginModel->token, "tok-1");
}

TEST_F(SignedInOperationsTest, LogoutDropsTheLoginRecordAndKeepsTheAccount) {
    service->logout();
    EXPECT_FALSE(service->isLogined());
    EXPECT_EQ(service->data(), nullptr);
    EXPECT_EQ(loginModel->account, "Guest@5678");
}

TEST_F(AccountOperationsTest, NeitherTokensNorPasswordsEverReachTheLog) {
    testsupport::LogCapture log;
    answer(NuvelIOSService::IOS_LOGIN,
           nlohmann::json{{"errorCode", 0}, {"userId", "1"}, {"token", "tok-secret"}});
    ASSERT_TRUE(send(NuvelIOSService::IOS_LOGIN, operations()[1].parameters));
    answerText(NuvelIOSService::IOS_LOGIN, R"({"errorCode":0,"token":"tok-secret")");
    ASSERT_TRUE(send(NuvelIOSService::IOS_LOGIN, operations()[1].parameters));
    server.addHeld(pathOf(NuvelIOSService::IOS_CHANGEPWD), "{}");
    service->accountOp(NuvelIOSService::IOS_CHANGEPWD, operations()[6].parameters);
    clock.advance(5000);
    runFrames(2);
    EXPECT_FALSE(log.lines().empty());
    EXPECT_FALSE(log.containsAny("tok-secret"));
    EXPECT_FALSE(log.containsAny(DIGEST));
    EXPECT_FALSE(log.containsAny(NEW_DIGEST));
    EXPECT_FALSE(log.containsAny("tok-1"));
    server.releaseHeld();
}

} // namespace
