// The pilot list in the whole client over the sample tables and layouts: opened as the city and
// the mech screens open it, its pages and cards in study and change mode, the clicks of its
// controls and what the mediator makes of them, and the refills that follow the models.
#include "commands/service/cs/pilot/PilotClient.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "protocol/pilot.pb.h"
#include "services/ids/VexarComposeIds.h"
#include "support/ChildPath.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ComposeVexarParam.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/ShowAllPilotParam.h"
#include "uis/common/ShowPilotStrengthenParam.h"
#include "uis/common/ViewPilotParam.h"
#include "uis/pilot/AllPilotWnd.h"
#include "uis/pilotstrong/PilotStrengthenWnd.h"
#include "views/WindowOpener.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace pilottest {
namespace {

using vexar::AllPilotWnd;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::GlobalString;
using vexar::ShowAllPilotParam;
using Events = std::vector<std::string>;

// The constructor checks are compile-time facts put through EXPECT, so a constructor that grows
// too permissive fails here with its reason instead of breaking the build. The last two checks
// pass no caption at all: it is derived from the mode alone.
TEST(ShowAllPilotParam, TheModeAndTheMechAreRequiredAndTheCaptionFollowsTheMode) {
    EXPECT_FALSE(std::is_default_constructible_v<ShowAllPilotParam>) << "a forgotten mode must not read as study";
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((std::is_constructible_v<ShowAllPilotParam, std::string, std::uint32_t>)) << "a caption is no mode";
    EXPECT_FALSE((std::is_constructible_v<ShowAllPilotParam, ShowAllPilotParam::Mode>)) << "nor is a mode without the mech";
    EXPECT_EQ(ShowAllPilotParam(ShowAllPilotParam::Mode::Change, 7).btn, GlobalString::BTNNAME_CHANGE);
    EXPECT_EQ(ShowAllPilotParam(ShowAllPilotParam::Mode::Study, 0).btn, GlobalString::BTNNAME_002);
}

// Fixture that records what the list raises, beside what it shows. The listeners copy each payload
// out of its event, so a test can inspect it after the dispatch is over.
class AllPilotWndTest : public PilotClient {
protected:
    void SetUp() override {
        // The hook has to be set before the base SetUp runs, while the player is touched only
        // after it. Level 12 lies above the ten that recruiting asks for, so only the test that
        // lowers it meets the level alert.
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        PilotClient::SetUp();
        player->level = 12;
    }

    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::SHOW_VIEWPILOT.name(), [this](const platform::Event& event) {
            viewed.push_back(*event.as(EnumEventType::SHOW_VIEWPILOT));
        });
        events.addEventListener(EnumEventType::SHOW_PILOTSTRENGTHEN.name(), [this](const platform::Event& event) {
            strengthened.push_back(*event.as(EnumEventType::SHOW_PILOTSTRENGTHEN));
        });
        events.addEventListener(EnumProto::U2CHANEL_NMID_ComposeVexar.name(), [this](const platform::Event& event) {
            composed.push_back(*event.as(EnumProto::U2CHANEL_NMID_ComposeVexar));
        });
        events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            // A load request wraps the event to raise once its group is loaded. Recording both
            // gives entries such as "citygroup SHOW_CITY", which name the destination without
            // waiting for that screen.
            const auto& request = *event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>();
            loads.push_back(request->groupName + " " + request->evtAfterLoading.type());
            // The mech picker's parameters travel inside the wrapped event, so they are unpacked
            // here; for a request that leads elsewhere the pointer is null and nothing is
            // recorded.
            if (const auto* picker = request->evtAfterLoading.as(EnumEventType::SHOW_ALLMS)) {
                pickers.push_back(*picker);
            }
        });
    }

    // Pilots of the sample table in this order (the list shows it as it stands).
    void own(std::initializer_list<std::pair<std::int32_t, std::int32_t>> dbidAndId) {
        // The pilots arrive as a received message, in a single part already marked finished. An
        // empty argument still sends that part and leaves the player with no pilots.
        protocol::Channel2U_AllPilot part;
        vexar::PlayerVO::List<vexar::PilotVO> ordered;
        for (const auto& [dbid, id] : dbidAndId) {
            fill(*part.add_vpilots(), {.dbid = dbid, .id = id});
        }
        part.set_bfinished(1);
        receive(4107, part);
        for (const auto& [dbid, id] : dbidAndId) {
            ordered.push_back(player->getPilotByDBID(dbid));
        }
        // Looking the pilots up again by dbid and replacing the vector fixes their order to that
        // of the argument: own({{1, 1205}, {2, 1001}}) puts dbid 1 on card 1 and dbid 2 on card 2,
        // whatever order the receiving code chose.
        player->pilotVec = ordered;
    }

    // As the city's pilot entry (study mode) or a mech screen (change mode): the pilot layout
    // loaded, then the list.
    void openList(ShowAllPilotParam request = {ShowAllPilotParam::Mode::Study, 0}) {
        auto load = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        load->init("pilotgroup", platform::DeferredEvent::of(EnumEventType::SHOW_ALLPILOT, request));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, load);
        // Loading takes frames, so the client runs until the list is both on the stage and
        // visible. The null check comes first because the window may not exist yet.
        ASSERT_TRUE(client.runUntil([this] { return list() && list()->stage() && list()->visible(); }));
        // Drops the events and loads that the opening itself caused, so the exact comparisons in
        // the tests see only what their own taps raise.
        events();
        loads.clear();
    }
    void openChangeList(std::uint32_t mech) {
        openList({ShowAllPilotParam::Mode::Change, mech});
    }

    // Looked up afresh on each call, and null as long as no list has been created.
    std::shared_ptr<AllPilotWnd> list() const { return vexar::cachedWindow<AllPilotWnd>(); }
    // Places count from 1 on the page now shown: with five pilots, card(1) is the first pilot at
    // the start and the fifth after a swipe to the second page.
    vexar::PilotItem& card(std::size_t place) { return list()->currentCards()->card(place - 1); }
    std::string pageText() const {
        // A missing text field yields a readable string, so the comparison fails with a message
        // instead of dereferencing null.
        const auto text = testsupport::childAs<platform::TextField>(list(), "spr_all_pilot.txtpage");
        return text ? text->text() : "no page text";
    }

    void tap(const platform::DisplayObject& object) { client.tap(object); }
    void swipe(double fromX, double toX) { client.swipe(fromX, toX); }
    static std::string caption(const platform::Button& button) {
        // The caption is a text field inside the button's up skin. When the skin is no container
        // or has no such field the result is empty, which no expected caption equals.
        const auto face = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(button.upSkin());
        const auto text = face ? std::dynamic_pointer_cast<platform::TextField>(face->getChildByName("txtname")) : nullptr;
        return text ? text->text() : "";
    }

    // These fill in the order the events are raised. Only loads is emptied by openList; the others
    // gather over the whole test, so their sizes count from its start.
    std::vector<vexar::ViewPilotParam> viewed;
    std::vector<vexar::ShowPilotStrengthenParam> strengthened;
    std::vector<vexar::ComposeVexarParam> composed;
    std::vector<vexar::ShowAllMSParam> pickers;
    std::vector<std::string> loads;
};

// Five pilots make two pages of four places, with one pilot and three free places on the second.
// In each place the card and the recruit button show by turns: where one is visible the other is
// not.
TEST_F(AllPilotWndTest, PagesHoldFourPilotsAndTheLastOffersRecruitingInItsFreePlaces) {
    own({{1, 1205}, {2, 1001}, {3, 1310}, {4, 1314}, {5, 1408}});
    openList();

    EXPECT_EQ(pageText(), "1/2");
    for (std::size_t place = 1; place <= 4; ++place) {
        EXPECT_TRUE(card(place).visible()) << place;
        EXPECT_FALSE(card(place).btnRecruit()->visible()) << place;
    }
    swipe(700, 200);
    // The page index counts from 0 while the page text counts from 1, so index 1 goes with "2/2".
    EXPECT_EQ(list()->currentPage(), 1);
    EXPECT_EQ(pageText(), "2/2");
    EXPECT_TRUE(card(1).visible());
    for (std::size_t place = 2; place <= 4; ++place) {
        EXPECT_FALSE(card(place).visible()) << place;
        EXPECT_TRUE(card(place).btnRecruit()->visible()) << place;
    }
    swipe(700, 200);
    EXPECT_EQ(list()->currentPage(), 1) << "no page after the last";
}

// An empty list still has one page, so the text reads "1/1" and never "0/1", and all four places
// are free.
TEST_F(AllPilotWndTest, WithoutPilotsOnePageOffersFourRecruitButtons) {
    own({});
    openList();

    EXPECT_EQ(pageText(), "1/1");
    for (std::size_t place = 1; place <= 4; ++place) {
        EXPECT_TRUE(card(place).btnRecruit()->visible()) << place;
    }
}

TEST_F(AllPilotWndTest, StudyModeCardsViewWashAndPickAMech) {
    own({{1, 1205}, {2, 1001}});
    // Only pilot 1 gets a mech, which leaves card 2 to show the caption of a pilot without one.
    pair(101, 1, 1);
    openList();

    EXPECT_EQ(caption(*card(1).btnWash()), "Study");
    EXPECT_TRUE(card(2).btnMS()->enabled());
    EXPECT_EQ(card(2).mechCaption(), "[Equip. Vexar]");

    tap(*card(2).btnWash());
    ASSERT_EQ(strengthened.size(), 1u);
    EXPECT_EQ(strengthened[0].idx, "0");
    EXPECT_EQ(strengthened[0].data, player->getPilotByDBID(2));
    // The strengthening window lies over the list and has to go before the next tap can reach a
    // card.
    tap(*testsupport::childAt(vexar::cachedWindow<vexar::PilotStrengthenWnd>(), "btnreturn"));

    tap(*card(2).btnMS());
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0].mode, vexar::ShowAllMSParam::Mode::Drive);
    EXPECT_EQ(pickers[0].btn, "Drive");
    EXPECT_EQ(pickers[0].pilot, 2);
    // Clears whatever the picker request opened, for the same reason: the view button must be
    // uncovered.
    client.closeWindowsAbove(list());
    tap(*card(1).btnView());
    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_EQ(viewed[0].pilot, player->getPilotByDBID(1));
    EXPECT_EQ(viewed[0].left, "Dismiss");
    EXPECT_EQ(viewed[0].leftAction, vexar::ViewPilotParam::Action::Fire);
    EXPECT_EQ(viewed[0].right, "Study");
    EXPECT_EQ(viewed[0].rightAction, vexar::ViewPilotParam::Action::Study);
    // The picker appears only as LOADGROUP, since its own event is wrapped in the request.
    // NEXT_GUIDE goes ahead of the strengthening window and of the picker's load, but not ahead of
    // the pilot view.
    EXPECT_EQ(events(), (Events{"NEXT_GUIDE", "SHOW_PILOTSTRENGTHEN", "NEXT_GUIDE", "LOADGROUP", "SHOW_VIEWPILOT"}));
}

TEST_F(AllPilotWndTest, ChangeModeOffersEveryPilotButTheMechsOwnForTheMech) {
    own({{1, 1205}, {2, 1001}, {3, 1310}});
    // Mech 7 gets pilot 1 and mech 8 gets pilot 3, while pilot 2 stays free. Opened for mech 7,
    // the list thus holds one case each: the mech's own pilot, an idle one and one driving another
    // mech.
    pair(101, 7, 1);
    pair(102, 8, 3);
    player->getVexarByDBID(8)->name = "Vanguard";
    player->getVexarByDBID(8)->quality = 3;
    openChangeList(7);

    EXPECT_FALSE(card(1).btnWash()->visible()) << "the mech's own pilot offers no change";
    EXPECT_TRUE(card(2).btnWash()->visible());
    EXPECT_EQ(caption(*card(2).btnWash()), "Change");
    for (std::size_t place = 1; place <= 3; ++place) {
        EXPECT_FALSE(card(place).btnMS()->enabled()) << place;
    }
    // The mech button still tells where the pilot is, though it is disabled: "Idle" takes the
    // place of the study mode's invitation to equip, and a paired pilot shows the mech's name.
    EXPECT_EQ(card(2).mechCaption(), "Idle");
    EXPECT_EQ(card(3).mechCaption(), "Vanguard");

    tap(*card(2).btnWash());
    ASSERT_EQ(composed.size(), 1u);
    // The request joins two sources: the mech the list was opened for and the pilot of the tapped
    // card.
    EXPECT_EQ(composed[0].ms, 7u);
    EXPECT_EQ(composed[0].pilot, 2);
    tap(*card(3).btnMS());
    EXPECT_TRUE(pickers.empty()) << "the mech button is disabled in change mode";
    tap(*card(1).btnView());
    ASSERT_EQ(viewed.size(), 1u);
    // In change mode the pilot view gets its change action in the middle place, with the mech's
    // dbid beside it. This holds even for card 1, whose own change button is hidden.
    EXPECT_EQ(viewed[0].middle, "Change");
    EXPECT_EQ(viewed[0].middleAction, vexar::ViewPilotParam::Action::Compose);
    EXPECT_EQ(viewed[0].ms, 7);
}

// The window is cached between openings, so mech 7 from the first opening would linger unless the
// second one overwrites it. The captions and the mech button must follow the new mode too.
TEST_F(AllPilotWndTest, ReopenedFromTheCityTheListIsInStudyModeAgain) {
    own({{1, 1205}});
    openChangeList(7);
    openList();

    EXPECT_EQ(list()->msDBID, 0u);
    EXPECT_EQ(caption(*card(1).btnWash()), "Study");
    EXPECT_TRUE(card(1).btnMS()->enabled());
}

TEST_F(AllPilotWndTest, TheRecruitButtonOpensTheSchoolFromLevelTen) {
    own({{1, 1205}});
    openList();

    // The level changes while the list is already open, which shows that it is read at the tap.
    // Level 9 brings the alert and level 10 passes, so the limit itself is enough.
    player->level = 9;
    tap(*card(2).btnRecruit());
    EXPECT_EQ(alerts().back(), "Commander reaches Lv10 to activate");
    player->level = 10;
    tap(*card(2).btnRecruit());
    EXPECT_EQ(events(), (Events{"SHOW_ALERT", "SHOW_SCHOOL"}));
}

TEST_F(AllPilotWndTest, TheListFollowsThePilotListAndAChangeModeListClosesAfterAChange) {
    own({{1, 1205}, {2, 1001}, {3, 1310}, {4, 1314}, {5, 1408}});
    openList();
    swipe(700, 200);
    ASSERT_EQ(pageText(), "2/2");

    // The vector changes silently; the list refills only when the event is raised. Four pilots fit
    // one page, so the second page being shown no longer exists.
    player->pilotVec.pop_back();
    raise(EnumEventType::UPDATE_PILOT_LIST);
    EXPECT_EQ(pageText(), "1/1") << "the page is pulled back when the list shrinks";

    raise(EnumEventType::REMOVE_ALLPILOT);
    EXPECT_TRUE(list()->visible()) << "a study-mode list stays";
    // The same event is raised twice, with only the mode changed in between, so the different
    // outcome can come from the mode alone.
    openChangeList(7);
    raise(EnumEventType::REMOVE_ALLPILOT);
    // Being off the stage or being hidden both count as closed.
    EXPECT_FALSE(list()->stage() && list()->visible()) << "a change-mode list closes";
}

TEST_F(AllPilotWndTest, CloseGoesBackToTheCityAndReturnHidesTheList) {
    own({{1, 1205}});
    openList();

    tap(*testsupport::childAt(list(), "btnclose"));
    EXPECT_EQ(loads, (std::vector<std::string>{"citygroup SHOW_CITY"}));
    // Opening again clears the recorded loads and gives the return button a list that is shown, as
    // the close button has already asked for the city.
    openList();
    tap(*testsupport::childAt(list(), "btnreturn"));
    EXPECT_FALSE(list()->stage() && list()->visible());
}

} // namespace
} // namespace pilottest
