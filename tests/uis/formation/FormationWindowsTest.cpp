// The formation window and its three panes in the whole client over the sample tables and
// layouts: the pane each opening shows, what the embattle, support and technology panes draw for
// the player, and what their taps raise, refuse or send.
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/TechConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuideStep.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TechVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/formation.pb.h"
#include "protocol/ProtoCodec.h"
#include "global/GlobalVar.h"
#include "services/SocketService.h"
#include "services/ids/FormationIds.h"
#include "support/FakeSocket.h"
#include "support/IconFixture.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/DragableIcon.h"
#include "uis/common/TroopVexarParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/formation/FormationWnd.h"
#include "uis/formation/TabEmbattle.h"
#include "uis/formation/TabSupport.h"
#include "uis/formation/TabTech.h"
#include "uis/formation/TechStageView.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace formationtest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::FormationWnd;
using vexar::icontest::IconView;

// Searches depth first, a parent before its children and children in their order, so with
// duplicate names the first one met wins. The object passed in can itself be the match. A null
// object gives nullptr, which lets callers pass window() directly.
std::shared_ptr<platform::DisplayObject> findShown(const std::shared_ptr<platform::DisplayObject>& object,
                                                   std::string_view name) {
    // An invisible container ends the search for everything under it. A control whose own flag
    // says visible is therefore still reported as missing when the pane around it is hidden, and
    // pane() relies on that to tell which pane is up.
    if (!object || !object->visible()) {
        return nullptr;
    }
    if (object->name() == name) {
        return object;
    }
    if (const auto* container = object->asContainer()) {
        for (const auto& child : container->children()) {
            if (auto found = findShown(child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Runs the whole client and records what it raises. A test usually sets the player's fields, opens
// a pane or calls redraw(), taps, and then compares raised as one ordered list. Plain field writes
// on player announce nothing by themselves, so a pane that is already open needs redraw() before
// its texts are read.
class FormationWindowsTest : public testing::Test {
protected:
    void SetUp() override {
        // The hook has to be in place before startUp() runs; assigned later, the recording
        // listeners would miss the start-up that is meant to register them.
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        ASSERT_TRUE(client.startUp());
        // Fetched before connectFakeGameServer(), because after that call the same lookup would
        // yield the replacement instead of the service the mediators hold.
        startUpService = client.container()->find<vexar::SocketService>();
        gameSocket = &client.connectFakeGameServer();
        selfModel = client.container()->find<vexar::SelfModel>();
        player = selfModel->playerVO;
        // A common starting state. Tests that depend on the level or on the tutorial step
        // overwrite these values themselves.
        player->level = 30;
        player->freshtask = 76;
        selfModel->bFirst = false;
    }
    // Flattens each recorded event into one string made of its name and the payload fields the
    // tests care about. Comparing the whole vector then checks the order of the events and the
    // absence of extra ones at the same time.
    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            const auto& alert = *event.as(EnumEventType::SHOW_ALERT);
            raised.push_back("SHOW_ALERT " + alert->message);
            // A copy, so that later changes to the raised object do not reach the alert a test is
            // still examining.
            lastAlert = std::make_shared<vexar::MessageVO>(*alert);
        });
        events.addEventListener(EnumEventType::SHOW_VIEWMS.name(), [this](const platform::Event& event) {
            const auto& preview = *event.as(EnumEventType::SHOW_VIEWMS);
            // The index counts from zero while the layout's names count from one: tapping ms5 is
            // recorded as "SHOW_VIEWMS 4".
            raised.push_back("SHOW_VIEWMS " + std::to_string(preview.idx) + " troop " + std::to_string(preview.troopid) +
                             " " + preview.btnleft + "/" + preview.btnmiddle + "/" + preview.btnright);
        });
        events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumEventType::LOADGROUP);
            // Records the type of the event that is to follow the loading, so one line tells both
            // the group and the window it leads to, as in "LOADGROUP citygroup SHOW_CITY".
            raised.push_back("LOADGROUP " + request->groupName + " " + request->evtAfterLoading.type());
        });
        events.addEventListener(EnumEventType::NEXT_GUIDE.name(),
                                [this](const platform::Event&) { raised.push_back("NEXT_GUIDE"); });
        // The troop change is caught on the dispatcher, where it is raised as an event, so a test
        // sees the request without reading socket bytes.
        events.addEventListener(EnumProto::U2CHANEL_NMID_TroopVexar.name(), [this](const platform::Event& event) {
            const auto& change = *event.as(EnumProto::U2CHANEL_NMID_TroopVexar);
            raised.push_back("4241 " + std::to_string(change.idx) + " " + std::to_string(change.target));
        });
    }
    // Opens the window by the client's own route: a LOADGROUP request that carries SHOW_FORMATION,
    // with the pane's name, as the event to raise after loading. Places, levels and technology set
    // beforehand are therefore part of the first drawing.
    void open(const std::string& pane) {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("formationgroup", platform::DeferredEvent::of(EnumEventType::SHOW_FORMATION, pane));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // A cached window may exist while it is closed, so existence alone is not enough; it must
        // also be on the stage and visible.
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage() && window()->visible(); }));
        client.runFrame();
        // Drops what the opening itself raised, at the least its own LOADGROUP, so that raised
        // holds just what the test does next. An event that belongs to the opening cannot be
        // checked after this call.
        raised.clear();
    }
    std::shared_ptr<FormationWnd> window() const { return vexar::cachedWindow<FormationWnd>(); }
    // Finds a pane by the name of its layout sprite and takes the sprite's parent as the pane
    // object. The result is nullptr when the layout is hidden, has no parent or belongs to another
    // type, so a non-null result also proves that the pane is showing.
    template <typename Tab> std::shared_ptr<Tab> pane(std::string_view layout) const {
        const auto sprite = findShown(window(), layout);
        return sprite && sprite->parent() ? std::dynamic_pointer_cast<Tab>(sprite->parent()->protect()) : nullptr;
    }
    std::shared_ptr<vexar::TabEmbattle> embattle() const { return pane<vexar::TabEmbattle>("spr_embattle_en"); }
    std::shared_ptr<vexar::TabSupport> support() const { return pane<vexar::TabSupport>("spr_support_en"); }
    std::shared_ptr<vexar::TabTech> tech() const { return pane<vexar::TabTech>("spr_tech_en"); }
    // A field that is missing, hidden or not a text field gives "(hidden)" instead of an empty
    // string. Expecting "" therefore proves that the field is on screen and blank.
    std::string text(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(findShown(window(), name));
        return field ? field->text() : std::string("(hidden)");
    }
    // Taps the middle of the object's bounds through the stage: bounds of {100, 50, 80, 40} put
    // the touch at (140, 70). Something lying over that point would take the tap instead, so
    // windows above have to be closed first.
    void tap(const std::shared_ptr<platform::DisplayObject>& object) {
        ASSERT_TRUE(object);
        const platform::Rect bounds = object->getBounds(nullptr);
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        auto& stage = client.engine().stage();
        stage.handleTouch(m_touch, platform::TouchPhase::Began, centre);
        // The post-increment ends the touch under the id it began with and leaves a fresh id for
        // the next tap.
        stage.handleTouch(m_touch++, platform::TouchPhase::Ended, centre);
        client.runFrame();
    }
    // A pair of a mech of the sample table, standing in the troop at the position.
    std::shared_ptr<vexar::VexarWithPilotVO> place(std::uint32_t dbid, std::int32_t troop, std::int32_t pos) {
        auto mech = std::make_shared<vexar::VexarVO>();
        // The mech's id differs from the pair's, 1011 against 11, so a request that carried the
        // wrong one of the two would show up in the comparison.
        mech->dbID = dbid + 1000;
        mech->name = "Mech " + std::to_string(dbid);
        mech->quality = 3;
        mech->url = "res/vexar/vexar101.atf";
        mech->urlBigIcon = "res/vexar/vexar101_big.atf";
        auto pair = std::make_shared<vexar::VexarWithPilotVO>();
        pair->dbID = dbid;
        pair->vexar = mech;
        pair->vexarDBID = mech->dbID;
        pair->troopID = troop;
        pair->pos = pos;
        player->vexarVec.push_back(mech);
        player->vexarWithPilotVec.push_back(pair);
        // Comes last, once the pair has its troop and position and stands in the player's list.
        // place() raises no event itself, so the caller opens the window or redraws afterwards.
        player->placeInTroop(pair);
        return pair;
    }
    // Raises an update event that carries no data and runs a frame, so the panes must take their
    // new content from the models.
    void redraw(const platform::EventKey<platform::NoData>& key) {
        client.container()->dispatcher().dispatch(key);
        client.runFrame();
    }
    void setTech(std::int32_t level) {
        // Level 0 has no row in the table and leaves techVO null, which is how the tests describe
        // a player without any technology.
        player->techVO = client.container()->find<vexar::TechConfig>()->getTechByID(level);
    }

    testsupport::ClientHarness client;
    // Does not own the socket; it is the way for a test to hand the client an answer frame as if
    // the server had sent it.
    testsupport::FakeSocket* gameSocket = nullptr;
    // The socket service the start-up made, which the mediators hold; the fake one replaces it
    // for the commands.
    std::shared_ptr<vexar::SocketService> startUpService;
    std::shared_ptr<vexar::SelfModel> selfModel;
    std::shared_ptr<vexar::PlayerVO> player;
    std::vector<std::string> raised;
    // Keeps the latest alert until another replaces it or a test resets it. open() clears raised
    // but not this.
    std::shared_ptr<vexar::MessageVO> lastAlert;

private:
    int m_touch = 0;
};

// Goes through a new, a cached and a closed window in one run, since the meaning of
// NOT_CHANGE_PANE depends on what was shown before: index 0 for a new window, and index 1 after
// the technology pane.
TEST_F(FormationWindowsTest, EachOpeningShowsThePaneItNames) {
    open(FormationWnd::NOT_CHANGE_PANE);
    EXPECT_EQ(window()->getCurrTab(), 0) << "a new window shows the embattle pane";
    EXPECT_TRUE(embattle());

    open(FormationWnd::TECH_PANE);
    EXPECT_EQ(window()->getCurrTab(), 1);
    EXPECT_TRUE(tech());
    open(FormationWnd::NOT_CHANGE_PANE);
    EXPECT_EQ(window()->getCurrTab(), 1) << "the cached window keeps its pane";

    tap(findShown(window(), "btnreturn"));
    // Either sign of closing is accepted, hidden or taken off the stage. The wait matters because
    // the next opening must find a closed window and bring it back on the support pane.
    ASSERT_TRUE(client.runUntil([this] { return !window()->visible() || !window()->stage(); }));
    open(FormationWnd::SUPPORT_PANE);
    EXPECT_EQ(window()->getCurrTab(), 2);
    EXPECT_TRUE(support());

    player->freshtask = vexar::EnumGuideStep::CLICK_TECH;
    open(FormationWnd::TECH_PANE);
    EXPECT_EQ(window()->getCurrTab(), 0) << "the tutorial's technology step starts on the embattle pane";
    // Changes the pane on the window directly. Another open() would clear raised and, at this
    // tutorial step, land on the embattle pane again.
    window()->navicatTo(FormationWnd::TECH_PANE);
    client.runFrame();
    EXPECT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE"})) << "showing the technology pane moves the tutorial on";
}

TEST_F(FormationWindowsTest, HelpOpensTheFormationsTopicAndClosingGoesBackToTheCity) {
    open(FormationWnd::EMBATTLE_PANE);
    tap(findShown(window(), "btnhelp"));
    EXPECT_EQ(raised, (std::vector<std::string>{"LOADGROUP vipgroup SHOW_DIRECT"}));
    // One long frame gives the help time to come up; then whatever stands above the formation
    // window is closed, so that the tap on btnclose reaches its button.
    client.runFrame(500);
    client.closeWindowsAbove(window());
    raised.clear();
    tap(findShown(window(), "btnclose"));
    // front() on an empty vector is undefined, so an empty record has to end the test here. Just
    // the first two entries are compared; the city's loading may raise more.
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.front(), "NEXT_GUIDE");
    EXPECT_EQ(raised.at(1), "LOADGROUP citygroup SHOW_CITY");
}

// The denominator comes from the player's level and the numerator from the troop: three members at
// level 12 give "3/4", and at level 25 seven members fill all seven places.
TEST_F(FormationWindowsTest, TheEmbattlePaneCountsAgainstTheLevelsAllowance) {
    struct Case {
        std::int32_t level;
        std::int32_t members;
        const char* count;
        // Points at the global string, so the text is read at the moment of comparison and no
        // wording is repeated here.
        const std::string* hint;
    };
    const Case cases[] = {{4, 2, "2/2", &vexar::GlobalString::TROOP_INFO_1},
                          {12, 3, "3/4", &vexar::GlobalString::TROOP_INFO_3},
                          {25, 7, "7/7", &vexar::GlobalString::TROOP_INFO_6}};
    open(FormationWnd::EMBATTLE_PANE);
    // The positions that have a cell; 1 and 3 have none. Filled from the front, three members
    // stand on 2, 4 and 5.
    const std::int32_t usable[] = {2, 4, 5, 6, 7, 8, 9};
    for (const Case& c : cases) {
        // Without this the members of the previous round would still count, and the ids starting
        // from 10 would meet pairs with the same ids.
        player->clearTroops();
        for (std::int32_t i = 0; i < c.members; ++i) {
            place(static_cast<std::uint32_t>(10 + i), 1, usable[i]);
        }
        player->level = c.level;
        redraw(EnumEventType::UPDATE_FORMATION);
        EXPECT_EQ(text("txtcount"), c.count) << c.level;
        EXPECT_EQ(text("txtInfo"), *c.hint) << c.level;
        EXPECT_EQ(text("txtname" + std::to_string(usable[0])), "Mech 10") << c.level;
    }
}

TEST_F(FormationWindowsTest, EachMechsNameStandsBelowItsPicture) {
    open(FormationWnd::EMBATTLE_PANE);
    player->clearTroops();
    const std::int32_t usable[] = {2, 4, 5, 6, 7, 8, 9};
    for (std::int32_t i = 0; i < 7; ++i) {
        place(static_cast<std::uint32_t>(10 + i), 1, usable[i]);
    }
    player->level = 25;
    redraw(EnumEventType::UPDATE_FORMATION);
    for (std::int32_t i = 0; i < 7; ++i) {
        const std::int32_t position = usable[i];
        const std::string digit = std::to_string(position);
        const auto name = findShown(window(), "txtname" + digit);
        const auto picture = findShown(window(), "ms" + digit);
        ASSERT_TRUE(name && picture) << position;
        EXPECT_EQ(text("txtname" + digit), "Mech " + std::to_string(10 + i));
        // Allows one unit of overlap: with a picture ending at 200 the name may begin at 199 but
        // not at 198.
        EXPECT_GE(name->getBounds(nullptr).y, picture->getBounds(nullptr).bottom() - 1)
            << "the name of position " << position << " covers the foot of its picture";
    }
}

TEST_F(FormationWindowsTest, TheStageOfTheTechnologyLevelLightsItsHoles) {
    struct Case {
        std::int32_t level;
        std::int32_t stage;
        std::int32_t lit;
    };
    // Level 6 lights the sixth hole of stage 1, so level 10 is the fourth of stage 2. Stages do
    // not all span six levels: at six apiece level 70 would lie in stage 12, yet it is the first
    // of stage 8. The stage must therefore come from the table and not from a division.
    const Case cases[] = {{10, 2, 4}, {6, 1, 6}, {0, 1, 0}, {70, 8, 1}, {75, 8, 6}};
    open(FormationWnd::EMBATTLE_PANE);
    for (const Case& c : cases) {
        setTech(c.level);
        // Confirms that the table has a row for the level, and none for 0, before the drawing is
        // judged. A null techVO is drawn as stage 1 with no hole lit.
        ASSERT_EQ(player->techVO != nullptr, c.level != 0) << c.level;
        redraw(EnumEventType::UPDATE_FORMATION);
        const auto& stage = embattle()->stage();
        EXPECT_EQ(stage.stage(), c.stage) << c.level;
        EXPECT_EQ(stage.litCount(), c.lit) << c.level;
        EXPECT_TRUE(findShown(window(), "spr_level" + std::to_string(c.stage))) << c.level;
    }
}

TEST_F(FormationWindowsTest, AFilledCellOpensThePreviewAndPositionsOneAndThreeHaveNoCell) {
    place(11, 1, 5);
    open(FormationWnd::EMBATTLE_PANE);
    // iconAt() counts from zero, so 0 and 2 are positions 1 and 3, and the member placed on
    // position 5 is at index 4.
    EXPECT_EQ(embattle()->iconAt(0), nullptr);
    EXPECT_EQ(embattle()->iconAt(2), nullptr);
    EXPECT_FALSE(findShown(window(), "ms1"));
    EXPECT_FALSE(findShown(window(), "ms3"));

    tap(findShown(window(), "ms5"));
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_VIEWMS 4 troop 1 Check/Join/Change"}));
}

TEST_F(FormationWindowsTest, AnEmptyCellOpensThePickerForItsPosition) {
    open(FormationWnd::EMBATTLE_PANE);
    tap(findShown(window(), "ms7"));
    // The tutorial step comes before the loading. A filled cell raises no NEXT_GUIDE, as the test
    // above shows with its single entry.
    EXPECT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE", "LOADGROUP gnakugroup SHOW_ALLMS"}));
}

TEST_F(FormationWindowsTest, ARefusedDropIsDrawnOverAgain) {
    place(11, 1, 5);
    place(12, 0, 0);
    player->level = 1;
    open(FormationWnd::EMBATTLE_PANE);
    // Kept from before the drag, so the later comparison can tell that this very icon moved and
    // not merely that some icon is at the target.
    const auto icon = embattle()->iconAt(4);
    const auto stage = &client.engine().stage();
    const auto from = icon->getBounds(nullptr);
    const auto to = findShown(window(), "ms8")->getBounds(nullptr);
    // Dropping the pair outside the troop is no drag; the member onto position 8 asks for a move.
    stage->handleTouch(7, platform::TouchPhase::Began, {from.x + 60, from.y + 60});
    // The drag is fed in small steps: a move of 10 along both axes, a frame, the move to the
    // target, another frame, and then the release. Both points lie 60 inside their pictures.
    stage->handleTouch(7, platform::TouchPhase::Moved, {from.x + 70, from.y + 70});
    client.runFrame();
    stage->handleTouch(7, platform::TouchPhase::Moved, {to.x + 60, to.y + 60});
    client.runFrame();
    stage->handleTouch(7, platform::TouchPhase::Ended, {to.x + 60, to.y + 60});
    client.runFrame();
    // Index 7 is position 8, and 11 is the pair's id, not the mech's 1011.
    EXPECT_EQ(raised, (std::vector<std::string>{"4241 7 11"}));
    ASSERT_EQ(embattle()->iconAt(7), icon) << "the picture moved to position 8 while the answer is awaited";
    EXPECT_TRUE(IconView::requestOf(*embattle()->iconAt(7)));
    EXPECT_FALSE(IconView::requestOf(*embattle()->iconAt(4)));

    // A result other than zero refuses the move for troop 1. By now the picture has already moved,
    // so the answer has to bring it back to position 5 and leave position 8 empty.
    protocol::Channel2U_TroopVexar refused;
    refused.set_nret(3);
    refused.set_ntroopid(1);
    gameSocket->deliver(testsupport::frameBytes(4242, vexar::ProtoCodec::encode(refused)));
    client.runFrame();
    client.runFrame();
    EXPECT_TRUE(IconView::requestOf(*embattle()->iconAt(4))) << "position 5 shows its member again";
    EXPECT_FALSE(IconView::requestOf(*embattle()->iconAt(7)));
}

TEST_F(FormationWindowsTest, TheSupportPaneExplainsEachClosedPosition) {
    player->level = 35;
    player->troopVec3ActivePos = 2;
    open(FormationWnd::SUPPORT_PANE);
    // Entry pos - 1 belongs to position pos. With troopVec3ActivePos at 2 the first two positions
    // are open and carry no text, 3 and 4 name the level they wait for, and 5 to 7 name a price.
    const char* expected[] = {"", "", "Lv40 unlock", "Lv50 unlock", "200 Diamond to unlock", "500 Diamond to unlock",
                              "1000 Diamond to unlock"};
    for (std::int32_t pos = 1; pos <= 7; ++pos) {
        EXPECT_EQ(support()->cellText(pos), expected[pos - 1]) << pos;
        EXPECT_EQ(support()->locked(pos), pos > 2) << pos;
    }

    // Position 4 was waiting for level 50 and is open now, while 5 still asks its price: reaching
    // the level alone does not open the paid positions. This pane is refreshed by its own event,
    // UPDATE_FORMATION_HELP.
    player->level = 50;
    player->troopVec3ActivePos = 4;
    redraw(EnumEventType::UPDATE_FORMATION_HELP);
    EXPECT_EQ(support()->cellText(4), "");
    EXPECT_EQ(support()->cellText(5), "200 Diamond to unlock");
}

// The level is checked before the purse: at level 35 position 5 is refused for the level although
// 300 would cover its 200. At level 50 position 6 costs 500 and fails on the 300, while position 5
// can be paid and asks for confirmation.
TEST_F(FormationWindowsTest, ClosedSupportPositionsExplainThemselvesOrOfferToOpen) {
    struct Case {
        std::int32_t level;
        std::int32_t gold;
        std::int32_t pos;
        const char* alert;
        bool confirm;
    };
    // The confirmation stays open over the pane, so it comes last.
    const Case cases[] = {{35, 300, 3, "Lv40 unlock", false},
                          {35, 300, 5, "Reaches Lv50 to unlock", false},
                          {50, 300, 6, "Diamond Not Enough", false},
                          {50, 300, 5, "You sure to spend 200 to unlock?", true}};
    open(FormationWnd::SUPPORT_PANE);
    for (const Case& c : cases) {
        player->level = c.level;
        player->gold = c.gold;
        // Keeps the number of open positions in step with the level, 4 from level 50 and 2 below.
        player->troopVec3ActivePos = c.level >= 50 ? 4 : 2;
        // Reset in each round, so that the assertion after the tap proves a new alert and not one
        // left from the round before.
        lastAlert.reset();
        tap(findShown(window(), "btnpartner" + std::to_string(c.pos)));
        ASSERT_TRUE(lastAlert) << c.pos;
        EXPECT_EQ(lastAlert->message, c.alert) << c.level << " " << c.pos;
        EXPECT_EQ(lastAlert->bConfirm, c.confirm) << c.level << " " << c.pos;
    }
    // Reads the alert of the last case, the confirmation. get_if gives nullptr if the button holds
    // another kind of action, which the assertion catches before the type is read. The
    // confirmation itself is not pressed.
    const auto* ok = std::get_if<platform::DeferredEvent>(&lastAlert->okEvtType);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->type(), "4478");
}

// Each refused case fails a single condition and meets the other two, so its alert tells which
// check stopped it: the level at 8, the silver at 1400, or the missing star.
TEST_F(FormationWindowsTest, TheUpgradeIsCheckedThenSentWithoutBody) {
    struct Case {
        std::int32_t level;
        std::int32_t silver;
        std::int32_t star;
        const char* alert;
    };
    // The sample's level 3 costs 1500 silver and one star.
    const Case refused[] = {{8, 100000, 10, "Commander reaches Lv9 to activate"},
                            {9, 1400, 10, "Silver Not Enough"},
                            {9, 100000, 0, "Insufficient Materials"}};
    setTech(2);
    open(FormationWnd::TECH_PANE);
    testsupport::ScriptedPeer peer;
    // The upgrade leaves through the service from the start-up, which the fake socket does not
    // see, so that service is connected to a local peer that collects the bytes.
    startUpService->connect(vexar::GlobalVar::g_idCS, "127.0.0.1", peer.port());
    ASSERT_TRUE(client.runUntil([&] {
        // The peer moves on only when polled, so it is polled in the same loop that runs the
        // client.
        peer.poll();
        return peer.clientConnected();
    }));
    for (const Case& c : refused) {
        player->level = c.level;
        player->silver = c.silver;
        player->star = c.star;
        tap(findShown(window(), "btnupgrade"));
        // lastAlert is not reset between rounds, but the three texts differ, so a leftover would
        // fail the comparison below.
        ASSERT_TRUE(lastAlert) << c.alert;
        EXPECT_EQ(lastAlert->message, c.alert);
    }
    // Exactly the price, with the level still at 9 from the last case: the limits are inclusive,
    // and one star with 1500 silver is enough.
    player->star = 1;
    player->silver = 1500;
    tap(findShown(window(), "btnupgrade"));
    ASSERT_TRUE(client.runUntil([&] {
        peer.poll();
        return !peer.receivedBytes().empty();
    }));
    // The length 2 covers just the command number, 0x1131 with its low byte first, which is 4401;
    // its answer is 4402. A refused tap that had sent something would have put its bytes in front.
    EXPECT_EQ(peer.receivedBytes(), (std::vector<std::uint8_t>{0x02, 0x00, 0x31, 0x11})) << "the refusals sent nothing";
}

// The bonuses are those of the level reached, while the price and the text beside it belong to the
// next one: at level 3 the pane asks 2000 silver and one star for level 4.
TEST_F(FormationWindowsTest, TheTechnologyPaneShowsTheBonusesAndTheNextLevel) {
    setTech(3);
    open(FormationWnd::TECH_PANE);
    EXPECT_EQ(text("txtinfo1"), " HP+1%") << "the band word goes, its blank stays";
    EXPECT_EQ(text("txtinfo2"), " ATK+1%");
    EXPECT_EQ(text("txtsilver"), "2000");
    EXPECT_EQ(text("txtstar"), "x1");
    EXPECT_EQ(text("txtnext"), "Level 4\nFront Row Avoid DMG +1%");

    setTech(75);
    redraw(EnumEventType::UPDATE_TECH);
    // Going from level 3 to 75 changes the stage, which is animated, so a long frame lets time
    // pass before the texts are read.
    client.runFrame(600);
    EXPECT_EQ(text("txtsilver"), "0") << "past the last level";
    EXPECT_EQ(text("txtstar"), "0");
    EXPECT_EQ(text("txtnext"), "");
}

// Level 12 is the last of stage 2 and 13 the first of stage 3, so a single upgrade crosses the
// border.
TEST_F(FormationWindowsTest, CrossingIntoANewStageShrinksTheOldPictureThenLightsTheNew) {
    setTech(12);
    open(FormationWnd::TECH_PANE);
    // Held for the whole test, because tech() finds the pane only while it is visible and the end
    // of the test switches away from it.
    const auto pane = tech();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->stage().stage(), 2);
    EXPECT_FALSE(pane->light()->visible()) << "the first level shown only is remembered";

    protocol::Channel2U_UpGradeTech answer;
    answer.set_nret(0);
    answer.set_ntechlv(13);
    gameSocket->deliver(testsupport::frameBytes(4402, vexar::ProtoCodec::encode(answer)));
    client.runFrame();
    client.runFrame();
    // Halfway through the change the player's level and the picture disagree on purpose: the
    // answer has brought level 13, but the drawn stage stays 2 until the shrinking is over.
    EXPECT_TRUE(pane->changingStage());
    EXPECT_TRUE(pane->upgrade()->visible());
    EXPECT_EQ(pane->stage().stage(), 2) << "the old picture shrinks first";

    client.runFrame(300);
    client.runFrame(300);
    EXPECT_FALSE(pane->changingStage());
    EXPECT_EQ(pane->stage().stage(), 3);
    EXPECT_EQ(pane->stage().litCount(), 1);
    EXPECT_TRUE(pane->light()->visible());
    EXPECT_TRUE(pane->light()->isPlaying());

    client.runFrame(2000);
    // The light must have run out by itself first; otherwise the final check could not tell an old
    // light from a new one.
    ASSERT_FALSE(pane->light()->isPlaying());
    // Leaves the pane and returns with the level unchanged. The light belongs to a rise in level,
    // not to the act of showing the pane.
    window()->navicatTo(FormationWnd::SUPPORT_PANE);
    window()->navicatTo(FormationWnd::TECH_PANE);
    client.runFrame();
    EXPECT_FALSE(pane->light()->isPlaying()) << "showing the pane again plays no light";
}

} // namespace
} // namespace formationtest
