// The mech picker in the whole client over the sample tables and layouts: opened as the absorb,
// training, formation and pilot features open it, what each mode lists and how its cards read,
// the events its buttons raise with the records they carry, the troop checks, and the closing and
// refilling that follow the models.
#include "support/client/MechClient.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "protocol/vexar.pb.h"
#include "services/ids/FormationIds.h"
#include "services/ids/HonorShopIds.h"
#include "services/ids/MechGrowthIds.h"
#include "services/ids/VexarComposeIds.h"
#include "support/ChildPath.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ComposeVexarParam.h"
#include "uis/common/ExchangeItemParam.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/ShowAllPilotParam.h"
#include "uis/common/TroopVexarParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/hangar/HangarWnd.h"
#include "uis/hangar/MSItem.h"
#include "uis/hangar/MSes.h"
#include "uis/mechpicker/AllMSForAbsorbWnd.h"
#include "uis/mechpicker/ViewMSWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace mechtest {
namespace {

using vexar::AllMSForAbsorbWnd;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::GlobalString;
using vexar::ShowAllMSParam;
using vexar::VexarWithPilotVO;
using Mode = ShowAllMSParam::Mode;
using Action = vexar::ViewMSParam::Action;

// Fixture that listens on the client's dispatcher and turns the events of interest into short text
// lines, so a test can compare one vector and thereby check which events came, in what order and
// with which values. Tests set up the model with own and pair, show the picker with open, act by
// tap or swipe, and then read raised or the typed copies beside it.
class MechPickerTest : public MechClient {
protected:
    void SetUp() override {
        // The hook is assigned ahead of the base SetUp so that it is already in place when the
        // client starts. It receives the container and registers the listeners there, which means
        // no test has to subscribe by itself.
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        MechClient::SetUp();
    }

    // The lines hold the event's name or message number followed by the payload values that
    // matter, as in "4241 idx 5 target 33". The expected vectors in the tests are compared as
    // whole strings, so changing a format here means changing the tables below.
    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::SHOW_VIEWMS.name(), [this](const platform::Event& event) {
            previews.push_back(*event.dataAs<vexar::ViewMSParam>());
            raised.push_back("SHOW_VIEWMS");
        });
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            const auto& alert = *event.as(EnumEventType::SHOW_ALERT);
            raised.push_back("SHOW_ALERT " + alert->message);
            // okEvtType is a variant, so an alert whose confirmation is not a DeferredEvent yields
            // null here. An empty DeferredEvent is stored in that case, which keeps one entry in
            // confirmations for each alert recorded in raised.
            const auto* ok = std::get_if<platform::DeferredEvent>(&alert->okEvtType);
            confirmations.push_back(ok ? *ok : platform::DeferredEvent());
        });
        for (const std::string name : {EnumEventType::SHOW_RURUD.name(), EnumEventType::UPDATE_TRAINING.name()}) {
            // The name is captured by value because the loop variable ends with its iteration,
            // while the listener lives on in the dispatcher.
            events.addEventListener(name, [this, name](const platform::Event&) { raised.push_back(name); });
        }
        events.addEventListener(EnumProto::U2CHANEL_NMID_SellSilverOrgan.name(),
                                [this](const platform::Event&) { raised.push_back("4514"); });
        events.addEventListener(EnumEventType::ABSORB_UPDATE.name(), [this](const platform::Event& event) {
            // The payload is a pointer to the chosen mech, hence the second dereference. The line
            // carries the mech's dbID, not its configuration id.
            raised.push_back("ABSORB_UPDATE " + std::to_string((*event.as(EnumEventType::ABSORB_UPDATE))->dbID));
        });
        events.addEventListener(EnumProto::U2CHANEL_NMID_TroopVexar.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumProto::U2CHANEL_NMID_TroopVexar);
            raised.push_back("4241 idx " + std::to_string(request.idx) + " target " + std::to_string(request.target));
        });
        events.addEventListener(EnumProto::U2CHANEL_NMID_SetHelpTroopVexar.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumProto::U2CHANEL_NMID_SetHelpTroopVexar);
            raised.push_back("4476 pos " + std::to_string(request.pos) + " dbid " + std::to_string(request.dbid));
        });
        events.addEventListener(EnumProto::U2CHANEL_NMID_ComposeVexar.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumProto::U2CHANEL_NMID_ComposeVexar);
            raised.push_back("4124 ms " + std::to_string(request.ms) + " pilot " + std::to_string(request.pilot));
        });
        events.addEventListener(EnumEventType::NEXT_GUIDE.name(),
                                [this](const platform::Event&) { raised.push_back("NEXT_GUIDE"); });
        events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            const auto& request = *event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>();
            // This records the request to load together with the type of the event that is to
            // follow it. The follow-up event gets its own line when it is dispatched and listened
            // for, so opening the feature behind SHOW_RURUD can give both "LOADGROUP gnakugroup
            // SHOW_RURUD" and "SHOW_RURUD".
            raised.push_back("LOADGROUP " + request->groupName + " " + request->evtAfterLoading.type());
            if (request->evtAfterLoading.type() == EnumEventType::SHOW_ALLPILOT.name()) {
                // The parameters are copied out while the request is at hand, so a test can look
                // at them later without depending on the life of the load request.
                pilotRequests.push_back(*request->evtAfterLoading.as(EnumEventType::SHOW_ALLPILOT));
            }
        });
    }

    // Owned mechs of the sample table (dbid, configuration id), in this order.
    void own(std::initializer_list<std::pair<std::int32_t, std::int32_t>> dbidAndId) {
        // The mechs enter through message 4108 as they would from the server, so the model builds
        // them from the sample configuration. Pairs and requests that look a mech up by dbid must
        // therefore come after this call.
        protocol::Channel2U_AllOrganism page;
        for (const auto& [dbid, id] : dbidAndId) {
            fill(*page.add_vorganisms(), {.dbid = dbid, .id = id});
        }
        page.set_bfinished(1);
        receive(4108, page);
        // The list is put back into the order of the arguments, because the tests address cards by
        // position. The lookups finish in a separate list before vexarVec is replaced.
        vexar::PlayerVO::List<vexar::VexarVO> ordered;
        for (const auto& [dbid, id] : dbidAndId) {
            ordered.push_back(player->getVexarByDBID(static_cast<std::uint32_t>(dbid)));
        }
        player->vexarVec = ordered;
    }
    // A pair for the mech with a pilot of the player's, placed in a troop when troop is not 0.
    std::shared_ptr<VexarWithPilotVO> pair(std::uint32_t dbid, std::uint32_t mech, std::int32_t troop = 0,
                                           std::int32_t pos = 0) {
        // The pilot's id is the pair's id plus 100 and its name uses the pair's id: pair(30, 1)
        // gives pair 30, pilot 130 and the name "Pilot 30", seated in mech 1. The mech has to be
        // owned already, since the pair takes its pointer here.
        auto pilot = std::make_shared<vexar::PilotVO>();
        pilot->dbid = static_cast<std::int32_t>(dbid + 100);
        pilot->name = "Pilot " + std::to_string(dbid);
        pilot->pilotRank = 1;
        player->pilotVec.push_back(pilot);
        auto slot = std::make_shared<VexarWithPilotVO>();
        slot->dbID = dbid;
        slot->pilotDBID = dbid + 100;
        slot->pilot = pilot;
        slot->vexarDBID = mech;
        slot->vexar = player->getVexarByDBID(mech);
        slot->troopID = troop;
        slot->pos = pos;
        // The pair joins the player's list in call order, which is the order the training mode
        // shows. It goes straight into the model and no update event is raised, so a picker that
        // is already open has to be told separately.
        player->vexarWithPilotVec.push_back(slot);
        player->placeInTroop(slot);
        return slot;
    }

    // Opens the picker the way the features do, by a load request that carries SHOW_ALLMS, and
    // then runs the client until the window is on the stage and visible. The request is taken by
    // value, so setting its button name leaves the caller's copy alone. The function must return
    // void because ASSERT_TRUE is used in it.
    void open(ShowAllMSParam request) {
        request.btn = GlobalString::BTNNAME_ONBATTLE;
        auto load = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        load->init("gnakugroup", platform::DeferredEvent::of(EnumEventType::SHOW_ALLMS, request));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, load);
        ASSERT_TRUE(client.runUntil([this] { return picker() && picker()->stage() && picker()->visible(); }));
        // The load request above is itself recorded by the listener, so the record is emptied here
        // and a test sees just what follows the opening. The previews, pilot requests and
        // confirmations are kept, and tests that count them over several rounds clear them on
        // their own.
        raised.clear();
    }
    void open(Mode mode, std::int32_t slot = 0, std::int32_t troopid = 0) {
        ShowAllMSParam request;
        request.mode = mode;
        request.slot = slot;
        request.troopid = troopid;
        open(request);
    }
    std::shared_ptr<AllMSForAbsorbWnd> picker() const { return vexar::cachedWindow<AllMSForAbsorbWnd>(); }
    bool pickerShows() const { return picker() && picker()->stage() && picker()->visible(); }
    // Cards are numbered from 1 here and from 0 in the window, and they belong to the page now
    // showing. The fifth mech of a list is therefore card(1) once the second page is turned to.
    vexar::MSItem& card(std::size_t k) { return picker()->currentCards()->card(k - 1); }
    std::string caption(const platform::Button& button) {
        // The caption is read from the button's up skin. When the skin has no such field the
        // result is a readable text, so the comparison fails with a message in place of a null
        // dereference.
        const auto field = testsupport::childAs<platform::TextField>(button.upSkin(), "txtname");
        return field ? field->text() : "(no caption)";
    }
    std::string pageText() {
        return testsupport::childAs<platform::TextField>(picker(), "pages.spr_all_ms.txtpage")->text();
    }
    void tap(const platform::DisplayObject& object) { client.tap(object); }
    void swipe(double fromX, double toX) { client.swipe(fromX, toX); }
    // Dragging from right to left moves forward by a page, and the opposite direction in turnTo
    // moves back.
    void swipeToNext() { swipe(600, 300); }
    // Swipes until the page (from 0) shows.
    void turnTo(std::int32_t page) {
        // The page must exist in the current list, since the loop ends only when the picker
        // reports it. Turning back is needed as well, because the picker keeps its page from one
        // opening to the next.
        while (picker()->currentPage() < page) {
            swipe(600, 300);
        }
        while (picker()->currentPage() > page) {
            swipe(300, 600);
        }
    }
    // Nine mechs fill two pages of four and leave one on the third, which gives the page text
    // "3/3" at the end.
    void ownNine() {
        own({{1, 101}, {2, 102}, {3, 103}, {4, 105}, {5, 106}, {6, 107}, {7, 101}, {8, 102}, {9, 103}});
    }

    // Event lines in the order of dispatch since the last clear.
    std::vector<std::string> raised;
    std::vector<vexar::ViewMSParam> previews;
    std::vector<vexar::ShowAllPilotParam> pilotRequests;
    // The events that the alerts would send when confirmed, so a test can inspect a sale or an
    // exchange without pressing the alert's button.
    std::vector<platform::DeferredEvent> confirmations;
};

TEST_F(MechPickerTest, TheAbsorbModeListsOnlyMechsThatMayBeAbsorbed) {
    own({{1, 101}, {2, 104}, {3, 108}, {4, 105}, {5, 106}, {6, 107}, {7, 102}, {8, 103}});
    // Mechs 5 and 6 are held by pairs in the main and help troops, while mech 8 has a pair in
    // neither. This separates being in a troop, which rules a mech out, from merely having a
    // pilot, which does not.
    pair(30, 5, VexarWithPilotVO::MAIN_TROOP, 1);
    pair(31, 6, VexarWithPilotVO::HELP_TROOP, 2);
    pair(32, 8);
    ShowAllMSParam request;
    request.mode = Mode::Absorb;
    request.player = player;
    request.absorbVexar = player->getVexarByDBID(1);
    // Mech 7 stands for a material picked earlier in the same absorb request, so it must not be
    // offered a second time.
    request.vecVexar = std::make_shared<std::vector<std::shared_ptr<vexar::VexarVO>>>(
        std::vector<std::shared_ptr<vexar::VexarVO>>{player->getVexarByDBID(7)});

    // Each excluded mech fails for one reason of its own, so a failing row points at the rule that
    // changed. The check is for membership and says nothing about the order of the candidates.
    const struct {
        std::uint32_t dbid;
        bool listed;
        const char* why;
    } cases[] = {
        {1, false, "the absorbing mech"},          {2, true, "an experience mech"},
        {3, false, "a silver mech"},               {4, true, "a mech of another quality"},
        {5, false, "a main-troop member"},         {6, false, "a help-troop member"},
        {7, false, "a material already chosen"},   {8, true, "a mech with a pilot in no troop"},
    };
    const auto candidates = AllMSForAbsorbWnd::absorbCandidates(request);
    for (const auto& c : cases) {
        const bool listed = std::any_of(candidates.begin(), candidates.end(),
                                        [&](const auto& mech) { return mech->dbID == c.dbid; });
        EXPECT_EQ(listed, c.listed) << c.why;
    }
}

TEST_F(MechPickerTest, TheOtherModesListTheirWholeListInItsOrder) {
    own({{1, 101}, {2, 104}, {3, 108}});
    // The pairs are made in the opposite order to their mechs: pair 30 holds mech 3 and pair 31
    // holds mech 1. The training list must thus begin with mech 3, while the lists built from
    // mechs begin with mech 1.
    const auto trained = pair(30, 3);
    pair(31, 1);
    ShowAllMSParam request;
    request.player = player;
    // These two modes leave nothing out, so the mechs 104 and 108 stay listed here, and a mech
    // without a pilot gets an entry with a null pair.
    for (const Mode mode : {Mode::OnBattle, Mode::Drive}) {
        request.mode = mode;
        const auto entries = AllMSForAbsorbWnd::entriesOf(request);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].mech->dbID, 1u);
        EXPECT_EQ(entries[0].pair->dbID, 31u) << "each mech with the pair that holds it";
        EXPECT_EQ(entries[1].pair, nullptr);
        EXPECT_EQ(entries[2].mech->dbID, 3u);
    }
    request.mode = Mode::Training;
    const auto pairs = AllMSForAbsorbWnd::entriesOf(request);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].pair, trained) << "the pairs in the pair list's order";
    EXPECT_EQ(pairs[0].mech->dbID, 3u);
}

TEST_F(MechPickerTest, PagesCountFourMechsAndAnEmptyListShowsOnePage) {
    const struct {
        std::size_t mechs;
        const char* page;
    } cases[] = {{0, "1/1"}, {4, "1/1"}, {5, "1/2"}, {9, "1/3"}};
    // The page count is the number of mechs divided by four and rounded up, with a minimum of one:
    // 5 gives 2, 9 gives 3 and 0 still gives 1. The picker stays on its first page throughout, so
    // with 9 mechs the four cards are visible and with none they are all hidden.
    for (const auto& c : cases) {
        player->vexarVec.clear();
        for (std::size_t i = 1; i <= c.mechs; ++i) {
            auto mech = std::make_shared<vexar::VexarVO>();
            mech->dbID = static_cast<std::uint32_t>(i);
            mech->name = "Mech " + std::to_string(i);
            mech->series = 1;
            mech->kind = 1;
            mech->quality = 2;
            player->vexarVec.push_back(mech);
        }
        open(Mode::Drive);
        EXPECT_EQ(pageText(), c.page) << c.mechs << " mechs";
        for (std::size_t k = 1; k <= 4; ++k) {
            EXPECT_EQ(card(k).visible(), k <= c.mechs) << c.mechs << " mechs, card " << k;
        }
    }
}

TEST_F(MechPickerTest, ThePageSurvivesReopeningInAnotherModeAndIsClampedToTheShorterList) {
    ownNine();
    open(Mode::Drive);
    // Two swipes lead from page index 0 to 2. The return button then hides the picker but leaves
    // that index in place, which is what the next opening relies on.
    swipeToNext();
    swipeToNext();
    ASSERT_EQ(pageText(), "3/3");
    tap(*testsupport::childAt(picker(), "btnreturn"));
    EXPECT_FALSE(pickerShows());

    open(Mode::OnBattle);
    EXPECT_EQ(pageText(), "3/3");
    tap(*testsupport::childAt(picker(), "btnreturn"));
    pair(30, 1);
    pair(31, 2);
    // Training lists pairs and not mechs, so nine mechs count for nothing here. The remembered
    // index 2 lies beyond the one page that two pairs need and is brought back to the first.
    open(Mode::Training);
    EXPECT_EQ(pageText(), "1/1") << "two pairs make one page";
}

TEST_F(MechPickerTest, TheChangeButtonReadsAsTheModeAndThePositionSay) {
    own({{1, 101}, {2, 102}, {3, 104}});
    pair(30, 1, VexarWithPilotVO::MAIN_TROOP, 1);
    const auto training = pair(31, 2);
    // A nonzero endTime is what makes this pair count as being in training; the other pair keeps
    // its default.
    training->endTime = 99999;
    // Slots count from 0 while a pair's pos counts from 1, so slot 0 is where pair 30 stands with
    // pos 1, and slot 4 is the free fifth position. In the training rows the card number follows
    // the pair list: card 1 is pair 30 and card 2 is pair 31.
    const struct {
        Mode mode;
        std::int32_t slot;
        std::size_t card;
        bool visible;
        std::string caption;
        bool enabled;
        const char* why;
    } cases[] = {
        {Mode::OnBattle, 0, 1, true, GlobalString::BTNNAME_NUONBATTLE, true, "this mech stands at the position"},
        {Mode::OnBattle, 0, 2, true, GlobalString::BTNNAME_CHANGE, true, "another pair stands there"},
        {Mode::OnBattle, 0, 3, false, GlobalString::BTNNAME_CHANGE, true, "series 0"},
        {Mode::OnBattle, 4, 2, true, GlobalString::BTNNAME_ONBATTLE, true, "an empty position"},
        {Mode::Drive, 0, 1, true, GlobalString::BTNNAME_DRIVE, true, "drive"},
        {Mode::Drive, 0, 3, false, GlobalString::BTNNAME_DRIVE, true, "series 0 has none in drive mode"},
        {Mode::Training, 0, 1, true, GlobalString::BTNNAME_TRAINING, true, "a pair not training"},
        {Mode::Training, 0, 2, true, GlobalString::BTNNAME_ONTRAINING, false, "a pair in training"},
    };
    for (const auto& c : cases) {
        open(c.mode, c.slot);
        const auto& button = *card(c.card).btnChange();
        EXPECT_EQ(button.visible(), c.visible) << c.why;
        // The caption and the enabled state are compared for visible buttons only, so those
        // columns have no effect in the rows of a hidden button.
        if (c.visible) {
            EXPECT_EQ(caption(button), c.caption) << c.why;
            EXPECT_EQ(button.enabled(), c.enabled) << c.why;
        }
        tap(*testsupport::childAt(picker(), "btnreturn"));
    }
}

TEST_F(MechPickerTest, ASeriesZeroMechHasAChangeButtonOnlyInAbsorbModeAndOnlyOnBattleEnablesThePilot) {
    own({{1, 104}, {2, 101}});
    ShowAllMSParam request;
    // No absorbing mech is set in this request, so nothing is left out on that account and both
    // mechs appear, in the order they are owned.
    request.mode = Mode::Absorb;
    open(request);
    EXPECT_TRUE(card(1).btnChange()->visible());
    EXPECT_EQ(caption(*card(1).btnChange()), GlobalString::BTNNAME_ABSORB);
    EXPECT_FALSE(card(2).btnPilot()->enabled());
    EXPECT_EQ(testsupport::childAs<platform::TextField>(card(2).btnPilot()->upSkin(), "txt")->text(), "No Pilot yet");
    tap(*testsupport::childAt(picker(), "btnreturn"));

    open(Mode::OnBattle);
    EXPECT_TRUE(card(2).btnPilot()->enabled());
    EXPECT_EQ(testsupport::childAs<platform::TextField>(card(2).btnPilot()->upSkin(), "txt")->text(), "[Equip. Pilot]");
    EXPECT_FALSE(card(1).btnPilot()->enabled()) << "series 0";
}

TEST_F(MechPickerTest, OnBattleChoicesSendTheTroopRequestsAfterTheirChecks) {
    own({{1, 101}, {2, 102}, {3, 105}, {4, 106}, {5, 107}});
    pair(30, 1, VexarWithPilotVO::MAIN_TROOP, 1);
    pair(31, 2, VexarWithPilotVO::MAIN_TROOP, 2);
    pair(32, 3, VexarWithPilotVO::HELP_TROOP, 1);
    pair(33, 4);
    // High enough for the troop level table to allow every count below.
    player->level = 30;
    // Two numberings meet in this table. The main troop's request sends the slot as it is, so slot
    // 5 gives idx 5, while the help troop's request sends the position from 1, so slot 3 gives pos
    // 4. An id of 0 asks for the position to be emptied. Card counts through the whole list, and
    // troopid 3 selects the help troop.
    const struct {
        std::int32_t troopid;
        std::int32_t slot;
        std::size_t card;
        std::vector<std::string> raised;
        bool staysOpen;
        const char* why;
    } cases[] = {
        {0, 5, 5, {"SHOW_ALERT " + GlobalString::NEED_PILOT}, true, "a mech without a pilot"},
        {0, 5, 4, {"4241 idx 5 target 33"}, false, "a free pair to an empty main position"},
        {0, 0, 1, {"4241 idx 0 target 0"}, false, "the pair at the position is taken out"},
        {0, 5, 3, {"SHOW_ALERT " + GlobalString::VEXAR_IN_TROOP2}, false, "a help-troop member for the main troop"},
        {3, 3, 1, {"SHOW_ALERT " + GlobalString::VEXAR_IN_TROOP1}, false, "a main-troop member for the help troop"},
        {3, 3, 4, {"4476 pos 4 dbid 33"}, false, "a free pair to the help troop"},
        {3, 0, 3, {"4476 pos 1 dbid 0"}, false, "the help pair at the position is taken out"},
    };
    // The rows share one model and depend on the requests leaving it unchanged: the third row asks
    // for mech 1 to be taken out, and the fifth still finds it in the main troop. Two main-troop
    // pairs are owned so that this removal is not of the last one.
    for (const auto& c : cases) {
        open(Mode::OnBattle, c.slot, c.troopid);
        // The card number is split into page and place: card 5 gives (5 - 1) / 4 = page 1 and (5 -
        // 1) % 4 + 1 = card 1. The next row wants card 4, so the picker has to be turned back to
        // page 0.
        turnTo(static_cast<std::int32_t>((c.card - 1) / 4));
        tap(*card((c.card - 1) % 4 + 1).btnChange());
        EXPECT_EQ(raised, c.raised) << c.why;
        EXPECT_EQ(pickerShows(), c.staysOpen) << c.why;
        if (pickerShows()) {
            tap(*testsupport::childAt(picker(), "btnreturn"));
        }
    }
}

TEST_F(MechPickerTest, TheLastMechOfTheMainTroopCannotBeTakenOut) {
    own({{1, 101}});
    pair(30, 1, VexarWithPilotVO::MAIN_TROOP, 3);
    // Slot 2 is the position with pos 3, so the button of this mech asks to take it out. It is the
    // sole member of the main troop, and the alert appears in place of a 4241 request.
    open(Mode::OnBattle, 2);
    tap(*card(1).btnChange());
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_ALERT " + GlobalString::SET_TROOP_INFO}));
    EXPECT_FALSE(pickerShows()) << "the picker closed before the check";
}

TEST_F(MechPickerTest, DriveAbsorbAndTrainingChoicesCloseThePickerAndPassTheChoiceOn) {
    own({{1, 101}, {2, 102}});
    ShowAllMSParam drive;
    drive.mode = Mode::Drive;
    drive.pilot = 77;
    open(drive);
    tap(*card(2).btnChange());
    EXPECT_EQ(raised, (std::vector<std::string>{"4124 ms 2 pilot 77"}));
    EXPECT_FALSE(pickerShows());

    ShowAllMSParam absorb;
    absorb.mode = Mode::Absorb;
    absorb.absorbVexar = player->getVexarByDBID(1);
    open(absorb);
    // Mech 1 is the absorbing one and is left out of the list, so the first card shows mech 2 and
    // its id is the one passed on.
    tap(*card(1).btnChange());
    EXPECT_EQ(raised, (std::vector<std::string>{"ABSORB_UPDATE 2"}));
    EXPECT_FALSE(pickerShows());

    const auto chosen = pair(30, 1);
    // The slots receive separate objects, because the test compares them one by one. The pair
    // starts in slot 4 and is chosen for slot 1, so the choice must both fill the new slot and
    // empty the old one.
    for (auto& slot : selfModel->vecTraining) {
        slot = std::make_shared<vexar::TrainingVO>();
    }
    selfModel->vecTraining[4]->vexarWithPilot = chosen;
    open(Mode::Training, 1);
    tap(*card(1).btnChange());
    EXPECT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE", "UPDATE_TRAINING"}));
    EXPECT_EQ(selfModel->vecTraining[1]->vexarWithPilot, chosen);
    EXPECT_EQ(selfModel->vecTraining[4]->vexarWithPilot, nullptr) << "the pair leaves the slot it held";
    EXPECT_FALSE(pickerShows());
}

TEST_F(MechPickerTest, ViewButtonsOpenThePreviewWithTheModesAction) {
    own({{1, 101}, {2, 102}});
    const auto trained = pair(30, 2);
    // The end time puts the pair in training, so its preview comes without a middle action even
    // though the picker is in training mode.
    trained->endTime = 5000;
    const struct {
        Mode mode;
        std::size_t card;
        Action middle;
        const char* why;
    } cases[] = {
        {Mode::OnBattle, 1, Action::OnBattle, "an empty position"},
        {Mode::Drive, 2, Action::Drive, "drive"},
        {Mode::Absorb, 1, Action::Absorb, "absorb"},
        {Mode::Training, 1, Action::None, "a pair in training has no button"},
    };
    for (const auto& c : cases) {
        ShowAllMSParam request;
        request.mode = c.mode;
        request.slot = 3;
        request.pilot = 88;
        open(request);
        // The opening helper empties only the event lines, so the previews of the earlier rows are
        // dropped here to make the count of one hold.
        previews.clear();
        tap(*card(c.card).btnView());
        ASSERT_EQ(previews.size(), 1u) << c.why;
        EXPECT_EQ(previews[0].middle, c.middle) << c.why;
        EXPECT_EQ(previews[0].btnmiddle, vexar::ViewMSParam::captionOf(c.middle)) << c.why;
        EXPECT_NE(previews[0].shownMech(), nullptr) << c.why;
        EXPECT_TRUE(pickerShows()) << "the preview opens over the picker";
        if (c.mode == Mode::Drive) {
            EXPECT_EQ(previews[0].ms, 2u);
            EXPECT_EQ(previews[0].pilot, 88u);
        }
        if (c.mode == Mode::OnBattle) {
            EXPECT_EQ(previews[0].idx, 3);
        }
        tap(*testsupport::childAt(picker(), "btnreturn"));
    }
}

TEST_F(MechPickerTest, TheCardsCarryTheirRecordsAcrossAReSort) {
    own({{1, 101}, {2, 102}});
    ShowAllMSParam request;
    request.mode = Mode::OnBattle;
    open(request);
    // The model's order changes without an event, so the picker is not refilled and card 1 goes on
    // showing mech 1. Finding the mech again by its index in the list would now give mech 2.
    std::swap(player->vexarVec[0], player->vexarVec[1]);
    tap(*card(1).btnPilot());
    ASSERT_EQ(pilotRequests.size(), 1u);
    EXPECT_EQ(pilotRequests[0].ms, 1u) << "the mech the card shows, not the one now first";
    EXPECT_EQ(pilotRequests[0].mode, vexar::ShowAllPilotParam::Mode::Change) << "the roster seats a pilot in it";
    EXPECT_EQ(pilotRequests[0].btn, GlobalString::BTNNAME_CHANGE);
    EXPECT_EQ(raised, (std::vector<std::string>{"LOADGROUP pilotgroup SHOW_ALLPILOT"}));
}

TEST_F(MechPickerTest, ModelEventsCloseOrRefillThePicker) {
    own({{1, 101}});
    open(Mode::OnBattle);
    client.container()->dispatcher().dispatch(EnumEventType::REMOVE_ALLPILOT);
    EXPECT_TRUE(pickerShows()) << "the on-battle mode stays for pilot changes";
    // The pair goes into the model first and the event follows, since the picker reads the pair
    // when it refills. The card then shows the new pilot's name while the picker stays open.
    pair(30, 1);
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_PILOT_LIST);
    EXPECT_EQ(testsupport::childAs<platform::TextField>(card(1).btnPilot()->upSkin(), "txt")->text(), "Pilot 30");

    // Both events close the picker in on-battle mode, so it is opened again for each of them.
    for (const auto* key : {&EnumEventType::UPDATE_FORMATION, &EnumEventType::UPDATE_TRAINING}) {
        open(Mode::OnBattle);
        client.container()->dispatcher().dispatch(*key);
        EXPECT_FALSE(pickerShows()) << key->name();
    }
    open(Mode::Drive);
    client.container()->dispatcher().dispatch(EnumEventType::REMOVE_ALLPILOT);
    EXPECT_FALSE(pickerShows());
    open(Mode::Absorb);
    client.container()->dispatcher().dispatch(EnumEventType::ABSORB_UPDATE, player->getVexarByDBID(1));
    EXPECT_FALSE(pickerShows());
}

TEST_F(MechPickerTest, TheHangarRequestLeavesThePickerAlone) {
    own({{1, 101}});
    open(Mode::Drive);
    tap(*testsupport::childAt(picker(), "btnreturn"));
    const auto kept = picker();
    // The same SHOW_ALLMS event serves the hangar when its mode is ALLMS_PANE. The hidden picker
    // must neither be replaced nor take over this request's data, which is why its mode is still
    // checked to be Drive afterwards.
    client.container()->dispatcher().dispatch(EnumEventType::SHOW_ALLMS,
                                              ShowAllMSParam{GlobalString::BTNNAME_SET, ShowAllMSParam::ALLMS_PANE});
    client.runFrame();
    EXPECT_TRUE(vexar::cachedWindow<vexar::HangarWnd>());
    EXPECT_EQ(picker(), kept);
    EXPECT_FALSE(pickerShows());
    EXPECT_EQ(picker()->data().mode, Mode::Drive);
}

TEST_F(MechPickerTest, ClosingGoesToTheCityAndMovesTheTutorialBeforeTheFormationStep) {
    player->freshtask = 10;
    open(Mode::Drive);
    // This button leaves for the city, whereas btnreturn in the other tests just hides the picker.
    // The order matters: the guide moves on before the city is requested, and the second
    // NEXT_GUIDE follows that request.
    tap(*testsupport::childAt(picker(), "btnclose"));
    EXPECT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE", "LOADGROUP citygroup SHOW_CITY", "NEXT_GUIDE"}))
        << "the city's guide shows the step it has reached";
}

// Adds the preview window to the picker's fixture. The preview is opened directly by its event, so
// these tests need no picker on the stage, and they share the recorded events and model helpers of
// the base.
class MechPreviewTest : public MechPickerTest {
protected:
    // The dispatch is recorded by the fixture's own listener, so both the event lines and the
    // previews are emptied once the window shows. The confirmations are left as they are and have
    // to be cleared by tests that count them after more than one preview.
    void preview(vexar::ViewMSParam request) {
        client.container()->dispatcher().dispatch(EnumEventType::SHOW_VIEWMS, request);
        client.runFrame();
        ASSERT_TRUE(previewShows());
        raised.clear();
        previews.clear();
    }
    std::shared_ptr<vexar::ViewMSWnd> popup() const { return vexar::cachedWindow<vexar::ViewMSWnd>(); }
    bool previewShows() const { return popup() && popup()->stage() && popup()->visible(); }
    std::shared_ptr<platform::DisplayObject> part(const std::string& name) const {
        return testsupport::childAt(popup(), vexar::BaseWnd::getResName("spr_ms_dlg") + "." + name);
    }
    std::string text(const std::string& name) const {
        // A part that is missing or is no text field casts to null and gives a text such as "(no
        // txtname)", which shows in the failure message which part was not found.
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(name));
        return field ? field->text() : "(no " + name + ")";
    }
    // The captions of the buttons that show, left, middle, right.
    std::vector<std::string> buttons() {
        std::vector<std::string> shown;
        for (const char* name : {"btnleft", "btnmiddle", "btnright"}) {
            const auto button = std::dynamic_pointer_cast<platform::Button>(part(name));
            // Hidden and missing buttons are skipped, so the result has no gaps: with the middle
            // button hidden, the left and right captions stand next to each other.
            if (button && button->visible()) {
                shown.push_back(caption(*button));
            }
        }
        return shown;
    }
    void press(const char* name) { tap(*part(name)); }
    std::shared_ptr<vexar::VexarVO> configured(std::int32_t id) {
        own({{1, id}});
        return player->getVexarByDBID(1);
    }
};

TEST_F(MechPreviewTest, TheButtonsFollowTheRequestAndTheMechsSeries) {
    own({{1, 101}, {2, 104}, {3, 108}});
    // The third mech is asked for with the same Sell and Set actions as the first, yet its right
    // button reads as the silver sale. The caption thus depends on the mech as well as on the
    // request.
    const struct {
        std::uint32_t mech;
        Action middle, left, right;
        std::vector<std::string> shown;
        const char* why;
    } cases[] = {
        {1, Action::None, Action::Sell, Action::Set, {GlobalString::BTNNAME_SELL, GlobalString::BTNNAME_SET}, "the hangar's"},
        {3, Action::None, Action::Sell, Action::Set, {GlobalString::BTNNAME_SELL, GlobalString::BTNNAME_SELLSILVER},
         "outside the series the right button sells the silver mechs"},
        {1, Action::Drive, Action::None, Action::None, {GlobalString::BTNNAME_DRIVE}, "one middle button"},
        {2, Action::Ok, Action::None, Action::None, {}, "series 0 hides the middle button"},
        {2, Action::Absorb, Action::None, Action::None, {GlobalString::BTNNAME_ABSORB}, "but not to absorb"},
        {1, Action::None, Action::None, Action::None, {}, "only the close button"},
    };
    for (const auto& c : cases) {
        vexar::ViewMSParam request;
        request.target = player->getVexarByDBID(c.mech);
        request.setMiddle(c.middle);
        request.setSides(c.left, c.right);
        preview(request);
        EXPECT_EQ(buttons(), c.shown) << c.why;
        press("btnclose");
        EXPECT_FALSE(previewShows()) << c.why;
    }
}

TEST_F(MechPreviewTest, TheStatsReadAsTheStatModelGivesThem) {
    const auto mech = configured(102);
    mech->level = 40;
    vexar::ViewMSParam request;
    request.target = mech;
    preview(request);
    EXPECT_EQ(text("txtname"), "Falcon");
    EXPECT_EQ(text("txtlevel"), "40");
    EXPECT_EQ(text("txtmeleeatt"), "0") << "a ranged mech";
    // The expected numbers come from the same stat methods with the same player and are rounded to
    // the nearest whole number, so this checks the display and the rounding but not the stat
    // formulas.
    EXPECT_EQ(text("txtrangeatt"), std::to_string(static_cast<int>(std::lround(mech->getAttack(player.get())))));
    EXPECT_EQ(text("txthp"), std::to_string(static_cast<int>(std::lround(mech->getHp(player.get())))));
    EXPECT_EQ(text("txthit"), vexar::ViewMSWnd::ratingText(*mech, mech->getHit(player.get())));
    EXPECT_NE(text("skilltext").find("Skill Name: "), std::string::npos);

    // The rating is cut to a whole number and not rounded, so 25.7 reads 25, and the percentage
    // has one decimal. The percentage depends on the level too: a rating of 12 is worth 13.0% at
    // level 20 but 9.0% at level 40.
    const struct {
        std::int32_t level;
        double rating;
        const char* shown;
    } ratings[] = {{40, 12, "12(+9.0%)"}, {20, 12, "12(+13.0%)"}, {30, 0, "0(+0.0%)"}, {60, 25.7, "25(+12.8%)"}};
    for (const auto& r : ratings) {
        vexar::VexarVO rated;
        rated.level = r.level;
        EXPECT_EQ(vexar::ViewMSWnd::ratingText(rated, r.rating), r.shown) << r.level << " " << r.rating;
    }
}

TEST_F(MechPreviewTest, AMechWithoutASkillTellsWhatItIsFor) {
    own({{1, 104}, {2, 108}});
    // The text shows 533 where the mech's own accumulated experience is 55, so the figure is more
    // than this field alone.
    player->getVexarByDBID(1)->allLevelExp = 55;
    vexar::ViewMSParam request;
    request.target = player->getVexarByDBID(1);
    preview(request);
    EXPECT_EQ(text("skilltext"), "Include Vexar EXP 533, can be absorbed.");
    EXPECT_FALSE(part("skillicon")->visible());
    EXPECT_EQ(text("txtmeleeatt"), std::to_string(static_cast<int>(std::lround(request.target->getAttack(player.get())))));
    press("btnclose");
    request.target = player->getVexarByDBID(2);
    preview(request);
    EXPECT_EQ(text("skilltext"), "Sell Price: 5000");
}

TEST_F(MechPreviewTest, EachButtonRunsTheActionItNamesAfterHidingThePreview) {
    own({{1, 101}, {2, 102}});
    // Level 5 lies above the limit of three for the right-hand Change button, which the last row
    // of the table needs in order to reach the picker. The limit itself is tested separately
    // below.
    player->level = 5;
    pair(30, 1, VexarWithPilotVO::MAIN_TROOP, 4);
    // An empty confirmed column means that the confirmations are not checked; otherwise it holds
    // the type of the event stored with the alert. In the Change row mech 1 already stands in the
    // main troop at pos 4, and asking for idx 6 moves its pair, 30, instead of raising an alert.
    const struct {
        const char* button;
        Action action;
        std::int32_t troopid;
        std::uint32_t mech;
        std::vector<std::string> raised;
        const char* confirmed;
    } cases[] = {
        {"btnmiddle", Action::Drive, 0, 2, {"4124 ms 2 pilot 7"}, ""},
        {"btnmiddle", Action::Absorb, 0, 2, {"ABSORB_UPDATE 2"}, ""},
        {"btnmiddle", Action::OnBattle, 0, 2, {"SHOW_ALERT " + GlobalString::NEED_PILOT}, ""},
        {"btnmiddle", Action::Change, 0, 1, {"4241 idx 6 target 30"}, ""},
        {"btnmiddle", Action::OnBattle, 3, 1, {"SHOW_ALERT " + GlobalString::VEXAR_IN_TROOP1}, ""},
        {"btnmiddle", Action::Get, 0, 2, {"LOADGROUP egggroup SHOW_EGG"}, ""},
        {"btnmiddle", Action::GuildExchange, 0, 2,
         {"SHOW_ALERT Sure to exchange for [<font color=\"#0099ff\">Falcon</font>]?"}, "4495"},
        {"btnmiddle", Action::Ok, 0, 2, {}, ""},
        {"btnleft", Action::View, 0, 1, {"LOADGROUP gnakugroup SHOW_RURUD", "SHOW_RURUD"}, ""},
        {"btnleft", Action::Sell, 0, 1,
         {"SHOW_ALERT Are you sure to sell [<font color=\"#0099ff\">Iron Guard</font>]? You'll receive 1000 Sliver"}, "4168"},
        {"btnright", Action::Set, 0, 1, {"SHOW_RURUD"}, ""},
        {"btnright", Action::SellSilver, 0, 1, {"4514"}, ""},
        {"btnright", Action::Change, 0, 1, {"LOADGROUP gnakugroup SHOW_ALLMS"}, ""},
    };
    for (const auto& c : cases) {
        vexar::ViewMSParam request;
        request.target = player->getVexarByDBID(c.mech);
        request.idx = 6;
        request.troopid = c.troopid;
        // Driving sends the id in ms, while the shown mech comes from target, so the request sets
        // both to the same mech.
        request.ms = c.mech;
        request.pilot = 7;
        // The button names are C strings, so one side is made a std::string to compare the text
        // and not the addresses.
        if (std::string(c.button) == "btnmiddle") {
            request.setMiddle(c.action);
        } else {
            // The side that is not under test keeps its usual action, View on the left or Set on
            // the right.
            request.setSides(c.button == std::string("btnleft") ? c.action : Action::View,
                             c.button == std::string("btnright") ? c.action : Action::Set);
        }
        preview(request);
        confirmations.clear();
        press(c.button);
        EXPECT_FALSE(previewShows()) << c.button << " " << static_cast<int>(c.action);
        EXPECT_EQ(raised, c.raised) << c.button << " " << static_cast<int>(c.action);
        if (*c.confirmed) {
            ASSERT_EQ(confirmations.size(), 1u);
            EXPECT_EQ(confirmations[0].type(), c.confirmed);
        }
    }
}

TEST_F(MechPreviewTest, SellingConfirmsWithTheMechsIdAndExchangeWithItsConfiguration) {
    // The dbid 9 and the configuration id 102 differ on purpose of the check: selling names the
    // owned mech, exchanging names the kind of mech, and a mix-up of the two ids would show in the
    // numbers.
    own({{9, 102}});
    vexar::ViewMSParam request;
    request.target = player->getVexarByDBID(9);
    request.setSides(Action::Sell, Action::Set);
    preview(request);
    press("btnleft");
    ASSERT_EQ(confirmations.size(), 1u);
    EXPECT_EQ(*confirmations[0].as(EnumProto::U2CHANEL_NMID_SellOrganism), 9u);

    // The request is used again with its sides cleared, so the second preview offers the exchange
    // alone.
    request.setSides(Action::None, Action::None);
    request.setMiddle(Action::GuildExchange);
    preview(request);
    confirmations.clear();
    press("btnmiddle");
    ASSERT_EQ(confirmations.size(), 1u);
    const auto& exchange = *confirmations[0].as(EnumProto::U2CHANEL_NMID_ExChangeItem);
    EXPECT_EQ(exchange.id, 102);
    EXPECT_EQ(exchange.num, 1);
}

TEST_F(MechPreviewTest, TheChangeButtonNeedsLevelThreeAndTheTrainingButtonFillsTheSlot) {
    own({{1, 101}});
    const auto slot = pair(30, 1, VexarWithPilotVO::MAIN_TROOP, 4);
    player->level = 2;
    vexar::ViewMSParam request;
    // Here the request gives a pair and no target, so the mech to show has to come from the pair.
    request.pair = slot;
    request.setSides(Action::View, Action::Change);
    preview(request);
    press("btnright");
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_ALERT Commander reaches Lv3 to activate"}));

    for (auto& training : selfModel->vecTraining) {
        training = std::make_shared<vexar::TrainingVO>();
    }
    vexar::ViewMSParam train;
    train.pair = slot;
    train.idx = 2;
    train.setMiddle(Action::Training);
    preview(train);
    press("btnmiddle");
    // Choosing for training from the preview raises UPDATE_TRAINING alone, whereas the same choice
    // on a picker card raises NEXT_GUIDE before it.
    EXPECT_EQ(raised, (std::vector<std::string>{"UPDATE_TRAINING"}));
    EXPECT_EQ(selfModel->vecTraining[2]->vexarWithPilot, slot);
}

} // namespace
} // namespace mechtest
