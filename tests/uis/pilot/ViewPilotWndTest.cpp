// The pilot preview in the whole client: what it shows of a pilot and its talents, its buttons
// and the actions they carry, the dismissal's refusals and confirmation texts, and the other
// actions, each closing the preview except the refusals of studying.
#include "commands/service/cs/pilot/PilotClient.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/PilotConfig.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "mediators/pilot/ViewPilotWndMediator.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TalentVO.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "protocol/pilot.pb.h"
#include "services/ids/PilotIds.h"
#include "services/ids/VexarComposeIds.h"
#include "support/ChildPath.h"
#include "uis/common/ComposeVexarParam.h"
#include "uis/common/ShowAllPilotParam.h"
#include "uis/common/ViewPilotParam.h"
#include "uis/pilot/AllPilotWnd.h"
#include "uis/pilot/ViewPilotWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace pilottest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::GlobalString;
using vexar::ViewPilotParam;
using vexar::ViewPilotWnd;
using Action = ViewPilotParam::Action;

// A test taps a button of the preview and then reads the vectors below, which the listeners fill
// with what was asked for. The client, the player and helpers such as raise and pair come from
// PilotClient.
class ViewPilotWndTest : public PilotClient {
protected:
    void SetUp() override {
        // The hook is assigned ahead of the base SetUp; set after the client has started, it would
        // come too late to register the recorders.
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        PilotClient::SetUp();
        // Above the level 10 that studying needs, so a test of that refusal has to lower it first.
        player->level = 12;
        // Pilot 1 has two talents and pilot 2 has none. The tests refer to both by these dbids.
        receiveRoster({{.dbid = 1, .id = 1205, .talents = {30110, 30201}}, {.dbid = 2, .id = 1001}}, 1);
        events();
        // What was recorded during set-up is dropped, so that a test can compare the whole vector
        // or expect it to be empty.
        loads.clear();
        shownAlerts.clear();
    }

    // Payloads are copied out of the event, which is lent to the listener by reference, so they
    // can still be read after the dispatch.
    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            shownAlerts.push_back(*event.as(EnumEventType::SHOW_ALERT));
        });
        events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            const auto& request = *event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>();
            // Gives, for example, "pilotgroup SHOW_PILOTSTRENGTHEN": the group, a space and the
            // type of the follow-up event.
            loads.push_back(request->groupName + " " + request->evtAfterLoading.type());
            // The pilot list's parameter travels inside the load request, so it is known at the
            // tap, before the group has loaded. For another follow-up the pointer is null and just
            // the string above is kept.
            if (const auto* list = request->evtAfterLoading.as(EnumEventType::SHOW_ALLPILOT)) {
                lists.push_back(*list);
            }
        });
        events.addEventListener(EnumProto::U2CHANEL_NMID_ComposeVexar.name(), [this](const platform::Event& event) {
            composed.push_back(*event.as(EnumProto::U2CHANEL_NMID_ComposeVexar));
        });
    }

    // A failed assertion here leaves this helper, not the test that called it, so the test's next
    // lines still run.
    void open(ViewPilotParam request) {
        raise(EnumEventType::SHOW_VIEWPILOT, std::move(request));
        ASSERT_TRUE(shownPreview());
        events();
    }
    // As the pilot list in study mode shows a pilot of its own.
    void openStudy(std::int32_t dbid) {
        // The empty middle caption with Action::None leaves the middle button hidden; Fire sits on
        // the left and Study on the right.
        open({.ms = 0, .pilot = player->getPilotByDBID(dbid), .middle = {}, .middleAction = Action::None,
              .left = GlobalString::BTNNAME_FIRE, .leftAction = Action::Fire, .right = GlobalString::BTNNAME_002,
              .rightAction = Action::Study});
    }
    std::shared_ptr<ViewPilotWnd> preview() const { return vexar::cachedWindow<ViewPilotWnd>(); }
    // A closed preview can stay in the window cache, so finding it there is not enough: it must
    // also be on the stage and visible.
    bool shownPreview() const { return preview() && preview()->stage() && preview()->visible(); }
    std::shared_ptr<platform::Button> button(const char* name) const {
        return testsupport::childAs<platform::Button>(preview(), std::string("spr_pilot_dlg_en.") + name);
    }
    // A field that is not found yields "missing" and its path, so a failed comparison names the
    // field instead of crashing on a null pointer.
    std::string text(const std::string& path) const {
        const auto field = testsupport::childAs<platform::TextField>(preview(), "spr_pilot_dlg_en." + path);
        return field ? field->text() : "missing " + path;
    }
    // The touch goes to the stage by position, at the middle of the object: bounds from x 100 with
    // width 40 are touched at x 120. The frame run afterwards lets the client work through what
    // the tap raised.
    void tap(const platform::DisplayObject& object) {
        const platform::Rect bounds = object.getBounds(nullptr);
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        auto& stage = client.engine().stage();
        stage.handleTouch(m_touch, platform::TouchPhase::Began, centre);
        // Both phases must carry the same touch id to belong to one tap, so the id moves on after
        // the second.
        stage.handleTouch(m_touch++, platform::TouchPhase::Ended, centre);
        client.runFrame();
    }

    std::vector<std::shared_ptr<vexar::MessageVO>> shownAlerts;
    std::vector<std::string> loads;
    // The parameters of the pilot list, taken from load requests rather than from the list's own
    // event.
    std::vector<vexar::ShowAllPilotParam> lists;
    std::vector<vexar::ComposeVexarParam> composed;

private:
    int m_touch = 1;
};

TEST_F(ViewPilotWndTest, ShowsThePilotItsTalentsAndTheLockedPlaces) {
    openStudy(1);

    EXPECT_EQ(text("txtname"), "Lina");
    const auto pilot = player->getPilotByDBID(1);
    EXPECT_EQ(text("txtfight"), std::to_string(pilot->getFight()));
    EXPECT_EQ(text("txtshoot"), std::to_string(pilot->getShot()));
    EXPECT_EQ(text("txtagile"), std::to_string(pilot->getAgile()));
    EXPECT_EQ(pilot->getFight(), 105) << "70 with the level-10 fight talent's 50 %";
    const auto& top = preview()->talentPlace(0);
    EXPECT_EQ(top.txtName->text(), "Assault");
    EXPECT_EQ(top.txtName->colour(), 0xFF9900u) << "level 10 in orange";
    EXPECT_EQ(preview()->talentPlace(1).txtName->colour(), 0xFFFFFFu) << "level 1 in white";
    EXPECT_EQ(top.txtLevel->text(), "");
    // Places count from 0, and a lock marks those beyond the pilot's own number. Lina has two
    // talents out of four, so places 2 and 3 are empty but unlocked.
    EXPECT_FALSE(preview()->talentPlace(2).lock->visible()) << "a place the pilot may still learn";
    EXPECT_FALSE(preview()->talentPlace(3).lock->visible()) << "Lina carries four talents";
    EXPECT_TRUE(button("btnleft")->visible());
    EXPECT_TRUE(button("btnright")->visible());
    EXPECT_FALSE(button("btnmiddle")->visible());

    // Opened over the first preview without closing it, so the checks below also prove that Lina's
    // talent names, unlocked places and outer buttons do not linger.
    open({.ms = 0, .pilot = player->getPilotByDBID(2), .middle = GlobalString::BTNNAME_OK});
    EXPECT_EQ(preview()->talentPlace(0).txtName->text(), "");
    EXPECT_FALSE(preview()->talentPlace(1).lock->visible());
    EXPECT_TRUE(preview()->talentPlace(2).lock->visible()) << "Allen carries two talents";
    EXPECT_FALSE(button("btnleft")->visible());
    EXPECT_TRUE(button("btnmiddle")->visible());
}

TEST_F(ViewPilotWndTest, TheConfirmationTextFollowsWashesTalentsAndRank) {
    const auto config = client.container()->find<vexar::PilotConfig>();
    const auto talents = client.container()->find<vexar::TalentConfig>();
    struct Case {
        std::int32_t id;
        std::int32_t wash;
        bool talented;
        const char* text;
    };
    // Strings are compared exactly, spacing and plurals included. Rank does not add its sentence
    // in each case: the washed SS pilot without talents gets none, the same pilot unwashed does,
    // and the washed S pilot with a talent gets all three sentences.
    const Case cases[] = {
        {1001, 0, false, "You sure to Dismiss [Allen]? You will receive {10} Knowledge points returned."},
        {1312, 3, false,
         "[Vera] already reset attributes. You sure to Dismiss [Vera]? You will receive {200} Knowledge points returned."},
        {1001, 0, true,
         "[Allen]'s Talents are upgraded. You can Copy the upgraded talent and transfer to other Pilot. You sure to "
         "Dismiss [Allen]? You will receive {10} Knowledge points returned."},
        {1312, 0, false, "[Vera] is Lv[SS] Quality Pilot. You sure to Dismiss [Vera]? You will receive {200} Knowledge points returned."},
        {1205, 2, true,
         "[Lina] already reset attributes. [Lina]'s Talents are upgraded. You can Copy the upgraded talents and transfer "
         "to other Pilot. [Lina] is  Lv[S] Quality Pilot. You sure to Dismiss [Lina]? You will receive {100} Knowledge "
         "points returned."},
    };
    for (const Case& c : cases) {
        vexar::PilotVO pilot(config->getPilotByID(c.id).get());
        // One washed attribute is enough to count as reset; the others keep what the constructor
        // gave them.
        pilot.washShot = c.wash;
        if (c.talented) {
            pilot.vecTalent.push_back(talents->getTalentByID(30101));
        }
        // The text is built by a static function from the pilot alone, so no preview has to be
        // open.
        EXPECT_EQ(vexar::ViewPilotWndMediator::fireConfirmation(pilot), c.text) << c.id;
    }
}

TEST_F(ViewPilotWndTest, DismissingAsksAndItsOkSendsTheRequest) {
    openStudy(2);
    tap(*button("btnleft"));

    EXPECT_FALSE(shownPreview()) << "the preview closes at once";
    ASSERT_FALSE(shownAlerts.empty());
    const auto& confirmation = shownAlerts.back();
    EXPECT_TRUE(confirmation->bConfirm);
    // The tap itself asks for no dismissal. The request waits in the alert as a deferred event
    // carrying the pilot's dbid, 2. The field is a variant, so get_if gives null for another
    // alternative, and the assertions must come before the dereference.
    const auto* ok = std::get_if<platform::DeferredEvent>(&confirmation->okEvtType);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(ok->as(EnumProto::U2CHANEL_NMID_FirePilot), nullptr);
    EXPECT_EQ(*ok->as(EnumProto::U2CHANEL_NMID_FirePilot), 2);
}

TEST_F(ViewPilotWndTest, TheOnlyPilotAndPilotsInATroopAreNotDismissed) {
    // This puts pilot 2 in the formation, which the first refusal depends on.
    pair(105, 7, 2, 3, 1);
    openStudy(2);
    tap(*button("btnleft"));
    EXPECT_EQ(alerts().back(), "Cannot dismiss Pilots within the Formation.");
    EXPECT_FALSE(shownPreview());

    // Cuts the roster to its first entry, pilot 1, so that the other refusal applies.
    player->pilotVec.resize(1);
    openStudy(1);
    tap(*button("btnleft"));
    EXPECT_EQ(alerts().back(), "Cannot dismiss the only Pilot.");
    EXPECT_FALSE(shownPreview());
    // Both refusals are decided in the client: nothing has gone to the server.
    EXPECT_TRUE(sentFrames().empty());
}

TEST_F(ViewPilotWndTest, StudyIsRefusedForTheDefaultPilotAndBelowLevelTenWithThePreviewOpen) {
    // A PilotVO built without data, belonging to no roster entry, is what the preview takes for
    // the default pilot.
    open({.ms = 0, .pilot = std::make_shared<vexar::PilotVO>(), .middle = {}, .middleAction = Action::None,
          .left = GlobalString::BTNNAME_CHANGE, .leftAction = Action::ChangeList, .right = GlobalString::BTNNAME_002,
          .rightAction = Action::Study});
    tap(*button("btnright"));
    EXPECT_EQ(alerts().back(), "The default pilot can't join Study.");
    EXPECT_TRUE(shownPreview());

    // The last level that is refused; 10 below is the first that is accepted.
    player->level = 9;
    openStudy(1);
    tap(*button("btnright"));
    EXPECT_EQ(alerts().back(), "Commander reaches Lv10 to activate");
    EXPECT_TRUE(shownPreview());

    player->level = 10;
    // The refusal left the preview open, so the same button is tapped again without reopening.
    // That it now works shows the level is read at the tap, not when the preview opens.
    tap(*button("btnright"));
    EXPECT_EQ(loads, (std::vector<std::string>{"pilotgroup SHOW_PILOTSTRENGTHEN"}));
    EXPECT_FALSE(shownPreview());
}

TEST_F(ViewPilotWndTest, ChangeOpensTheListForTheMechAndTheMiddleChangeComposes) {
    // The 7 must come through unchanged to the list's parameter here and to the compose request
    // further down.
    open({.ms = 7, .pilot = player->getPilotByDBID(1), .middle = {}, .middleAction = Action::None,
          .left = GlobalString::BTNNAME_CHANGE, .leftAction = Action::ChangeList, .right = GlobalString::BTNNAME_002,
          .rightAction = Action::Study});
    tap(*button("btnleft"));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].mode, vexar::ShowAllPilotParam::Mode::Change);
    EXPECT_EQ(lists[0].ms, 7u);
    // The list opens once its group has loaded, before the preview is asked for again.
    ASSERT_TRUE(client.runUntil([] { return vexar::cachedWindow<vexar::AllPilotWnd>() != nullptr; }));

    // The same caption as before, now on the middle button with Compose: the action decides what
    // happens, not the caption.
    open({.ms = 7, .pilot = player->getPilotByDBID(2), .middle = GlobalString::BTNNAME_CHANGE,
          .middleAction = Action::Compose});
    tap(*button("btnmiddle"));
    ASSERT_EQ(composed.size(), 1u);
    EXPECT_EQ(composed[0].ms, 7u);
    // The request names the pilot by its dbid, not by its place in the roster.
    EXPECT_EQ(composed[0].pilot, 2);
    EXPECT_FALSE(shownPreview());
}

TEST_F(ViewPilotWndTest, ConfirmAndCloseOnlyClose) {
    open({.ms = 0, .pilot = player->getPilotByDBID(2), .middle = GlobalString::BTNNAME_OK});
    tap(*button("btnmiddle"));
    EXPECT_FALSE(shownPreview());
    openStudy(2);
    tap(*button("btnclose"));
    EXPECT_FALSE(shownPreview());
    // Both vectors were emptied in SetUp, so this covers the confirming tap and the closing tap
    // together.
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(shownAlerts.empty());
}

} // namespace
} // namespace pilottest
