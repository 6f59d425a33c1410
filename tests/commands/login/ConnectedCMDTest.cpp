// What goes out once a socket has connected: the own account's login, the platform kit's login
// per platform key, and the game-server login with the login server's hand-over.
#include "commands/login/ConnectedCMD.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "login/LoginHarness.h"
#include "login/LoginModel.h"
#include "models/PlatformModel.h"
#include "platform/container/Container.h"
#include "protocol/login.pb.h"
#include "services/IPlatformService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace logintest {
namespace {

using vexar::ConnectedCMD;
using vexar::EnumEventType;
using vexar::GlobalConfig;
using vexar::LoginModel;

// A kit holding the login record the test gives.
class HeldLogin final : public vexar::IPlatformService {
public:
    // Keeps a reference to the caller's pointer, not a copy, so the caller's record must outlive
    // this object, and a record set later is seen by the next data() call.
    explicit HeldLogin(std::shared_ptr<const nlohmann::json>& record) : m_record(record) {}
    void init(platform::EventDispatcher&) override {}
    void login() override {}
    void logout() override {}
    void pay(const vexar::ChargeVO&) override {}
    void showPF(bool) override {}
    void updateRoleData(std::int32_t) override {}
    std::shared_ptr<const nlohmann::json> data() const override { return m_record; }
    // Being logged in follows from the record alone: a null pointer means no login.
    bool isLogined() const override { return m_record != nullptr; }

private:
    std::shared_ptr<const nlohmann::json>& m_record;
};

// Drives the client to the moment a socket has connected and decodes what it wrote. One connection
// can serve many logins, because loginFrame dispatches the connected event again for each
// platform.
class ConnectedCMDTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(road.start());
        road.useFakeSockets();
    }

    // The login-server login that goes out once socket 0 connects, on the platform and with the
    // kit's record given.
    testsupport::PeerFrame loginFrame(const std::string& platform, nlohmann::json record = nullptr) {
        GlobalConfig::g_Platform = platform;
        // A JSON null becomes a null pointer, so leaving out the record gives a kit that is not
        // logged in, not one that holds a null value.
        kitRecord = record.is_null() ? nullptr : std::make_shared<const nlohmann::json>(std::move(record));
        road.client.container()->addBean(platform::BeanAddition::of(std::make_shared<vexar::PlatformModel>(
            [this](const std::string&, vexar::PlatformModel&) { return std::make_unique<HeldLogin>(kitRecord); })));
        // Frames already written by connecting or by earlier calls stay in the socket, so only the
        // growth by one is checked and the last frame is returned.
        const auto before = LoginHarness::framesOf(road.loginSocket()).size();
        road.dispatch("1", std::uint32_t{0});
        const auto frames = LoginHarness::framesOf(road.loginSocket());
        EXPECT_EQ(frames.size(), before + 1);
        // A function that returns a value cannot use a fatal assertion, so a missing frame is
        // reported above and an empty one returned, which avoids calling back() on an empty list.
        return frames.size() > before ? frames.back() : testsupport::PeerFrame{};
    }

    void connect() {
        road.socketService()->connect(0, "127.0.0.1", 1);
        road.loginSocket().acceptConnection();
    }

    LoginHarness road;
    std::shared_ptr<const nlohmann::json> kitRecord;
};

// "cn" is 0, "en" 1, "de" 2 and "es" 3. The match is on the whole text: "cn_s", "cn_t" and the
// empty text all give -1.
TEST(ConnectedCMD, TheLanguageIndexCountsFromChinese) {
    for (const auto& [language, index] : std::vector<std::pair<const char*, std::int32_t>>{
             {"en", 1}, {"de", 2}, {"es", 3}, {"cn", 0}, {"cn_s", -1}, {"cn_t", -1}, {"", -1}}) {
        EXPECT_EQ(ConnectedCMD::languageIndex(language), index) << language;
    }
}

TEST_F(ConnectedCMDTest, AnOwnAccountLogsInWithItsNameOnEveryEditionButTheIOSOnes) {
    connect();
    auto& model = *road.loginModel();
    model.loginType = LoginModel::LOCAL;
    model.account = "pilot7";
    model.snsID = "pilot7";
    model.passwd = "digest";
    const auto frame = loginFrame("tolque");
    EXPECT_EQ(frame.id, 4097);
    const auto login = LoginHarness::decoded<protocol::U2LS_Login>(frame);
    EXPECT_EQ(login.nver(), 2016061301);
    EXPECT_EQ(login.nidc(), 1);
    EXPECT_EQ(login.strsnsid(), "pilot7");
    EXPECT_EQ(login.strname(), "pilot7");

    // The account is still "pilot7" here, so an empty id shows that strsnsid comes from snsID and
    // does not fall back to the account.
    model.snsID.clear();
    EXPECT_EQ(LoginHarness::decoded<protocol::U2LS_Login>(loginFrame("and_eur")).strsnsid(), "");
}

// The message type is the same as for other own accounts, but the frame id is 4475 and not 4097,
// and strname carries passwd. snsID is not set here, so the "pilot7" in strsnsid can only come
// from account.
TEST_F(ConnectedCMDTest, OnTheIOSEditionsTheOwnAccountSendsItsPasswordAsTheAccountLogin) {
    connect();
    auto& model = *road.loginModel();
    model.loginType = LoginModel::LOCAL;
    model.account = "pilot7";
    model.passwd = "5f4dcc3b";
    for (const char* platform : {"ios", "ios_t"}) {
        const auto frame = loginFrame(platform);
        EXPECT_EQ(frame.id, 4475) << platform;
        const auto login = LoginHarness::decoded<protocol::U2LS_Login>(frame);
        EXPECT_EQ(login.strsnsid(), "pilot7");
        EXPECT_EQ(login.strname(), "5f4dcc3b");
    }
}

TEST_F(ConnectedCMDTest, APlatformLoginCarriesThePlatformsCodeAndTheKitsValuesInItsOrder) {
    connect();
    road.loginModel()->loginType = LoginModel::SNS;
    // The user id stands under four spellings and the expiry under two, each with its own value,
    // so the frame reveals which key a platform reads. For "ios", "u-b" means userId was read, and
    // the numeric tokenExpire 99 goes out as the text "99".
    const nlohmann::json record = {
        {"userid", "u-a"}, {"userId", "u-b"}, {"userID", "u-c"}, {"uid", "u-d"},
        {"token", "tk"},   {"tokenExpire", 99}, {"tokenexpire", "98"}, {"sign", "sg"},
        {"session", "ss"}, {"channelID", "ch"}, {"productCode", "pc"},
    };
    struct Case {
        const char* platform;
        std::int32_t code;
        const char* userId;
        std::vector<std::string> params;
    };
    // The order within params matters, since the values are sent as a plain list without keys.
    // Some platforms share a code, such as 18 for "and_t" and "and_mycard", and "ky" sends no user
    // id although the record offers four.
    const std::vector<Case> cases{
        {"nuvel", 1, "u-a", {"tk", "99", "sg"}},        {"tbp", 3, "u-d", {"ss"}},
        {"bd91", 4, "u-d", {"ss"}},                      {"ky", 5, "", {"tk"}},
        {"uc", 8, "u-d", {"tk"}},                        {"xiaomi", 9, "u-d", {"tk"}},
        {"qihu", 10, "u-d", {"tk"}},                     {"baidu", 15, "u-d", {"tk"}},
        {"youku", 16, "u-d", {"tk"}},                    {"ios", 17, "u-b", {"tk", "99", "sg"}},
        {"and_t", 18, "u-a", {"tk", "99", "sg"}},        {"and_mycard", 18, "u-a", {"tk", "99", "sg"}},
        {"ios_t", 19, "u-b", {"tk", "99", "sg"}},        {"lj", 20, "u-c", {"ch", "tk", "pc"}},
        {"ljios", 20, "u-c", {"ch", "tk", "pc"}},        {"and_en", 21, "u-a", {"tk", "98", "sg"}},
        {"and_enoff", 21, "u-a", {"tk", "98", "sg"}},    {"and_eur", 22, "u-a", {"tk", "98", "sg"}},
        {"and_euroff", 22, "u-a", {"tk", "98", "sg"}},   {"ios_en", 23, "u-d", {"tk", "99", "sg"}},
        {"ios_eur", 24, "u-d", {"tk", "99", "sg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        const auto frame = loginFrame(c.platform, record);
        EXPECT_EQ(frame.id, 4098);
        const auto login = LoginHarness::decoded<protocol::U2LS_PhoneLogin>(frame);
        EXPECT_EQ(login.eplatform(), c.code);
        EXPECT_EQ(login.strsnsid(), c.userId);
        EXPECT_EQ(std::vector<std::string>(login.vparams().begin(), login.vparams().end()), c.params);
        EXPECT_EQ(login.nver(), 2016061301);
        EXPECT_EQ(login.nidc(), 1);
    }
}

TEST_F(ConnectedCMDTest, PPSendsItsWholeRecordAsTheOneParameterAndNoUserId) {
    connect();
    road.loginModel()->loginType = LoginModel::SNS;
    const auto login = LoginHarness::decoded<protocol::U2LS_PhoneLogin>(loginFrame("pp", nlohmann::json{{"sid", "x"}}));
    EXPECT_EQ(login.eplatform(), 2);
    EXPECT_EQ(login.strsnsid(), "");
    ASSERT_EQ(login.vparams_size(), 1);
    // Parsed before comparing, so that spacing and key order in the sent text make no difference.
    EXPECT_EQ(nlohmann::json::parse(login.vparams(0)), (nlohmann::json{{"sid", "x"}}));
}

TEST_F(ConnectedCMDTest, MissingKitValuesGoAsEmptyTextsAndAPlatformWithoutCodeSendsNothing) {
    connect();
    road.loginModel()->loginType = LoginModel::SNS;
    const auto login = LoginHarness::decoded<protocol::U2LS_PhoneLogin>(loginFrame("and_eur"));
    EXPECT_EQ(login.strsnsid(), "");
    // Three empty texts, not an empty list: each parameter keeps its place even when the kit has
    // no value for it.
    EXPECT_EQ(std::vector<std::string>(login.vparams().begin(), login.vparams().end()),
              (std::vector<std::string>{"", "", ""}));

    GlobalConfig::g_Platform = "tolque";
    const auto before = road.loginSocket().written().size();
    // Dispatched directly because loginFrame expects one new frame, while here nothing may be
    // written. The same platform does log in with a LOCAL account, so it is the SNS login type
    // that leads to the error.
    road.dispatch("1", std::uint32_t{0});
    EXPECT_EQ(road.loginSocket().written().size(), before);
    EXPECT_TRUE(road.client.logged(platform::LogLevel::Error, "the platform tolque has no login of its own"));
}

TEST_F(ConnectedCMDTest, TheGameServerLoginRelaysTheHandOverBitForBit) {
    auto& model = *road.loginModel();
    model.snsID = "acc-1";
    // The top bit is set, so as a signed 32-bit number this is -2147483647. The check below casts
    // the field back to unsigned to compare the bits.
    model.authenCode = 0x80000001u;
    model.dbID = 4001;
    // Socket 1 is the game server's. The connect() helper is not used, as it would open socket 0,
    // whose frames must stay empty to the end of this test.
    road.socketService()->connect(1, "127.0.0.1", 2);
    road.acceptGame();
    const auto frames = LoginHarness::framesOf(road.gameSocket());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4102);
    const auto login = LoginHarness::decoded<protocol::U2Channel_LoginInfo>(frames[0]);
    EXPECT_EQ(login.strsnsid(), "acc-1");
    EXPECT_EQ(static_cast<std::uint32_t>(login.nauthencode()), 0x80000001u);
    EXPECT_EQ(login.ndbid(), 4001);
    EXPECT_EQ(login.eidctype(), 1);
    EXPECT_EQ(login.eplatform(), 0);
    EXPECT_EQ(login.strtoken(), "");
    EXPECT_EQ(login.nidentitystatus(), 0);
    EXPECT_TRUE(LoginHarness::framesOf(road.loginSocket()).empty());
}

} // namespace
} // namespace logintest
