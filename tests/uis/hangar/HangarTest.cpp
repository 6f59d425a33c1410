// The hangar in the whole client over the sample tables and layouts: opened as the city's mech
// button opens it, its all-mechs tab paging through the player's mechs, the cards' contents, the
// events the cards and the hangar's own buttons raise, and the refreshes that follow the models.
#include "support/client/MechClient.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "protocol/vexar.pb.h"
#include "support/ChildPath.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/RurudParam.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/ShowAllPilotParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/hangar/HangarWnd.h"
#include "uis/hangar/MSItem.h"
#include "uis/hangar/TabAllMS.h"
#include "uis/hangar/TabBook.h"
#include "uis/hangar/TabFragment.h"
#include "uis/mechpicker/ViewMSWnd.h"
#include "uis/rurud/RurudWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace mechtest {
namespace {

using vexar::EnumEventType;
using vexar::GlobalString;
using vexar::HangarWnd;
using vexar::TabAllMS;

// Keeps a running log of the events the tests care about, beside the payloads of those that open a
// preview, a mech's details or the pilot list. Tests fill the player first, open the hangar, act
// by taps and swipes, then compare the log.
class HangarTest : public MechClient {
protected:
    // The listeners come before the start-up chain, so they hear each event before its command,
    // which gives a loader request back to its pool.
    void SetUp() override {
        // Has to be set before the base SetUp runs, since that is what starts the client and calls
        // it.
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        MechClient::SetUp();
    }

    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::SHOW_VIEWMS.name(), [this](const platform::Event& event) {
            previewed.push_back(event.dataAs<vexar::ViewMSParam>()->target);
            raised.push_back("SHOW_VIEWMS");
        });
        events.addEventListener(EnumEventType::SHOW_RURUD.name(), [this](const platform::Event& event) {
            // The parameter is copied out, so the entry still holds its values after the dispatch
            // is over.
            detailed.push_back(*event.dataAs<vexar::RurudParam>());
            raised.push_back("SHOW_RURUD");
        });
        for (const auto* key : {&EnumEventType::SHOW_WAIT, &EnumEventType::REMOVE_WAIT}) {
            // The key pointer is captured by value; a reference to the loop variable would dangle
            // once the loop moves on.
            events.addEventListener(key->name(), [this, key](const platform::Event&) { raised.push_back(key->name()); });
        }
        events.addEventListener(EnumEventType::ERROR_CODE.name(), [this](const platform::Event& event) {
            raised.push_back("ERROR_CODE " + std::to_string(*event.as(EnumEventType::ERROR_CODE)));
        });
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            raised.push_back("SHOW_ALERT " + (*event.as(EnumEventType::SHOW_ALERT))->message);
        });
        events.addEventListener(EnumEventType::NEXT_GUIDE.name(),
                                [this](const platform::Event&) { raised.push_back("NEXT_GUIDE"); });
        events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            // Everything needed is copied into strings and values here, because the pooled request
            // may be emptied and lent again after its command.
            const auto& request = *event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>();
            raised.push_back("LOADGROUP " + request->groupName + " " + request->evtAfterLoading.type());
            // The wish to show the pilots travels inside the loader request and is picked out
            // here, so a test can check it without waiting for the pilot layouts to load.
            if (request->evtAfterLoading.type() == EnumEventType::SHOW_ALLPILOT.name()) {
                pilotRequests.push_back(*request->evtAfterLoading.as(EnumEventType::SHOW_ALLPILOT));
            }
        });
    }

    // Owned mechs of the sample table as the server lists them, then put in this order.
    void own(std::initializer_list<std::pair<std::int32_t, std::int32_t>> dbidAndId) {
        protocol::Channel2U_AllOrganism page;
        for (const auto& [dbid, id] : dbidAndId) {
            fill(*page.add_vorganisms(), {.dbid = dbid, .id = id});
        }
        // Marks this page of the list as the last one, so no further page is to be expected.
        page.set_bfinished(1);
        receive(4108, page);
        // Gathered in a list of its own, so the player's list stays whole until the last mech has
        // been looked up in it.
        vexar::PlayerVO::List<vexar::VexarVO> ordered;
        for (const auto& [dbid, id] : dbidAndId) {
            ordered.push_back(player->getVexarByDBID(static_cast<std::uint32_t>(dbid)));
        }
        player->vexarVec = ordered;
    }
    // At four cards a page nine mechs give 4 + 4 + 1, hence three pages with a single card on the
    // last. The ninth repeats id 101 under its own dbid, so it is a second mech of the first kind.
    void ownNine() {
        own({{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 105}, {6, 106}, {7, 107}, {8, 108}, {9, 101}});
    }

    // As the city's mech button: the mech layouts loaded, then the hangar.
    void openHangar(const char* pane = vexar::ShowAllMSParam::NOT_CHANGE_PANE) {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        // The hangar's own event is deferred inside the request and goes out after the layouts
        // have loaded, which is why the opening has to be waited for.
        request->init("gnakugroup", platform::DeferredEvent::of(EnumEventType::SHOW_ALLMS,
                                                                vexar::ShowAllMSParam{GlobalString::BTNNAME_SET, pane}));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([this] { return hangar() && hangar()->stage(); }));
        // The opening itself logs events, at least its own LOADGROUP. Clearing them here lets a
        // test compare the log with just what its own taps raised.
        raised.clear();
    }
    // Null until the window has been opened, as the wait in openHangar allows for.
    std::shared_ptr<HangarWnd> hangar() const { return vexar::cachedWindow<HangarWnd>(); }
    std::shared_ptr<TabAllMS> tab() const { return testsupport::firstOfType<TabAllMS>(hangar()); }
    // Cards are counted from 1, like the numbered names in the layout, so k is 1 to 4; 0 would
    // wrap round to a huge index.
    vexar::MSItem& card(std::size_t k) { return tab()->currentCards()->card(k - 1); }
    // Looks the part up in the cards now shown at every call, so it stays right after a page turn.
    // A missing part or one of another type gives null.
    template <typename T> std::shared_ptr<T> cardPart(const std::string& name) {
        return std::dynamic_pointer_cast<T>(testsupport::childAt(tab()->currentCards(), "spr_ms_grid." + name));
    }
    std::string text(const std::string& name) {
        const auto field = cardPart<platform::TextField>(name);
        // A missing field yields a readable text such as "(no txtname1)", so the comparison fails
        // with the name instead of a null pointer being used.
        return field ? field->text() : "(no " + name + ")";
    }
    // The caption of the card's pilot button as it shows unpressed.
    std::shared_ptr<platform::TextField> pilotCaption(std::size_t k) {
        return testsupport::childAs<platform::TextField>(card(k).btnPilot()->upSkin(), "txt");
    }
    std::string pageText() {
        return std::dynamic_pointer_cast<platform::TextField>(testsupport::childAt(tab(), "spr_all_ms.txtpage"))->text();
    }
    // The two arrow marks: whether the previous and the next one show.
    std::pair<bool, bool> arrows() {
        // Both marks bear the name img_prev_min, so their order among the tab's children tells
        // them apart: the first found is the previous one, the second the next. With fewer than
        // two, at() throws and the test fails.
        std::vector<bool> shown;
        for (const auto& child : tab()->children()) {
            if (child->name() == "img_prev_min") {
                shown.push_back(child->visible());
            }
        }
        return {shown.at(0), shown.at(1)};
    }
    void tap(const platform::DisplayObject& object) { client.tap(object); }
    // The preview a card opened is closed again, so that the next tap reaches the hangar.
    void closePreview() {
        // The preview must be on the stage and showing before its close button is tapped. Closing
        // hides it, and the cached window is used again for the next preview.
        const auto preview = vexar::cachedWindow<vexar::ViewMSWnd>();
        ASSERT_TRUE(preview && preview->stage() && preview->visible());
        tap(*testsupport::childAt(preview, vexar::BaseWnd::getResName("spr_ms_dlg") + ".btnclose"));
        EXPECT_FALSE(preview->visible());
    }
    // Moving the finger leftwards, as from 600 to 300, asks for the next page; rightwards for the
    // one before.
    void swipe(double fromX, double toX) { client.swipe(fromX, toX); }

    // Holds the events in the order they came. The lists after it hold payloads and are not
    // cleared by openHangar, so their counts run over the whole test.
    std::vector<std::string> raised;
    std::vector<std::shared_ptr<vexar::VexarVO>> previewed;
    std::vector<vexar::RurudParam> detailed;
    std::vector<vexar::ShowAllPilotParam> pilotRequests;
};

TEST_F(HangarTest, WithoutMechsThereIsOnePageOfEmptyPlacesAndNoArrow) {
    openHangar(vexar::ShowAllMSParam::ALLMS_PANE);

    // An empty list still counts as one page, so the text never reads 1/0 here.
    EXPECT_EQ(pageText(), "1/1");
    for (std::size_t k = 1; k <= 4; ++k) {
        EXPECT_FALSE(card(k).visible()) << k;
    }
    EXPECT_EQ(arrows(), std::make_pair(false, false));
}

TEST_F(HangarTest, NineMechsMakeThreePagesAndSwipesStopAtTheEnds) {
    ownNine();
    openHangar();
    EXPECT_EQ(pageText(), "1/3");
    EXPECT_EQ(arrows(), std::make_pair(false, true));

    swipe(600, 300);
    EXPECT_EQ(pageText(), "2/3");
    EXPECT_EQ(arrows(), std::make_pair(true, true));
    swipe(600, 300);
    EXPECT_EQ(pageText(), "3/3");
    // The last page holds just the ninth mech; the places after it are hidden, not left showing
    // mechs of the page before.
    EXPECT_TRUE(card(1).visible());
    EXPECT_FALSE(card(2).visible());
    EXPECT_EQ(arrows(), std::make_pair(true, false));
    swipe(600, 300);
    EXPECT_EQ(pageText(), "3/3") << "no page after the last";
    // A rightward move would turn back to page 2 if it counted, so the unchanged page shows that 5
    // units are too short.
    swipe(300, 305);
    EXPECT_EQ(pageText(), "3/3") << "a short move is no swipe";

    // The list shrinks from nine to four while the third page is open, and four fit on one page.
    // The list is changed directly, so the event has to be dispatched for the tab to take notice.
    player->vexarVec.resize(4);
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_VEXAR_LIST);
    EXPECT_EQ(pageText(), "1/1") << "a shorter list pulls the page back";
    swipe(300, 600);
    // With one page left there is nothing before it either, so a full swipe back changes nothing.
    EXPECT_EQ(pageText(), "1/1");
}

TEST_F(HangarTest, ACardShowsTheValueLineLevelAndButtonsOfItsKind) {
    // Three kinds side by side: a fighting mech, an experience mech and one that is there to be
    // sold. Their values are set before the opening, so the cards are first drawn with them.
    own({{1, 101}, {2, 104}, {3, 108}});
    player->getVexarByDBID(1)->level = 12;
    player->getVexarByDBID(1)->plusLv = 2;
    player->getVexarByDBID(2)->allLevelExp = 55;
    player->getVexarByDBID(3)->level = 5;
    openHangar();

    EXPECT_EQ(text("txtname1"), "Iron Guard");
    EXPECT_EQ(text("txtlevel1"), "Lv.12(+2)");
    // The expected number comes from the same getZhanli, so this checks which value the line shows
    // and not how battle power is worked out.
    EXPECT_EQ(text("txtms1"), "Battle Power: " + std::to_string(player->getVexarByDBID(1)->getZhanli(player.get())));
    EXPECT_EQ(text("txtPrefer1"), "A sturdy front row");
    EXPECT_TRUE(card(1).btnChange()->visible());
    EXPECT_TRUE(card(1).btnPilot()->enabled());
    EXPECT_EQ(pilotCaption(1)->text(), "[Equip. Pilot]");

    // 60% of 55 is 33, added to 500.
    EXPECT_EQ(text("txtms2"), "EXP: 533") << "an experience mech: its base 500 and 60% of 55";
    EXPECT_FALSE(card(2).btnChange()->visible()) << "series 0 has no set button";
    EXPECT_FALSE(card(2).btnPilot()->enabled());
    EXPECT_EQ(pilotCaption(2)->text(), "No Pilot yet");
    EXPECT_EQ(cardPart<platform::MovieClip>("type2")->currentFrame(), 3);

    EXPECT_EQ(text("txtms3"), "Sell Price: 5000");
    EXPECT_EQ(text("txtlevel3"), "Lv.5") << "no advance, no bracket";
    // This mech stands in no pair with a pilot, so there is no troop to mark.
    EXPECT_FALSE(cardPart<platform::MovieClip>("troop3")->visible());
}

TEST_F(HangarTest, AMechInTheHelpTroopShowsTheMarkAndItsPilotInTheRanksColour) {
    own({{1, 101}});
    auto pilot = std::make_shared<vexar::PilotVO>();
    pilot->name = "Kestrel";
    pilot->pilotRank = 3;
    player->pilotVec.push_back(pilot);
    // The pair ties mech and pilot together both by ids and by pointers, so the card can find it
    // by either. It must be in the player's list before the hangar draws its cards.
    auto pair = std::make_shared<vexar::VexarWithPilotVO>();
    pair->dbID = 50;
    pair->pilotDBID = 77;
    pair->vexarDBID = 1;
    pair->pilot = pilot;
    pair->vexar = player->getVexarByDBID(1);
    pair->troopID = vexar::VexarWithPilotVO::HELP_TROOP;
    pair->pos = 2;
    player->vexarWithPilotVec.push_back(pair);
    openHangar();

    const auto troop = cardPart<platform::MovieClip>("troop1");
    EXPECT_TRUE(troop->visible());
    EXPECT_EQ(troop->currentFrame(), 2);
    const auto caption = pilotCaption(1);
    EXPECT_EQ(caption->text(), "Kestrel");
    // Ranks count from 1 and the colours from 0, so rank 3 takes the entry at index 2.
    EXPECT_EQ(caption->colour(), vexar::GlobalVar::g_arrColor[2]);
}

TEST_F(HangarTest, TheCardsCarryTheirMechsAcrossAReSort) {
    own({{1, 101}, {2, 103}});
    openHangar();
    // Kept before the swap, so it goes on meaning the mech with dbid 1, which card 1 was drawn
    // with.
    const auto first = player->vexarVec[0];
    // No update event follows, so the cards are not redrawn and the list and the screen now
    // disagree. A button that looked up its mech by position would pick the wrong one.
    std::swap(player->vexarVec[0], player->vexarVec[1]);

    tap(*card(1).btnView());
    closePreview();
    tap(*card(1).btnChange());
    // The detail window lies over the hangar after the second button, so it is left by its return
    // button before the card can be tapped again.
    tap(*testsupport::childAt(vexar::cachedWindow<vexar::RurudWnd>(), "btnreturn"));
    tap(*card(1).btnPilot());

    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0], first) << "the mech the card shows, not the one now first in the list";
    ASSERT_EQ(detailed.size(), 1u);
    EXPECT_EQ(detailed[0].vexar, first);
    EXPECT_EQ(detailed[0].tab, "-1");
    ASSERT_EQ(pilotRequests.size(), 1u);
    EXPECT_EQ(pilotRequests[0].ms, first->dbID);
    EXPECT_EQ(pilotRequests[0].btn, GlobalString::BTNNAME_CHANGE);
    EXPECT_EQ(pilotRequests[0].mode, vexar::ShowAllPilotParam::Mode::Change) << "the mode, never the caption, chooses";
    // The log also fixes the tutorial's part: the preview and the detail button are each followed
    // by NEXT_GUIDE, while the pilot button raises its loader request alone.
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_VIEWMS", "NEXT_GUIDE", "SHOW_RURUD", "NEXT_GUIDE",
                                                "LOADGROUP pilotgroup SHOW_ALLPILOT"}));
}

TEST_F(HangarTest, ClosingGoesToTheCityAndMovesTheTutorialOnlyBeforeTheFormationStep) {
    const struct {
        std::int32_t step;
        std::vector<std::string> raised;
    // The city then starts the tutorial's overlay, which shows its step again (the last NEXT_GUIDE);
    // each case starts without one, so that no step's dimming takes the tap.
    } cases[] = {{10, {"NEXT_GUIDE", "LOADGROUP citygroup SHOW_CITY", "NEXT_GUIDE"}},
                 {11, {"LOADGROUP citygroup SHOW_CITY", "NEXT_GUIDE"}}};
    for (const auto& c : cases) {
        // The city reached in the case before has put up the tutorial's overlay, so it is taken
        // down before the hangar is opened again.
        client.container()->dispatcher().dispatch(EnumEventType::REMOVE_GUIDE);
        // Set before the opening, so the tap on the close button meets the step of this case: 10
        // moves the tutorial on before the city loads, 11 does not.
        player->freshtask = c.step;
        openHangar();
        tap(*testsupport::childAt(hangar(), "btnclose"));
        EXPECT_EQ(raised, c.raised) << "step " << c.step;
    }
}

TEST_F(HangarTest, ReturningHidesTheHangarForReuseOnItsLastPage) {
    ownNine();
    openHangar();
    swipe(600, 300);
    // Holding the window here lets the later lines tell the same object coming back from a new one
    // that merely looks alike.
    const auto shown = hangar();
    tap(*testsupport::childAt(hangar(), "btnreturn"));
    EXPECT_FALSE(shown->visible());
    EXPECT_EQ(hangar(), shown) << "still cached";

    // Opened without naming a pane, so nothing asks the hangar to change what it last showed.
    openHangar();
    EXPECT_EQ(hangar(), shown);
    EXPECT_EQ(pageText(), "2/3") << "the page survives a reopening";
}


// Adds the fragment tab to the hangar fixture: stacks are put straight into the bag, and the
// assemble requests are read from what the client sent to the server.
class FragmentTabTest : public HangarTest {
protected:
    // Adds one stack to the bag and returns that same object, so a test can change its count later
    // and the tab sees the new number.
    std::shared_ptr<vexar::ItemVO> fragment(std::int32_t id, std::int32_t count) {
        auto stack = std::make_shared<vexar::ItemVO>();
        stack->id = id;
        stack->type = vexar::PackModel::TYPE_CRISP;
        stack->count = count;
        stack->name = "General " + std::to_string(id);
        stack->tips = "Good for any mech";
        stack->quality = 2;
        pack()->addItem(stack);
        return stack;
    }
    std::shared_ptr<vexar::PackModel> pack() { return client.container()->find<vexar::PackModel>(); }
    std::shared_ptr<vexar::TabFragment> fragments() const { return testsupport::firstOfType<vexar::TabFragment>(hangar()); }
    vexar::FragmentItem& fragmentCard(std::size_t k) { return fragments()->currentCards()->card(k - 1); }
    std::string fragmentText(const std::string& name) {
        // The grid's name goes through getResName, so the path fits the name the layout uses for
        // the running edition.
        const auto field = testsupport::childAs<platform::TextField>(
            fragments()->currentCards(), vexar::BaseWnd::getResName("spr_fragment_grid") + "." + name);
        return field ? field->text() : "(no " + name + ")";
    }
    std::vector<testsupport::PeerFrame> composeRequests() {
        std::vector<testsupport::PeerFrame> found;
        for (auto& frame : sent()) {
            // Picks the assemble requests out of everything else the client has sent, start-up
            // messages included.
            if (frame.id == 4459) {
                found.push_back(frame);
            }
        }
        return found;
    }
};

TEST_F(FragmentTabTest, WithoutFragmentsThereIsOnePageOfEmptyPlaces) {
    openHangar(HangarWnd::FRAGMENT_PANE);
    ASSERT_TRUE(fragments());
    EXPECT_EQ(fragments()->pageCount(), 1);
    for (std::size_t k = 1; k <= 4; ++k) {
        EXPECT_FALSE(fragmentCard(k).visible()) << k;
    }
}

TEST_F(FragmentTabTest, AGeneralFragmentHasNoAssembleButtonAndAMechFragmentNamesItsNeed) {
    // The two ids decide the kind of card. Both stacks are named "General" plus their id, yet the
    // second card reads "Iron Guard Fragment", so a mech fragment takes its name and need from
    // elsewhere than the stack.
    fragment(6193, 4);
    fragment(6101, 12);
    openHangar(HangarWnd::FRAGMENT_PANE);

    EXPECT_EQ(fragmentText("txtname1"), "General 6193");
    EXPECT_EQ(fragmentText("txtinfo1"), "Good for any mech");
    EXPECT_EQ(fragmentText("txtcount1"), "Owned: 4");
    EXPECT_FALSE(fragmentCard(1).btnChange()->visible());
    EXPECT_EQ(fragmentText("txtname2"), "Iron Guard Fragment");
    EXPECT_EQ(fragmentText("txtinfo2"), "Can assemble with 30 parts");
    EXPECT_EQ(fragmentText("txtcount2"), "Owned: 12");
    EXPECT_TRUE(fragmentCard(2).btnChange()->visible());
}

TEST_F(FragmentTabTest, EnoughFragmentsSendTheRequestAndTooFewOnlyAnAlert) {
    // One short of the 30 that this mech needs, to test the border from below.
    const auto stack = fragment(6101, 29);
    openHangar(HangarWnd::FRAGMENT_PANE);
    tap(*fragmentCard(1).btnChange());
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_ALERT Parts Not Enough, can't assemble"}));
    EXPECT_TRUE(composeRequests().empty());

    raised.clear();
    // Exactly enough now. No bag event is sent, so the same card must read the count at the moment
    // of the tap and not the one it was drawn with.
    stack->count = 30;
    tap(*fragmentCard(1).btnChange());
    // The waiting mark goes up with the request; the answer, tested next, takes it down.
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_WAIT"}));
    const auto requests = composeRequests();
    ASSERT_EQ(requests.size(), 1u);
    protocol::U2Channel_CrispToVexar request;
    // Decoded from the bytes that were sent, so the check covers the message as the server would
    // read it.
    ASSERT_TRUE(request.ParseFromArray(requests[0].payload.data(), static_cast<int>(requests[0].payload.size())));
    EXPECT_EQ(request.ncrispid(), 6101);
}

TEST_F(FragmentTabTest, TheAnswerNamesTheComposedMechOrShowsTheErrorAndChangesNothing) {
    // The start-up may have logged events. The hangar is never opened in this test, so the answer
    // must be handled without its window.
    raised.clear();
    protocol::Channel2U_CrispToVexar refused;
    refused.set_nret(10);
    refused.set_ncrispid(6101);
    refused.set_nvexarid(101);
    receive(4460, refused);
    // The waiting mark goes first, so a refusal does not leave it standing, and then the error
    // code leads to its alert.
    EXPECT_EQ(raised, (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE 10", "SHOW_ALERT Not enough items."}));
    EXPECT_TRUE(player->vexarVec.empty());

    raised.clear();
    // A copy with just the result changed: 0 means success, and the ids stay those of the refused
    // answer.
    protocol::Channel2U_CrispToVexar done = refused;
    done.set_nret(0);
    receive(4460, done);
    EXPECT_EQ(raised, (std::vector<std::string>{"REMOVE_WAIT", "SHOW_ALERT Assemble successfully, congrats to obtain [Iron Guard]"}));
    EXPECT_TRUE(player->vexarVec.empty()) << "the new mech comes by its own push";
}

TEST_F(FragmentTabTest, ABagChangeRedrawsTheTabFromTheBag) {
    // Four stacks fill the first page, and the fifth, added below, opens a second page on its own.
    for (std::int32_t id : {6193, 6194, 6195, 6101}) {
        fragment(id, 1);
    }
    const auto last = fragment(6102, 60);
    openHangar(HangarWnd::FRAGMENT_PANE);
    swipe(600, 300);
    // This count starts at 0, so 1 is the second page.
    ASSERT_EQ(fragments()->currentPage(), 1);
    EXPECT_EQ(fragmentText("txtname1"), "Falcon Fragment");

    // An empty stack leaves the bag, so four remain and fit on one page. The tab stands on a page
    // that no longer exists and has to fall back to the first.
    last->count = 0;
    pack()->updateItem(last);
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_PACK);
    EXPECT_EQ(fragments()->pageCount(), 1);
    EXPECT_EQ(fragments()->currentPage(), 0);
}


// Reaches into the book tab, which shows the mechs one series at a time. Cells count from 1 here
// too.
class BookTabTest : public HangarTest {
protected:
    std::shared_ptr<vexar::TabBook> book() const { return testsupport::firstOfType<vexar::TabBook>(hangar()); }
    vexar::BookItem& cell(std::size_t k) { return book()->currentCards()->card(k - 1); }
    std::shared_ptr<platform::TextField> cellName(std::size_t k) {
        return testsupport::childAs<platform::TextField>(book()->currentCards(),
                                                         "spr_book_item.txtname" + std::to_string(k));
    }
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) { return testsupport::childAt(book(), path); }
};

TEST_F(BookTabTest, OwnedMechsShowInFullSeenOnesHalfAndUnmetOnesAsQuestionMarks) {
    // Mech 105 is in both lists and 101 only among the seen, so the test also shows that owning
    // outweighs having seen. Both lists are set before the opening, in time for the first drawing.
    selfModel->arrOwnedMS = {105};
    selfModel->arrSeeMS = {101, 105};
    openHangar("2");
    ASSERT_TRUE(book());

    EXPECT_EQ(cellName(1)->text(), "Sentry") << "series 1, higher quality first";
    EXPECT_DOUBLE_EQ(cellName(1)->alpha(), 1);
    EXPECT_EQ(cellName(2)->text(), "Iron Guard");
    EXPECT_DOUBLE_EQ(cellName(2)->alpha(), vexar::BookItem::SEEN_ALPHA);
    // Series 1 fills two cells. An unmet mech would still show its question marks, so a hidden
    // cell means that there is no mech at all.
    EXPECT_FALSE(cell(3).visible());
    tap(*cell(1).button());
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0]->id, 105u);
    closePreview();

    // The preview had to be closed before this tap, as it would otherwise take it.
    tap(*std::dynamic_pointer_cast<platform::Button>(part("btnnext")));
    EXPECT_EQ(cellName(1)->text(), "????") << "series 2: never met";
    tap(*cell(1).button());
    // The count is still that of the owned mech's preview above.
    EXPECT_EQ(previewed.size(), 1u) << "an unmet mech does not react";
}

TEST_F(BookTabTest, TheSeriesButtonsStopAtTheFirstAndTheLastSeries) {
    openHangar("2");
    const auto prev = std::dynamic_pointer_cast<platform::Button>(part("btnprev"));
    const auto next = std::dynamic_pointer_cast<platform::Button>(part("btnnext"));
    const auto label = std::dynamic_pointer_cast<platform::TextField>(part("spr_book.txtseries"));
    EXPECT_FALSE(prev->visible());
    EXPECT_EQ(label->text(), "Series 1");
    // Three taps lead from series 1 to 4. The next button then hides, so there is no way to tap
    // past the end.
    for (int series = 2; series <= 4; ++series) {
        tap(*next);
    }
    EXPECT_EQ(book()->currentSeries(), 4);
    EXPECT_EQ(label->text(), "Series 4");
    EXPECT_FALSE(next->visible());
    EXPECT_TRUE(prev->visible());
    // Pages count from 0 within a series, so the last series is shown from its start.
    EXPECT_EQ(book()->currentPage(), 0);
}

} // namespace
} // namespace mechtest
