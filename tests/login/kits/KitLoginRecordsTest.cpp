// The kits' login records as the login server receives them: each edition's service, chosen by
// the platform model, logs in through its fake and the platform login carries the record's user
// id and parameters in order; the calls that reach one kit only go to that kit.
#include "KitFixture.h"
#include "commands/init/KitSelection.h"
#include "commands/login/ConnectedCMD.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "launcher/kits/BD91Extension.h"
#include "launcher/kits/KYExtension.h"
#include "launcher/kits/LJExtension.h"
#include "launcher/kits/NuvelExtension.h"
#include "launcher/kits/OGExtension.h"
#include "launcher/kits/PPExtension.h"
#include "launcher/kits/TBPExtension.h"
#include "login/LoginModel.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "protocol/ProtoCodec.h"
#include "protocol/login.pb.h"
#include "services/SocketService.h"
#include "support/FakeSocket.h"
#include "support/Unowned.h"

#include <functional>

namespace kittest {
namespace {

using vexar::PlatformModel;

// One row is both input and expectation: the key selects the service, kitId names the extension
// that must be opened for it, logIn plays the kit's report, and the remaining fields are what the
// login server must receive.
struct Edition {
    const char* key;
    const char* kitId;
    std::function<void(platform::FakeExtensionContext&)> logIn;
    std::int32_t code;
    // Empty for the kits whose report holds nothing but a token, here "pp" and "ky".
    const char* snsId;
    // Compared as a list, so the order counts as much as the values.
    std::vector<std::string> params;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Edition. Without it a failing case would be printed as raw bytes.
void PrintTo(const Edition& edition, std::ostream* out) {
    *out << edition.key;
}

// The user id leaves this record as the sns id; token, expiry and sign follow as parameters in
// that order. The expiry is text, not a number.
const char* const kNuvelLogin = R"({"userid":"n-1","token":"tk","tokenExpire":"3600","sign":"sg"})";

std::vector<Edition> editions() {
    // The helpers return closures that run long after the helper has returned, so the strings are
    // captured by value.
    const auto named = [](std::string report, std::string data) {
        return [report, data](platform::FakeExtensionContext& kit) { kit.play(report, data); };
    };
    // For kits whose report tells only the outcome: the user and the session are then read through
    // native getters. The answers must be in place before the report is played, because the
    // service may ask for them while handling it.
    const auto getters = [](std::string userGetter, std::string code, std::string level) {
        return [userGetter, code, level](platform::FakeExtensionContext& kit) {
            kit.answer(userGetter, std::string("kit-user"));
            kit.answer("sessionId", std::string("kit-session"));
            kit.answer("isLogined", true);
            kit.play(code, level);
        };
    };
    // The same kind of closure for reports that travel inside "sig".
    const auto signal = [](std::string type, nlohmann::json data) {
        return [type, data](platform::FakeExtensionContext& kit) { playSignal(kit, type, data); };
    };
    // Editions that share a kit differ in the code: "nuvel" sends 1 and "and_mycard" 18 for an
    // identical record, and the three partner channels send 8, 9 and 16. "xiaomi" and "ljios" log
    // in by signal, the others by a named event.
    return {
        {"nuvel",
         vexar::NuvelExtension::ID,
         named("onLoginSuccess", kNuvelLogin),
         1,
         "n-1",
         {"tk", "3600", "sg"}},
        {"and_mycard",
         vexar::NuvelExtension::ID,
         named("onLoginSuccess", kNuvelLogin),
         18,
         "n-1",
         {"tk", "3600", "sg"}},
        {"pp", vexar::PPExtension::ID, named("ppLoginSuccessCallBack", "pp-token"), 2, "", {"pp-token"}},
        {"tbp",
         vexar::TBPExtension::ID,
         getters("userID", "kTBLoginNotification", "<r><result>0</result></r>"),
         3,
         "kit-user",
         {"kit-session"}},
        {"bd91",
         vexar::BD91Extension::ID,
         getters("loginUin", "kNdCPLoginNotification", "<r><error>0</error></r>"),
         4,
         "kit-user",
         {"kit-session"}},
        {"ky", vexar::KYExtension::ID, named("loginCallBack", "ky-token"), 5, "", {"ky-token"}},
        {"uc",
         vexar::OGExtension::ID,
         named("onLoginSuccess", "og-token,og-user"),
         8,
         "og-user",
         {"og-token"}},
        {"xiaomi",
         vexar::OGExtension::ID,
         signal("onLoginSuccess", "og-token,og-user"),
         9,
         "og-user",
         {"og-token"}},
        {"youku",
         vexar::OGExtension::ID,
         named("onLoginSuccess", "og-token,og-user"),
         16,
         "og-user",
         {"og-token"}},
        {"ljios",
         vexar::LJExtension::ID,
         signal("onLoginSuccess",
                {{"userID", "lj-user"}, {"channelID", "c7"}, {"token", "tk"}, {"productCode", "p"}}),
         20,
         "lj-user",
         {"c7", "tk", "p"}},
    };
}

// The client as far as the login-server login: the models, the platform model choosing the
// edition's kit over the launcher's fake native extensions, and sockets driven by hand.
class KitLoginTest : public KitFixture {
protected:
    explicit KitLoginTest(const std::string& key) : KitFixture(key) {
        auto login = std::make_unique<testsupport::FakeSocket>();
        // The pointer is taken before the socket is moved into the socket service, which owns it
        // from then on; it is valid only while that service lives.
        loginSocket = login.get();
        container.addBean(platform::BeanAddition::of(std::make_shared<vexar::VexarExpConfig>()));
        container.addBean(platform::BeanAddition::of(selfModel));
        // The application is a member of the fixture, so the container must not become its owner.
        container.addBean(platform::BeanAddition::of(testsupport::unowned(application)));
        container.addBean(platform::BeanAddition::of(std::make_shared<vexar::SocketService>(
            std::move(login), std::make_unique<testsupport::FakeSocket>())));
        container.addBean(platform::BeanAddition::of(platformModel));
        // The name "1" is the event that sentLogin() dispatches by hand to run this command.
        container.addBean(platform::BeanAddition::command<vexar::ConnectedCMD>("1"));
        // Comes last, when the platform key is set and the beans are in the container. The kit's
        // context must exist afterwards, since the tests fetch it without any further step.
        platformModel->init();
    }

    // What goes out on the login-server socket once it connects.
    protocol::U2LS_PhoneLogin sentLogin() {
        // No network is involved: the fake socket is told that it connected, and the dispatched
        // event carries the login server's id to the command, which writes the login message.
        container.find<vexar::SocketService>()->connect(vexar::GlobalVar::g_idLS, "127.0.0.1", 4000);
        loginSocket->acceptConnection();
        container.dispatcher().dispatch("1", vexar::GlobalVar::g_idLS);
        const auto& bytes = loginSocket->written();
        protocol::U2LS_PhoneLogin login;
        EXPECT_GE(bytes.size(), 4u);
        // A function that returns a value cannot use ASSERT, so the size is checked again here to
        // keep the reads in range. On failure an empty message is returned and the caller's
        // comparisons fail too.
        if (bytes.size() >= 4) {
            // The message number lies in the third and fourth byte, low byte first: 4098 is
            // 0x1002, so the bytes are 0x02 and 0x10, and 2 + 16 * 256 gives 4098. All that
            // follows is decoded as one message, so nothing else may have been written.
            EXPECT_EQ(bytes[2] | (bytes[3] << 8), 4098);
            const std::vector<std::uint8_t> payload(bytes.begin() + 4, bytes.end());
            EXPECT_TRUE(vexar::ProtoCodec::decode(payload, login).ok());
        }
        return login;
    }

    testsupport::FakeSocket* loginSocket = nullptr;
    // Initialised after the base fixture has set the platform key and before this class's
    // constructor body adds the model to the container.
    std::shared_ptr<PlatformModel> platformModel =
        std::make_shared<PlatformModel>(vexar::KitSelection::selectService);
};

class EditionLoginTest : public KitLoginTest, public testing::WithParamInterface<Edition> {
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    EditionLoginTest() : KitLoginTest(GetParam().key) {}
};

TEST_P(EditionLoginTest, TheKitsLoginRecordReachesTheLoginServer) {
    const auto& edition = GetParam();
    // Has to be fatal, since the kit is dereferenced further down.
    ASSERT_NE(kit(edition.kitId), nullptr) << "the service opened its kit";
    EXPECT_FALSE(platformModel->isLogined());
    // The call only starts the login and marks it as an SNS login; the record exists once the kit
    // has reported, which is why the report is played afterwards.
    platformModel->login();
    EXPECT_EQ(loginModel->loginType, vexar::LoginModel::SNS);
    edition.logIn(*kit(edition.kitId));
    ASSERT_TRUE(platformModel->isLogined());

    const auto login = sentLogin();
    EXPECT_EQ(login.eplatform(), edition.code);
    EXPECT_EQ(login.strsnsid(), edition.snsId);
    EXPECT_EQ(std::vector<std::string>(login.vparams().begin(), login.vparams().end()), edition.params);
}

INSTANTIATE_TEST_SUITE_P(Kits, EditionLoginTest, testing::ValuesIn(editions()),
                         [](const testing::TestParamInfo<Edition>& info) {
                             // The key becomes part of the test's name, so keys must be unique and
                             // consist of letters, digits and underscores.
                             return std::string(info.param.key);
                         });

class PPEditionTest : public KitLoginTest {
protected:
    PPEditionTest() : KitLoginTest("pp") {}
};

TEST_F(PPEditionTest, OnlyThePPKitHearsTheLoginServersVerdictAndNoneShowsMessages) {
    platformModel->loginVerify(true);
    platformModel->showIM();
    // The list is compared whole, so it also shows that neither start-up nor showIM() made any
    // call to this kit.
    EXPECT_EQ(kit(vexar::PPExtension::ID)->functionNames(), std::vector<std::string>{"tokenVerifyCallBack"});
}

class NuvelEditionTest : public KitLoginTest {
protected:
    NuvelEditionTest() : KitLoginTest("nuvel") {}
};

// The mirror image of the PP case: the verdict is dropped without a native call and showIM() goes
// through.
TEST_F(NuvelEditionTest, OnlyTheNuvelKitShowsCustomerMessages) {
    platformModel->loginVerify(false);
    platformModel->showIM();
    EXPECT_EQ(kit(vexar::NuvelExtension::ID)->functionNames(), std::vector<std::string>{"showIM"});
}

} // namespace
} // namespace kittest
