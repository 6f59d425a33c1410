// The login road end to end: the client against a scripted login server and a scripted game
// server on loopback, from the zone list of "serverconfig" to the city or character creation,
// with the publisher kit's fake in between. Where a window of the road acts (server selection,
// role window, character creation), the test raises what it would raise.
#include "LoginHarness.h"
#include "LoginReplies.h"
#include "commands/common/ShowAlertCMD.h"
#include "commands/service/cs/LoginCSAckCMD.h"
#include "commands/service/ls/RegCMD.h"
#include "common/LoadGroupVO.h"
#include "configs/PilotConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "login/NameAndHeadVO.h"
#include "login/RoleVO.h"
#include "login/ZoneVO.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "models/vo/CollectVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "platform/container/Container.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/native/FakeExtensionContext.h"
#include "protocol/ProtoCodec.h"
#include "protocol/login.pb.h"
#include "services/ids/BossWarIds.h"
#include "services/ids/LoginIds.h"
#include "tqfw/util/ClassSpace.h"
#include "uis/common/MessageBox.h"
#include "uis/login/SelectServerWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace logintest {
namespace {

using testsupport::PeerFrame;
using testsupport::ScriptedPeer;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// The request that carries the chosen name and head to the game server; the scripted answer goes
// back as 4381.
constexpr std::uint16_t NAMING = 4380;

// The message type cannot be deduced from a frame, so the caller names the one it expects.
template <typename T> T payloadAs(const PeerFrame& frame) {
    return LoginHarness::decoded<T>(frame);
}

// The harness holds the client and both scripted servers. A test first registers what the servers
// answer, then raises an event or taps, and then lets the road run until something is heard.
// Several helpers contain ASSERT checks, which end only the helper itself, so a test that must not
// go on after such a failure wraps the call in ASSERT_NO_FATAL_FAILURE.
class LoginRoadTest : public testing::Test {
protected:
    // Starting alone is not enough for a test that depends on the selection window, because its
    // assets load over later frames; hence the wait for the event.
    void startAtTheServerSelection() {
        ASSERT_TRUE(road.start());
        ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_SELSERVER.name()); }));
    }

    // What the server selection does on start with a kit login held.
    void startWithTheKit() {
        // The order matters. The zone is first pointed at the scripted login server, then the kit
        // is asked to log in and its report is played, and only then is the connection requested,
        // because the first message to the login server carries the user id and token from that
        // report.
        road.chooseZoneAt(road.loginServer);
        road.platformModel()->login();
        road.kit()->play("rivmo_login", kKitLogin);
        road.dispatch(EnumEventType::CONNECT_LS);
    }

    // The login server accepts the chosen role and the game server lets Ann in.
    void answerTheRoleAndTheGameLogin() {
        // The acceptance carries the scripted game server's port, and that is what brings the
        // client to send GAME_LOGIN there. Register both handlers before the client connects.
        road.loginServer.onFrame(ROLE_LOGIN, [this](ScriptedPeer& peer, const PeerFrame&) {
            send(peer, 4100, accepted(road.gameServer));
        });
        road.gameServer.onFrame(GAME_LOGIN,
                                [](ScriptedPeer& peer, const PeerFrame&) { send(peer, 4103, snapshot(1205)); });
    }

    // The alert's OK, then start on the server selection it leads back to, the kit's login kept.
    void backToTheServerSelectionAndStart() {
        // Counted before the tap, since the selection has been shown once already and merely
        // having heard the event would end the wait at once.
        const auto selections = countOf(EnumEventType::SHOW_SELSERVER.name());
        tapOk();
        ASSERT_TRUE(road.until([&] { return countOf(EnumEventType::SHOW_SELSERVER.name()) > selections; }));
        EXPECT_TRUE(road.platformModel()->isLogined()) << "the kit's login is kept";
        const auto window = road.client.viewManager()->getView<vexar::SelectServerWnd>();
        ASSERT_TRUE(window && window->currZone()) << "no server selection with a zone";
        // Keeps the zone the window already shows and points it at the scripted login server, so
        // that a tap on the real start button connects there.
        road.chooseZoneAt(road.loginServer, window->currZone()->id);
        tapNamed(*window, "btnstart");
    }

    // Returns the list sent with the latest SHOW_ROLES, or an empty one if the event carried
    // something else. The data is held in a local copy so that the pointer from the cast stays
    // valid until the list is returned.
    vexar::RoleVO::List rolesShown() const {
        const auto data = road.lastData(EnumEventType::SHOW_ROLES.name());
        const auto* roles = std::any_cast<vexar::RoleVO::List>(&data);
        return roles != nullptr ? *roles : vexar::RoleVO::List{};
    }

    // Call it only once the roles have been shown. The first role is Ann, as twoRoles() adds her
    // before Bo, and an empty list stops the helper before front() is reached.
    void chooseTheFirstRoleIntoTheCity() {
        const auto roles = rolesShown();
        ASSERT_FALSE(roles.empty());
        road.dispatch(EnumProto::U2LS_NMID_ChooseRoleLogin, roles.front());
        ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_CITY.name()); }));
    }

    // Taps the first object of that name beneath the root, depth first.
    void tapNamed(const platform::DisplayObjectContainer& root, const std::string& name) {
        const auto target = findNamed(root, name);
        ASSERT_NE(target, nullptr) << "no " << name;
        tapAt(*target);
    }

    // Compares a child's name before going into it, so a container wins over its own descendants,
    // and an earlier child's whole subtree comes before the next child. The root itself is not
    // compared. Returns null when nothing has the name.
    static std::shared_ptr<platform::DisplayObject> findNamed(const platform::DisplayObjectContainer& root,
                                                             const std::string& name) {
        for (const auto& child : root.children()) {
            if (child->name() == name) {
                return child;
            }
            if (const auto* inner = child->asContainer()) {
                if (auto found = findNamed(*inner, name)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // Sends a begin and an end with the same touch id at the same point, which together make a
    // tap. The point is the middle of the bounds: with x 100 and width 40 it lies at 120.
    void tapAt(const platform::DisplayObject& target) {
        const auto bounds = target.getBounds(nullptr);
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        auto& stage = road.client.engine().stage();
        stage.handleTouch(1, platform::TouchPhase::Began, centre);
        stage.handleTouch(1, platform::TouchPhase::Ended, centre);
    }

    // Waits for at least that many frames, counted over the login server's whole life and not from
    // the moment of the call.
    bool untilLoginFrames(std::size_t count) {
        return road.until([&] { return road.loginServer.frames().size() >= count; });
    }

    // The message box is a cached window, so having the object does not mean it is on screen.
    // isOpen() settles that before the button is looked up and tapped.
    void tapOk() {
        const auto box = vexar::cachedWindow<vexar::MessageBox>();
        ASSERT_TRUE(box && vexar::ShowAlertCMD::isOpen(*road.client.viewManager(), *box))
            << "no message box open";
        const auto button = box->getChildByName("btnok");
        ASSERT_NE(button, nullptr);
        tapAt(*button);
    }

    // Counts the journal entries equal to the name. Events that can come more than once are judged
    // by the difference before and after a step.
    std::size_t countOf(const std::string& type) const {
        const auto& events = road.journal();
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), type));
    }

    LoginHarness road;
};

// The complete road with everything accepted. The later checks rely on frame positions: the login
// server gets the phone login at 0 and the role choice at 1, the game server its login at 0 and
// the boss request at 1.
TEST_F(LoginRoadTest, FromTheZoneListThroughTheKitAndTheRoleChoiceIntoTheCity) {
    startAtTheServerSelection();
    // The login group's layout and atlas load over later frames, after the launcher's loading screen went.
    EXPECT_EQ(road.journal(),
              (std::vector<std::string>{"state 3", EnumEventType::SHOW_ZONE.name(),
                                        EnumEventType::START_LOGIN.name(), EnumEventType::LOADGROUP.name(),
                                        "removeLoading", EnumEventType::SHOW_SELSERVER.name()}));
    // The zones of the sample server list, last first, for the common account type.
    std::vector<std::int32_t> zones;
    for (const auto& zone : road.loginModel()->zones) {
        zones.push_back(zone->id);
    }
    EXPECT_EQ(zones, (std::vector<std::int32_t>{999, 2, 1}));

    road.loginServer.onFrame(PHONE_LOGIN,
                             [](ScriptedPeer& peer, const PeerFrame&) { send(peer, 4611, twoRoles()); });
    road.loginServer.onFrame(ROLE_LOGIN, [this](ScriptedPeer& peer, const PeerFrame&) {
        send(peer, 4100, accepted(road.gameServer));
    });
    road.gameServer.onFrame(GAME_LOGIN,
                            [](ScriptedPeer& peer, const PeerFrame&) { send(peer, 4103, snapshot(1205)); });
    // All three handlers are in place before this call, which opens the first connection.
    startWithTheKit();
    EXPECT_EQ(road.kit()->functionNames().back(), "RivmoLogin");
    EXPECT_EQ(road.loginModel()->loginType, vexar::LoginModel::SNS);

    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_ROLES.name()); }));
    const auto phoneLogin = payloadAs<protocol::U2LS_PhoneLogin>(road.loginServer.frames().at(0));
    EXPECT_EQ(phoneLogin.nver(), 2016061301);
    EXPECT_EQ(phoneLogin.nidc(), 1);
    EXPECT_EQ(phoneLogin.eplatform(), 22);
    EXPECT_EQ(phoneLogin.strsnsid(), "kit-77");
    // Taken from the kit's report in a fixed order: token, expiry, sign. The report's user id
    // travels separately as strsnsid.
    EXPECT_EQ(std::vector<std::string>(phoneLogin.vparams().begin(), phoneLogin.vparams().end()),
              (std::vector<std::string>{"tk", "3600", "sg"}));

    // Copied into a local first, because the pointer obtained from the cast refers into this
    // object.
    const auto rolesData = road.lastData(EnumEventType::SHOW_ROLES.name());
    const auto* roles = std::any_cast<vexar::RoleVO::List>(&rolesData);
    ASSERT_TRUE(roles != nullptr && roles->size() == 2);
    EXPECT_EQ(roles->at(0)->servername, "Aurora");
    EXPECT_EQ(roles->at(0)->iconurl,
              road.client.container()->find<vexar::PilotConfig>()->getPilotByID(1205)->url);
    EXPECT_EQ(roles->at(1)->servername, "") << "zone 77 is not shown";
    EXPECT_EQ(roles->at(1)->iconurl, "") << "pilot 4242 is not in the table";

    road.dispatch(EnumProto::U2LS_NMID_ChooseRoleLogin, roles->at(0));
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_CITY.name()); }));

    EXPECT_EQ(payloadAs<protocol::U2LS_RoleLogin>(road.loginServer.frames().at(1)).nroledbid(), 11);
    // Showing the city does not prove that the boss request has reached the peer yet, so its
    // arrival gets a wait of its own.
    ASSERT_TRUE(road.until([this] { return road.gameServer.frames().size() == 2; }));
    EXPECT_EQ(road.gameServer.frames().at(1).id, BOSS_INFO) << "then the world boss's state, without a body";
    EXPECT_TRUE(road.gameServer.frames().at(1).payload.empty());
    const auto gameLogin = payloadAs<protocol::U2Channel_LoginInfo>(road.gameServer.frames().at(0));
    EXPECT_EQ(gameLogin.strsnsid(), "acc-4001");
    EXPECT_EQ(gameLogin.nauthencode(), -1234567);
    EXPECT_EQ(gameLogin.ndbid(), 4001);
    EXPECT_EQ(gameLogin.eidctype(), 1);

    const auto& model = *road.loginModel();
    // The same 32 bits read as unsigned: -1234567 becomes 4293732729. The game login above still
    // has to carry -1234567.
    EXPECT_EQ(model.authenCode, static_cast<std::uint32_t>(-1234567));
    EXPECT_EQ(model.channelIP, "127.0.0.1");
    EXPECT_EQ(model.channelPort, road.gameServer.port());
    EXPECT_EQ(model.csID, 9u);
    const auto& player = road.player();
    EXPECT_EQ(player.name, "Ann");
    EXPECT_EQ(player.snsID, "acc-4001");
    EXPECT_EQ(player.dbID, 4001u);
    EXPECT_EQ(player.gold, 500);
    // The snapshot sends the total of 400 at level 3, while the player holds progress within the
    // level. Level 2 ends at 250 and level 3 at 450, so this reads 150 of 200.
    EXPECT_EQ(player.currExp, 400 - 250) << "the sample level table ends level 2 at 250";
    EXPECT_EQ(player.maxExp, 450 - 250);
    ASSERT_NE(player.title, nullptr);
    EXPECT_EQ(player.title->id, 2);
    // From here on several values are not taken over as sent: 61 arrives as 31, a fresh-task value
    // of 1 as 0, an online time of 3 as 180, and the two times are multiplied by 1000, so
    // 1400000000 becomes 1.4e12.
    EXPECT_EQ(player.signupday, 31);
    EXPECT_EQ(player.freshtask, 0);
    EXPECT_EQ(player.onlineTime, 180);
    EXPECT_EQ(player.regTime, 1.4e12);
    EXPECT_EQ(player.monthCardOverTime, 1.5e12);
    EXPECT_EQ(player.arrPayed, std::vector<std::int32_t>{7});
    EXPECT_EQ(road.selfModel()->arrVipItems, std::vector<std::int32_t>{5001});
    EXPECT_EQ(road.selfModel()->chatCount, 4);
    EXPECT_EQ(road.selfModel()->collectVO->maxCount, 3) << "the studio limit of VIP level 2";
    EXPECT_EQ(player.iconID, 1205);
    EXPECT_FALSE(player.iconUrl.empty());

    EXPECT_TRUE(road.heard(EnumProto::U2CHANEL_NMID_WorldBossInfo.name()));
    // The closing travels over a real socket, so the peer may notice it only after the city is
    // shown.
    EXPECT_TRUE(road.until([this] { return road.loginServer.clientClosed(); })) << "the login server is left";
    EXPECT_TRUE(road.socketService()->isConnectedSocket(vexar::GlobalVar::g_idCS));
    EXPECT_EQ(road.kit()->functionNames().back(), "RivmoLogin")
        << "entering the game reports nothing to this kit";
}

// One answer of the login server and what the player should see. A null text means that no alert
// is expected, and quits tells whether the alert's OK carries the quit event or nothing.
struct Verdict {
    std::int32_t bver;
    const std::string* text;
    bool quits;
};

class LoginVerdictTest : public LoginRoadTest, public testing::WithParamInterface<Verdict> {};

// The login server answers the phone login directly with a verdict and no role list. Whatever the
// number, no game server connection may follow and nothing may quit by itself.
TEST_P(LoginVerdictTest, AVerdictOtherThanAcceptanceNeverReachesTheGameServer) {
    const auto verdict = GetParam();
    ASSERT_TRUE(road.start());
    road.loginServer.onFrame(PHONE_LOGIN, [&verdict](ScriptedPeer& peer, const PeerFrame&) {
        protocol::LS2U_Login login;
        login.set_bver(verdict.bver);
        send(peer, 4100, login);
    });
    startWithTheKit();
    ASSERT_TRUE(untilLoginFrames(1));
    // Lets time run on after the request has arrived, because most of what follows checks that
    // something did not happen, and that means little right after the frame.
    road.advance(500, 10);

    EXPECT_FALSE(road.socketService()->isConnectedSocket(vexar::GlobalVar::g_idCS));
    // Even for a quitting verdict the event must not have been raised yet: it is only attached to
    // the alert and waits for the OK.
    EXPECT_EQ(countOf(EnumEventType::QUIT_GAME.name()), 0u);
    EXPECT_EQ(road.heard(EnumEventType::REMOVE_WAIT.name()), verdict.text != nullptr)
        << "an unknown verdict waits";
    if (verdict.text == nullptr) {
        EXPECT_FALSE(road.heard(EnumEventType::SHOW_ALERT.name()));
        return;
    }
    ASSERT_FALSE(road.alerts().empty());
    const auto& alert = road.alerts().back();
    EXPECT_EQ(alert.message, *verdict.text);
    // The alert's OK can hold different kinds of event, so the pointer is null unless it is a
    // deferred one.
    const auto* ok = std::get_if<platform::DeferredEvent>(&alert.okEvtType);
    if (!verdict.quits) {
        EXPECT_EQ(ok, nullptr) << "a plain alert";
        return;
    }
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(ok->as(EnumEventType::QUIT_GAME), nullptr);
    // The value true asks for a logout from the kit as well; the disconnection alert sends false
    // and keeps the kit's login.
    EXPECT_EQ(*ok->as(EnumEventType::QUIT_GAME), true);
    EXPECT_FALSE(alert.bForce);
    EXPECT_FALSE(alert.bConfirm);
}

// Verdict 1 is missing because it is the acceptance. Verdict 7 stands for a number the client does
// not know, for which the waiting display stays up.
INSTANTIATE_TEST_SUITE_P(Verdicts, LoginVerdictTest,
                         testing::Values(Verdict{0, &vexar::GlobalString::NEED_UPDATE, true},
                                         Verdict{2, &vexar::GlobalString::GAME_UPDATE, true},
                                         Verdict{3, &vexar::GlobalString::LOGIN_FAIL2, true},
                                         Verdict{4, &vexar::GlobalString::LOGIN_FAIL, false},
                                         Verdict{7, nullptr, false}),
                         [](const testing::TestParamInfo<Verdict>& info) {
                             // Names each case after its number, for example bver0, which keeps
                             // the test names unique.
                             return "bver" + std::to_string(info.param.bver);
                         });

TEST_F(LoginRoadTest, AQuittingVerdictsOkGoesBackToTheZonesWithAKitLogout) {
    ASSERT_TRUE(road.start());
    road.loginServer.onFrame(PHONE_LOGIN, [](ScriptedPeer& peer, const PeerFrame&) {
        protocol::LS2U_Login login;
        login.set_bver(2);
        send(peer, 4100, login);
    });
    startWithTheKit();
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_ALERT.name()); }));
    // The event is heard before the box need be on screen, so some time passes to let it open for
    // the tap.
    road.advance(200, 10);
    ASSERT_TRUE(road.platformModel()->isLogined());
    // Taken just before the tap, because the zone screen has already been shown on the way here.
    // The OK has to add exactly one more.
    const auto zoneScreens = countOf(EnumEventType::SHOW_ZONE.name());

    tapOk();
    EXPECT_EQ(countOf(EnumEventType::QUIT_GAME.name()), 1u);
    EXPECT_EQ(countOf(EnumEventType::SHOW_ZONE.name()), zoneScreens + 1);
    EXPECT_FALSE(road.platformModel()->isLogined()) << "the kit's login was dropped";
    EXPECT_FALSE(road.socketService()->isConnectedSocket(vexar::GlobalVar::g_idLS));
}

TEST_F(LoginRoadTest, ALoginServerThatCannotBeReachedEndsInTheDisconnectionAlertAfter20s) {
    ASSERT_TRUE(road.start());
    std::uint16_t closedPort = 0;
    {
        // Borrows a free port from the system: the peer lives only within this block, and once it
        // is gone nothing listens on the port.
        ScriptedPeer gone;
        closedPort = gone.port();
    }
    const auto zone = road.loginModel()->getZone(1);
    // Replaces the servers of the zone object itself, so the model has a single address to try and
    // cannot get through by way of another.
    zone->vecLS = {vexar::LoginServerVO{"127.0.0.1", closedPort}};
    road.loginModel()->currZone(zone);
    road.dispatch(EnumEventType::CONNECT_LS);
    // Two steps around the limit: after 19.9 s there must be no alert yet, and 0.6 s later, at
    // 20.5 s, it must be there.
    road.advance(19900);
    EXPECT_FALSE(road.heard(EnumEventType::SHOW_ALERT.name()));

    road.advance(600);
    ASSERT_TRUE(road.heard(EnumEventType::SHOW_ALERT.name()));
    EXPECT_EQ(road.lastAlertText(), vexar::GlobalString::CS_DISCONNECT);
    const auto zoneScreens = countOf(EnumEventType::SHOW_ZONE.name());
    tapOk();
    EXPECT_EQ(countOf(EnumEventType::SHOW_ZONE.name()), zoneScreens + 1);
    EXPECT_FALSE(std::any_cast<bool>(road.lastData(EnumEventType::QUIT_GAME.name()))) << "no platform logout";
}

// The first phone login is refused with code 10, whose text comes from the error table, and each
// later one gets the roles. This shows that a refusal leaves nothing behind that would block a
// second try in the same session.
TEST_F(LoginRoadTest, ARefusedRoleListClosesTheLoginServerAndItsOkLeadsBackToTheServerSelection) {
    startAtTheServerSelection();
    std::size_t phoneLogins = 0;
    road.loginServer.onFrame(PHONE_LOGIN, [&phoneLogins](ScriptedPeer& peer, const PeerFrame&) {
        if (++phoneLogins == 1) {
            protocol::LS2U_Roles refused;
            refused.set_nret(10);
            send(peer, 4611, refused);
        } else {
            send(peer, 4611, twoRoles());
        }
    });
    answerTheRoleAndTheGameLogin();
    startWithTheKit();
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_ALERT.name()); }));
    EXPECT_FALSE(road.heard(EnumEventType::SHOW_ROLES.name()));
    EXPECT_EQ(road.lastAlertText(), "Not enough items.") << "the error table's text";
    EXPECT_TRUE(road.until([this] { return road.loginServer.clientClosed(); })) << "the login server is left";

    ASSERT_NO_FATAL_FAILURE(backToTheServerSelectionAndStart());
    // Simply having heard the event is enough here, because the check above made sure that the
    // first try showed no roles.
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_ROLES.name()); }));
    // Two connections prove that the second try opened a new socket and did not go on using the
    // refused one.
    EXPECT_EQ(road.loginServer.connectionCount(), 2u);
    ASSERT_NO_FATAL_FAILURE(chooseTheFirstRoleIntoTheCity());
}

// The refusal comes one step later than in the role list test, when both sockets are open, so both
// have to be closed. The second try goes through the login server again and does not return to the
// game server directly.
TEST_F(LoginRoadTest, ARefusedGameServerLoginClosesBothSocketsAndItsOkLeadsBackToTheServerSelection) {
    startAtTheServerSelection();
    road.loginServer.onFrame(PHONE_LOGIN,
                             [](ScriptedPeer& peer, const PeerFrame&) { send(peer, 4611, twoRoles()); });
    road.loginServer.onFrame(ROLE_LOGIN, [this](ScriptedPeer& peer, const PeerFrame&) {
        send(peer, 4100, accepted(road.gameServer));
    });
    std::size_t gameLogins = 0;
    road.gameServer.onFrame(GAME_LOGIN, [&gameLogins](ScriptedPeer& peer, const PeerFrame&) {
        // Only the first game login is refused; the second gets Ann's snapshot, so the same
        // handler serves both rounds.
        if (++gameLogins == 1) {
            protocol::Channel2U_Login refused;
            refused.set_bret(11);
            send(peer, 4103, refused);
        } else {
            send(peer, 4103, snapshot(1205));
        }
    });
    startWithTheKit();
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_ROLES.name()); }));
    road.dispatch(EnumProto::U2LS_NMID_ChooseRoleLogin, rolesShown().at(0));
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_ALERT.name()); }));
    EXPECT_EQ(road.lastAlertText(), "The action failed.");
    EXPECT_FALSE(road.heard(EnumEventType::SHOW_CITY.name()));
    EXPECT_TRUE(road.until([this] { return road.loginServer.clientClosed() && road.gameServer.clientClosed(); }))
        << "neither server is kept";
    EXPECT_FALSE(road.socketService()->isConnectedSocket(vexar::GlobalVar::g_idCS));

    ASSERT_NO_FATAL_FAILURE(backToTheServerSelectionAndStart());
    // The roles were already shown in the first round, so the wait is for the second showing and
    // not for the event as such.
    ASSERT_TRUE(road.until([this] { return countOf(EnumEventType::SHOW_ROLES.name()) == 2; }));
    ASSERT_NO_FATAL_FAILURE(chooseTheFirstRoleIntoTheCity());
    EXPECT_EQ(road.gameServer.connectionCount(), 2u);
    EXPECT_EQ(road.player().name, "Ann");
}

// The road on an edition with its own accounts, where the login message comes from a typed name
// and not from a kit.
class OwnAccountRoadTest : public LoginRoadTest {
protected:
    // Set in the constructor so that it is in place before a test calls start(), which brings the
    // client up for that platform.
    OwnAccountRoadTest() { road.client.platformKey = "tolque"; }

    // What the login window does with a typed account.
    void logInAs(const std::string& name) {
        // Can be called again for another try, as it chooses the zone and sets the account anew
        // each time. Both account and snsID get the typed name because the login message carries
        // two name fields, and in this edition both hold the name.
        road.chooseZoneAt(road.loginServer);
        auto& model = *road.loginModel();
        model.loginType = vexar::LoginModel::LOCAL;
        model.account = name;
        model.snsID = name;
        road.dispatch(EnumEventType::CONNECT_LS);
    }
};

// The first login is answered with verdict 4, the plain alert without a quit event. The login
// socket has to be closed all the same, since the player stays at the login window and tries again
// from there.
TEST_F(OwnAccountRoadTest, AfterAWrongPasswordTheNextTryConnectsAnewAndLogsIn) {
    ASSERT_TRUE(road.start());
    std::size_t logins = 0;
    road.loginServer.onFrame(ACCOUNT_LOGIN, [&logins](ScriptedPeer& peer, const PeerFrame&) {
        if (++logins == 1) {
            protocol::LS2U_Login wrong;
            wrong.set_bver(4);
            send(peer, 4100, wrong);
        } else {
            send(peer, 4611, twoRoles());
        }
    });
    answerTheRoleAndTheGameLogin();
    logInAs("pilot7");
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_ALERT.name()); }));
    EXPECT_EQ(road.lastAlertText(), vexar::GlobalString::LOGIN_FAIL);
    EXPECT_TRUE(road.until([this] { return road.loginServer.clientClosed(); })) << "the login server is left";
    // The client's own view of the socket is checked as well as the server's, because the next try
    // starts from the client's state.
    EXPECT_FALSE(road.socketService()->isConnectedSocket(vexar::GlobalVar::g_idLS));

    logInAs("pilot7");
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_ROLES.name()); }));
    EXPECT_EQ(road.loginServer.connectionCount(), 2u);
    ASSERT_EQ(road.loginServer.frames().size(), 2u) << "the second try reached the server";
    EXPECT_EQ(road.loginServer.frames().at(1).id, ACCOUNT_LOGIN);
    ASSERT_NO_FATAL_FAILURE(chooseTheFirstRoleIntoTheCity());
    EXPECT_EQ(road.player().name, "Ann");
}

// The server answers an unknown name by registering an account and choosing its name and password.
// The client has to take both over, connect again and log in without any further action by the
// player.
TEST_F(OwnAccountRoadTest, ARegistrationWithAPasswordLogsInWithTheNewAccountAtOnce) {
    ASSERT_TRUE(road.start());
    road.loginServer.onFrame(ACCOUNT_LOGIN, [](ScriptedPeer& peer, const PeerFrame& frame) {
        // Only the typed name is answered. The second login comes in as fresh01 and gets no reply,
        // so the road stops there with exactly two frames.
        if (payloadAs<protocol::U2LS_Login>(frame).strname() == "fresh") {
            protocol::LS2U_Register registered;
            registered.set_nret(0);
            registered.set_straccount("fresh01");
            registered.set_strpwd("pw-digest");
            send(peer, 4474, registered);
        }
    });
    logInAs("fresh");
    ASSERT_TRUE(untilLoginFrames(1));
    const auto first = payloadAs<protocol::U2LS_Login>(road.loginServer.frames().at(0));
    EXPECT_EQ(first.strsnsid(), "fresh");
    EXPECT_EQ(first.strname(), "fresh") << "the name, never a password, on this edition";

    // Waits for both the new connection and its frame, since a connection is counted before
    // anything has been sent over it.
    ASSERT_TRUE(road.until(
        [this] { return road.loginServer.connectionCount() == 2 && road.loginServer.frames().size() == 2; }));
    const auto second = payloadAs<protocol::U2LS_Login>(road.loginServer.frames().at(1));
    EXPECT_EQ(road.loginServer.frames().at(1).id, ACCOUNT_LOGIN);
    EXPECT_EQ(second.strsnsid(), "fresh01");
    EXPECT_EQ(second.strname(), "fresh01");
    EXPECT_TRUE(road.heard(EnumEventType::UPDATE_LOGIN.name()));
    EXPECT_EQ(road.loginModel()->passwd, "pw-digest");
    EXPECT_EQ(road.loginModel()->loginType, vexar::LoginModel::LOCAL);

    // The same model, not a new one: its fields are emptied so that restoreAccount() can bring the
    // values back only from the stores, which shows that the registration saved them.
    auto restored = road.loginModel();
    restored->account.clear();
    restored->passwd.clear();
    restored->restoreAccount();
    EXPECT_EQ(restored->account, "fresh01");
    EXPECT_EQ(restored->passwd, "pw-digest");
}

// The answer names an account but leaves the password unset. The client then keeps nothing,
// neither the typed fresh nor the assigned fresh01, so that no login can start without a password.
TEST_F(OwnAccountRoadTest, ARegistrationWithoutAPasswordClearsTheAccountAndLogsInNothing) {
    ASSERT_TRUE(road.start());
    road.loginServer.onFrame(ACCOUNT_LOGIN, [](ScriptedPeer& peer, const PeerFrame&) {
        protocol::LS2U_Register registered;
        registered.set_nret(0);
        registered.set_straccount("fresh01");
        send(peer, 4474, registered);
    });
    logInAs("fresh");
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::UPDATE_LOGIN.name()); }));
    // Leaves time for an unwanted second login to show itself. The single CONNECT_LS counted below
    // is the one raised by logInAs().
    road.advance(500, 10);
    EXPECT_EQ(road.loginModel()->account, "");
    EXPECT_EQ(road.loginModel()->snsID, "");
    EXPECT_EQ(road.loginModel()->passwd, "");
    EXPECT_EQ(countOf(EnumEventType::CONNECT_LS.name()), 1u);
    EXPECT_EQ(road.loginServer.connectionCount(), 1u);
    EXPECT_TRUE(road.loginServer.clientClosed());
}

// A result other than 0 leaves the typed account in the model, so the player still finds the name
// and can change it, and the login window is not told to update.
TEST_F(OwnAccountRoadTest, ARefusedRegistrationSaysTheAccountExists) {
    ASSERT_TRUE(road.start());
    road.loginServer.onFrame(ACCOUNT_LOGIN, [](ScriptedPeer& peer, const PeerFrame&) {
        protocol::LS2U_Register registered;
        registered.set_nret(1);
        send(peer, 4474, registered);
    });
    logInAs("taken");
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_ALERT.name()); }));
    EXPECT_EQ(road.lastAlertText(), vexar::RegCMD::ACCOUNT_EXISTS);
    EXPECT_EQ(road.loginModel()->account, "taken");
    EXPECT_FALSE(road.heard(EnumEventType::UPDATE_LOGIN.name()));
}

// A head of 0 in the snapshot means the role has no name yet. The game login is otherwise
// complete: the boss state is still requested and the login server is left, and only the city is
// held back until the naming is answered.
TEST_F(LoginRoadTest, ARoleWithoutAHeadIsNamedFirstAndThenEntersTheCity) {
    startAtTheServerSelection();
    // Answers the phone login with the acceptance straight away, so this road has no role list and
    // no role choice.
    road.loginServer.onFrame(PHONE_LOGIN, [this](ScriptedPeer& peer, const PeerFrame&) {
        send(peer, 4100, accepted(road.gameServer));
    });
    road.gameServer.onFrame(GAME_LOGIN,
                            [](ScriptedPeer& peer, const PeerFrame&) { send(peer, 4103, snapshot(0)); });
    road.gameServer.onFrame(NAMING, [](ScriptedPeer& peer, const PeerFrame& frame) {
        const auto naming = payloadAs<protocol::U2Channel_SetNameAndHead>(frame);
        protocol::Channel2U_SetNameAndHead answer;
        answer.set_nret(0);
        // Sends back what the client asked for, so the name and head the player ends up with have
        // made the whole round trip.
        answer.set_nheadid(naming.nheadid());
        answer.set_strname(naming.strname());
        send(peer, 4381, answer);
    });
    startWithTheKit();
    // Waits for the boss information and not for the city, because the city must not appear before
    // the naming.
    ASSERT_TRUE(road.until([this] { return road.heard(EnumProto::U2CHANEL_NMID_WorldBossInfo.name()); }));

    const auto& stack = road.client.viewManager()->stackView();
    ASSERT_FALSE(stack.empty());
    // The window's class is known here only by its registered name, so a second instance is made
    // from that name and its type is compared with the window on top. The variable also keeps that
    // instance alive for the comparison.
    const auto made =
        vexar::ClassSpace::application().getDefinition(vexar::LoginCSAckCMD::REG_CHAR_WND)->newInstance();
    const auto& creation = *std::any_cast<std::shared_ptr<platform::DisplayObject>>(made);
    const auto& top = *stack.back().view;
    EXPECT_EQ(typeid(top), typeid(creation)) << "the character-creation window is on top";
    EXPECT_TRUE(stack.back().modal);
    EXPECT_FALSE(road.heard(EnumEventType::SHOW_CITY.name()));
    EXPECT_EQ(countOf(EnumEventType::LOADGROUP.name()), 1u) << "only the login group so far";
    EXPECT_TRUE(road.until([this] { return road.loginServer.clientClosed(); }));

    // Raises what the creation window raises on confirming. Only the answer to it, 4381, may lead
    // on to the city.
    road.dispatch(EnumProto::U2CHANEL_NMID_SetNameAndHead, vexar::NameAndHeadVO{1205, "Rex"});
    ASSERT_TRUE(road.until([this] { return road.heard(EnumEventType::SHOW_CITY.name()); }));
    EXPECT_EQ(road.player().name, "Rex");
    EXPECT_EQ(road.player().iconID, 1205);
    EXPECT_TRUE(road.heard(EnumEventType::UPDATE_SELFINFO.name()));
    const auto& report = road.kit()->calls().back();
    EXPECT_EQ(report.functionName, "RivmoRecordLevel");
    // Unlike a plain entry, the naming is reported to the kit, and the report carries the new name
    // Rex and not the snapshot's Ann.
    EXPECT_EQ(report.arguments,
              (platform::NativeArguments{std::string("1"), 3, std::string("1"), std::string("Rex")}));
}

} // namespace
} // namespace logintest
