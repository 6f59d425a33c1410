// The login server's answers one by one: the login result's hand-over, the role list, the role
// choice and the registration result.
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "login/LoginHarness.h"
#include "login/LoginModel.h"
#include "login/RoleVO.h"
#include "login/ZoneVO.h"
#include "protocol/login.pb.h"
#include "services/ids/LoginIds.h"

#include <gtest/gtest.h>

namespace logintest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// Each test starts with the login server's socket already connected and accepted, so an answer can
// be fed in at once. Its effect is then read from the login model, the journal of raised events
// and the fake sockets.
class LoginServerAnswersTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here also skips the test body, so no test runs on a harness that did not
        // start.
        ASSERT_TRUE(road.start());
        // The order matters: the fakes are put in before connect, so that the connect meets a fake
        // socket, and the accept then completes that connection.
        road.useFakeSockets();
        road.socketService()->connect(vexar::GlobalVar::g_idLS, "127.0.0.1", 1);
        road.acceptLogin();
    }

    // The pointer form of any_cast yields null instead of throwing, so an event that was never
    // raised, or carried other data, reads as an empty list. A test that expects an empty list
    // must therefore also check that the event was heard.
    vexar::RoleVO::List rolesShown() const {
        const auto data = road.lastData(EnumEventType::SHOW_ROLES.name());
        const auto* roles = std::any_cast<vexar::RoleVO::List>(&data);
        return roles ? *roles : vexar::RoleVO::List{};
    }

    LoginHarness road;
};

TEST_F(LoginServerAnswersTest, AnAcceptedLoginKeepsTheHandOverAndConnectsToTheGameServerWhileTheWaitStays) {
    protocol::LS2U_Login login;
    login.set_bver(1);
    login.set_strip("10.0.0.8");
    login.set_nport(9100);
    // The signed field is kept as an unsigned code: -2 becomes 2^32 - 2, which is 0xfffffffe
    // below.
    login.set_nauthencode(-2);
    login.set_ndbid(77);
    login.set_strsnsid("acc-77");
    // A value is put in beforehand to show that the id from the answer replaces it.
    road.loginModel()->snsID = "typed";
    const auto mark = road.journal().size();
    road.answer(EnumProto::LS2U_NMID_Login, login);

    const auto& model = *road.loginModel();
    EXPECT_EQ(model.authenCode, 0xfffffffeu);
    EXPECT_EQ(model.channelIP, "10.0.0.8");
    EXPECT_EQ(model.channelPort, 9100u);
    EXPECT_EQ(model.dbID, 77u);
    EXPECT_EQ(model.snsID, "acc-77");
    ASSERT_EQ(road.gameSocket().connectRequests().size(), 1u);
    EXPECT_EQ(road.gameSocket().connectRequests()[0].host, "10.0.0.8");
    EXPECT_EQ(road.gameSocket().connectRequests()[0].port, 9100);
    // With no event since the mark, there is no REMOVE_WAIT either: the wait stays while the game
    // server connection is still being made.
    EXPECT_EQ(road.since(mark), std::vector<std::string>{}) << "the wait stays up, no alert";
}

TEST_F(LoginServerAnswersTest, ARefusedLoginLeavesTheHandOverAsItWas) {
    protocol::LS2U_Login login;
    // Only the result differs in kind from the accepted login. The address and the id are filled
    // in all the same, so copying them before looking at the result would show up below.
    login.set_bver(4);
    login.set_strip("10.0.0.8");
    login.set_ndbid(77);
    road.answer(EnumProto::LS2U_NMID_Login, login);
    EXPECT_EQ(road.loginModel()->channelIP, "");
    EXPECT_EQ(road.loginModel()->dbID, 0u);
    EXPECT_TRUE(road.gameSocket().connectRequests().empty());
}

TEST_F(LoginServerAnswersTest, TheRoleListNamesEachRolesZoneAndHeadPicture) {
    auto& model = *road.loginModel();
    // A second zone with id 1 goes to the end of the list, so the name found for zone 1 tells
    // whether the first or the last match wins.
    const auto twin = std::make_shared<vexar::ZoneVO>();
    twin->id = 1;
    twin->name = "Aurora again";
    model.zones.push_back(twin);
    protocol::LS2U_Roles roles;
    roles.set_nret(0);
    // Each tuple is role id, zone id and head id. Role 5 has a doubled zone and a head, role 6 a
    // plain zone and no head, role 7 a zone that is not in the list.
    for (const auto& [id, zone, head] : std::vector<std::tuple<int, int, int>>{{5, 1, 1101}, {6, 2, 0}, {7, 42, 1001}}) {
        auto* role = roles.add_vroles();
        role->set_nroledbid(id);
        role->set_strname("r" + std::to_string(id));
        role->set_nlevel(id * 10);
        role->set_nheadid(head);
        role->set_nserverid(zone);
    }
    const auto mark = road.journal().size();
    road.answer(EnumProto::LS2U_NMID_Roles, roles);

    // The comparison covers the order too: the wait is taken down before the roles are shown.
    EXPECT_EQ(road.since(mark), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(),
                                                          EnumEventType::SHOW_ROLES.name()}));
    const auto shown = rolesShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->nroledbid, 5);
    EXPECT_EQ(shown[0]->strname, "r5");
    EXPECT_EQ(shown[0]->nlevel, 50);
    EXPECT_EQ(shown[0]->servername, "Aurora again") << "the last shown zone of the id";
    EXPECT_NE(shown[0]->iconurl.find("pilot"), std::string::npos);
    EXPECT_EQ(shown[1]->servername, "Borealis");
    EXPECT_EQ(shown[1]->iconurl, "") << "no head";
    EXPECT_EQ(shown[2]->servername, "") << "zone 42 is not shown";
}

TEST_F(LoginServerAnswersTest, AnEmptyRoleListIsShownEmpty) {
    protocol::LS2U_Roles roles;
    roles.set_nret(0);
    road.answer(EnumProto::LS2U_NMID_Roles, roles);
    // This has to come first, because rolesShown also returns an empty list when the event was
    // never raised.
    ASSERT_TRUE(road.heard(EnumEventType::SHOW_ROLES.name()));
    EXPECT_TRUE(rolesShown().empty());
}

TEST_F(LoginServerAnswersTest, TheChosenRoleGoesToTheLoginServerBehindTheWait) {
    auto role = std::make_shared<vexar::RoleVO>();
    role->nroledbid = 300;
    const auto mark = road.journal().size();
    // The frames already written are counted first, so that exactly one new frame can be demanded
    // whatever the setup has sent.
    const auto sent = LoginHarness::framesOf(road.loginSocket()).size();
    road.dispatch(EnumProto::U2LS_NMID_ChooseRoleLogin, role);
    EXPECT_EQ(road.since(mark), std::vector<std::string>{EnumEventType::SHOW_WAIT.name()});
    const auto frames = LoginHarness::framesOf(road.loginSocket());
    ASSERT_EQ(frames.size(), sent + 1);
    // The id is compared as a plain number, so a changed value behind the key used in the dispatch
    // would fail here.
    EXPECT_EQ(frames.back().id, 4612);
    EXPECT_EQ(LoginHarness::decoded<protocol::U2LS_RoleLogin>(frames.back()).nroledbid(), 300);
}

TEST_F(LoginServerAnswersTest, AChoiceWithoutARoleSendsNothing) {
    const auto written = road.loginSocket().written().size();
    const auto mark = road.journal().size();
    // A role can be lacking in two ways: the event raised by its bare name has no data at all,
    // while the typed one below carries a null pointer of the right type. Neither may write a
    // frame or raise the wait.
    road.dispatch(EnumProto::U2LS_NMID_ChooseRoleLogin.name());
    road.dispatch(EnumProto::U2LS_NMID_ChooseRoleLogin, std::shared_ptr<vexar::RoleVO>());
    EXPECT_EQ(road.loginSocket().written().size(), written);
    EXPECT_EQ(road.since(mark), std::vector<std::string>{});
}

TEST_F(LoginServerAnswersTest, EveryRegistrationResultClosesTheLoginServerSocket) {
    for (const std::int32_t result : {0, 1}) {
        SCOPED_TRACE(result);
        protocol::LS2U_Register registered;
        registered.set_nret(result);
        const auto closes = road.loginSocket().closeCalls();
        road.answer(EnumProto::LS2U_NMID_Register, registered);
        // More than one close per answer is allowed; what counts is that the number grows and that
        // the service no longer reports the socket as connected.
        EXPECT_GT(road.loginSocket().closeCalls(), closes);
        EXPECT_FALSE(road.socketService()->isConnectedSocket(vexar::GlobalVar::g_idLS));
        // The answer has closed the socket, so it is connected and accepted again for the next
        // result.
        road.socketService()->connect(vexar::GlobalVar::g_idLS, "127.0.0.1", 1);
        road.acceptLogin();
    }
}

} // namespace
} // namespace logintest
