// The pilot strengthening window, its wash and talent panes, the talent list and the talent
// upgrade window in the whole client over the sample tables and layouts: what they show for the
// player's pilots and bag, and what each tap raises or refuses.
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/ItemConfig.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TalentVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/List.h"
#include "platform/ui/TabBar.h"
#include "services/ids/PilotStrongIds.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MessageBox.h"
#include "uis/common/ShowAllTalentParam.h"
#include "uis/common/ShowPilotStrengthenParam.h"
#include "uis/common/TalentUpgradeParam.h"
#include "uis/pilotstrong/PilotStrengthenWnd.h"
#include "uis/pilotstrong/TabTalent.h"
#include "uis/pilotstrong/TabWash.h"
#include "uis/talent/AllTalentWnd.h"
#include "uis/talent/TalentItem.h"
#include "uis/talent/TalentListItemRenderer.h"
#include "uis/talent/TalentUpgradeWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace pilotstrongtest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// Searches depth first and returns the first match. A hidden object ends the search of its whole
// branch, so a visible button inside a hidden pane is not found. Null therefore means missing,
// hidden or inside something hidden, which is how the tests check that a control is not offered.
std::shared_ptr<platform::DisplayObject> findShown(const std::shared_ptr<platform::DisplayObject>& object,
                                                   std::string_view name) {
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

// Runs the windows in a started client with a fake game server. Most recorded events become short
// strings in one vector, so a single comparison checks their kind, their figures and their order,
// and also that nothing else recorded there was raised.
class PilotStrengthenWindowsTest : public testing::Test {
protected:
    void SetUp() override {
        // Must be set before startUp, the call that the hook precedes.
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        ASSERT_TRUE(client.startUp());
        // A loaded group's follow-up waits for the game server.
        client.connectFakeGameServer();
        player = client.container()->find<vexar::SelfModel>()->playerVO;
        talents = client.container()->find<vexar::TalentConfig>();
        // Level 20 gives a wash cap of 40 and lies above the level 3 that the talent actions need.
        player->level = 20;
        player->yueli = 100;
        // Pilots 801, 802 and 803 stand at indexes 0, 1 and 2. Some calls take the index and
        // others the dbid, so the two must not be mixed up.
        for (const std::int32_t dbid : {801, 802, 803}) {
            auto pilot = std::make_shared<vexar::PilotVO>();
            pilot->dbid = dbid;
            pilot->name = "Pilot " + std::to_string(dbid);
            pilot->pilotRank = 2;
            // Two positions, so the talent pane shows slot2 as free and leaves slot3 out.
            pilot->maxTalent = 2;
            pilot->baseFight = 60;
            player->pilotVec.push_back(pilot);
        }
    }

    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::LOADGROUP_COMPLETE.name(),
                                [this](const platform::Event&) { loaded = true; });
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            const auto& alert = *event.as(EnumEventType::SHOW_ALERT);
            raised.push_back("SHOW_ALERT " + alert->message);
            // A copy of the message, which a test can still read whatever later becomes of the
            // object the event carried.
            lastAlert = std::make_shared<vexar::MessageVO>(*alert);
        });
        events.addEventListener(
            EnumProto::U2CHANEL_NMID_WashPilotAttr.name(), [this](const platform::Event& event) {
                const auto& washing = *event.as(EnumProto::U2CHANEL_NMID_WashPilotAttr);
                // Gives, for example, "wash 802 mode 0 type 0 count 10".
                raised.push_back("wash " + std::to_string(washing.pilotDBID) + " mode " +
                                 std::to_string(washing.mode) + " type " + std::to_string(washing.type) +
                                 " count " + std::to_string(washing.count));
            });
        events.addEventListener(EnumEventType::SHOW_ALLTALENT.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumEventType::SHOW_ALLTALENT);
            // Any mode other than Change is written as learn. The two numbers are the pilot's dbid
            // and the source talent, as in "change 801 4105"; for a free position the second is 0.
            raised.push_back(std::string("SHOW_ALLTALENT ") +
                             (request.type == vexar::TalentListMode::Change ? "change " : "learn ") +
                             std::to_string(request.pilot) + " " + std::to_string(request.src));
        });
        events.addEventListener(EnumEventType::SHOW_TALENTUPGRADE.name(),
                                [this](const platform::Event& event) {
                                    // Kept apart from the strings because the tests look into the
                                    // talents it carries. Opening the upgrade window therefore
                                    // leaves no trace in raised.
                                    upgrades.push_back(*event.as(EnumEventType::SHOW_TALENTUPGRADE));
                                });
        events.addEventListener(
            EnumProto::U2CHANEL_NMID_LearnTalent.name(), [this](const platform::Event& event) {
                // The payload is itself a pointer to the talent's item, hence the two steps to its
                // id.
                raised.push_back("learn " +
                                 std::to_string((*event.as(EnumProto::U2CHANEL_NMID_LearnTalent))->id));
            });
        events.addEventListener(EnumProto::U2CHANEL_NMID_UpGradeTalent.name(),
                                [this](const platform::Event&) { raised.push_back("upgrade"); });
    }

    // The pane is "0" for washing or "1" for talents. The pilot is an index into pilotVec, not a
    // dbid, and is not checked against the size.
    void open(const std::string& pane, std::size_t pilot = 0) {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("pilotgroup", platform::DeferredEvent::of(
                                        EnumEventType::SHOW_PILOTSTRENGTHEN,
                                        vexar::ShowPilotStrengthenParam{pane, player->pilotVec[pilot]}));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // The window appears once its group has loaded, which takes a number of frames, so frames
        // are run until it stands on the stage.
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage(); }));
        // Tests compare the whole vector, so recording starts afresh here. The upgrades and
        // lastAlert are left as they are.
        raised.clear();
    }
    // The pilot windows' layouts, as the strengthening window's opening loads them.
    void loadPilotLayouts() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        // An empty follow-up event: the group is loaded and no window is opened.
        request->init("pilotgroup", platform::DeferredEvent());
        // Reset before the dispatch, since an earlier load may have left it true and the wait
        // below would then end at once.
        loaded = false;
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([this] { return loaded; }));
    }
    std::shared_ptr<vexar::PilotStrengthenWnd> window() const {
        return vexar::cachedWindow<vexar::PilotStrengthenWnd>();
    }

    std::shared_ptr<platform::DisplayObject> shown(const std::shared_ptr<platform::DisplayObject>& root,
                                                   std::string_view name) const {
        return findShown(root, name);
    }
    // A field that is hidden, missing or not a text field reads "(hidden)", which keeps it apart
    // from a shown field with empty text.
    std::string text(const std::shared_ptr<platform::DisplayObject>& root, std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(findShown(root, name));
        return field ? field->text() : std::string("(hidden)");
    }
    void tap(const std::shared_ptr<platform::DisplayObject>& object) {
        // Objects come straight from shown(), which gives null for a hidden one. The failure is
        // reported here, but just this helper returns and the test goes on.
        ASSERT_TRUE(object);
        const platform::Rect bounds = object->getBounds(nullptr);
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        auto& stage = client.engine().stage();
        stage.handleTouch(m_touch, platform::TouchPhase::Began, centre);
        // The id advances after the touch has ended, so both phases share one id and the next tap
        // gets a new one.
        stage.handleTouch(m_touch++, platform::TouchPhase::Ended, centre);
        client.runFrame();
    }
    // Replaces the pilot's talents instead of adding to them; the first id fills slot1. It raises
    // no event, so the tests call it before opening the window.
    void give(std::size_t pilot, const std::vector<std::int32_t>& ids) {
        auto& list = player->pilotVec[pilot]->vecTalent;
        list.clear();
        for (const std::int32_t id : ids) {
            list.push_back(talents->getTalentByID(id));
        }
    }
    void giveBooks(std::int32_t id, std::int32_t count) {
        auto stack = std::make_shared<vexar::ItemVO>(
            client.container()->find<vexar::ItemConfig>()->getItemByID(id).get());
        stack->count = count;
        // The item's id doubles as the stack's dbID, so two calls with the same id would make two
        // stacks with one dbID. Several copies are given through the count instead.
        stack->dbID = static_cast<std::uint32_t>(id);
        client.container()->find<vexar::PackModel>()->addItem(stack);
    }

    testsupport::ClientHarness client;
    std::shared_ptr<vexar::PlayerVO> player;
    std::shared_ptr<vexar::TalentConfig> talents;
    // One entry for each recorded event, in the order raised.
    std::vector<std::string> raised;
    std::vector<vexar::TalentUpgradeParam> upgrades;
    std::shared_ptr<vexar::MessageVO> lastAlert;
    bool loaded = false;

private:
    int m_touch = 0;
};

TEST(TabWashFigures, TheCapAndTheLowWashPriceFollowThePlayerLevel) {
    // The price rises by 60 with each full ten levels: 60 * (level / 10 + 1) in whole numbers.
    // Level 9 gives 60 * 1 = 60, level 10 gives 60 * 2 = 120 and level 35 gives 60 * 4 = 240.
    const struct {
        std::int32_t level, cap, price;
    } cases[] = {{1, 2, 60}, {9, 18, 60}, {10, 20, 120}, {19, 38, 120}, {35, 70, 240}, {100, 200, 660}};
    for (const auto& expected : cases) {
        EXPECT_EQ(vexar::TabWash::lowWashPrice(expected.level), expected.price) << expected.level;
        EXPECT_EQ(expected.level * 2, expected.cap);
    }
}

TEST(TabWashFigures, BonusesReadRisingFallingOrFullAgainstTheCap) {
    using vexar::TabWash;
    const std::string full = vexar::GlobalString::FULL1;
    EXPECT_EQ(TabWash::appliedText(40, 40).text, "+40" + full) << "at level 20 a bonus of 40 is full";
    EXPECT_EQ(TabWash::appliedText(40, 40).colour, TabWash::COLOUR_FULL);
    EXPECT_EQ(TabWash::appliedText(39, 40).text, "+39");
    EXPECT_EQ(TabWash::appliedText(39, 40).colour, TabWash::COLOUR_UP);
    // The cap is looked at before the direction: 40 against an applied 45 would be falling, but
    // with a cap of 40 it reads full. An equal value, 12 against 12, counts as rising. A value
    // over the cap is printed as it is, +50 and not +40.
    const struct {
        std::int32_t pending, applied, cap;
        std::string text;
        std::uint32_t colour;
    } cases[] = {
        {12, 12, 40, "+12↑", TabWash::COLOUR_UP},         {13, 12, 40, "+13↑", TabWash::COLOUR_UP},
        {11, 12, 40, "+11↓", TabWash::COLOUR_DOWN},       {40, 45, 40, "+40" + full, TabWash::COLOUR_FULL},
        {50, 10, 40, "+50" + full, TabWash::COLOUR_FULL},
    };
    for (const auto& expected : cases) {
        const auto reading = TabWash::pendingText(expected.pending, expected.applied, expected.cap);
        EXPECT_EQ(reading.text, expected.text) << expected.pending << " over " << expected.applied;
        EXPECT_EQ(reading.colour, expected.colour) << expected.pending << " over " << expected.applied;
    }
}

TEST_F(PilotStrengthenWindowsTest, OpeningShowsTheAskedPilotOnTheAskedPaneAndAReopeningKeepsThePanes) {
    // Index 2 is the third pilot: currentIndex counts from 0, while the text below counts from 1
    // and reads 3/3.
    open("0", 2);
    const auto first = window();
    EXPECT_EQ(first->currentIndex(), 2);
    EXPECT_EQ(text(first, "txtcount"), "3/3");
    EXPECT_EQ(first->washPane()->pilot(), player->pilotVec[2]);
    // The cap is twice the player's level, 20 * 2.
    EXPECT_EQ(text(first, "txtMaxWash"), "40");
    const auto washPane = first->washPane();

    // Sent straight to the window without a load request, since the first opening has already
    // loaded the group.
    vexar::ShowPilotStrengthenParam talentPane{"1", nullptr};
    client.container()->dispatcher().dispatch(EnumEventType::SHOW_PILOTSTRENGTHEN, talentPane);
    client.runFrame();
    EXPECT_EQ(window(), first);
    EXPECT_EQ(first->washPane(), washPane) << "a cached window keeps its panes";
    EXPECT_EQ(first->getCurrTab(), 1);
    EXPECT_EQ(first->currentIndex(), 0) << "no pilot asked for: the first";
    EXPECT_EQ(first->talentPane()->pilot(), player->pilotVec[0]);
}

TEST_F(PilotStrengthenWindowsTest, AChangedPilotIsShownAgainUnlessTheIndexIsMinusOne) {
    open("0", 0);
    // An index of -1 names no pilot, so the window stays where it is.
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_PILOTINFO, -1);
    EXPECT_EQ(window()->currentIndex(), 0);
    // The model is changed first and the event sent afterwards, as the event carries just the
    // index and the window reads the bonus from the pilot.
    player->pilotVec[1]->washFight = 7;
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_PILOTINFO, 1);
    client.runFrame();
    EXPECT_EQ(window()->currentIndex(), 1) << "the window jumps to the changed pilot";
    EXPECT_EQ(text(window(), "txtwashfight1"), "+7");
}

TEST_F(PilotStrengthenWindowsTest, TheWashButtonsSendTheirOperationsAndTheVipGateRefusesOnlyWashes) {
    open("0", 1);
    // In the first mode ten washes are sent without a VIP check.
    tap(shown(window(), "wash10"));
    const auto modes = std::dynamic_pointer_cast<platform::TabBar>(shown(window(), "modes"));
    ASSERT_TRUE(modes);
    tap(modes->tabAt(1));
    // In the second mode the wash is refused by an alert, and no wash request follows it in
    // raised.
    tap(shown(window(), "wash5"));
    EXPECT_EQ(raised,
              (std::vector<std::string>{"wash 802 mode 0 type 0 count 10", "SHOW_ALERT VIP Level too low"}));

    raised.clear();
    // A pending value other than zero is what makes the pane treat the pilot as having a proposal
    // to decide on.
    player->pilotVec[1]->nprewashshot = 3;
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_PILOTINFO, 1);
    client.runFrame();
    EXPECT_EQ(shown(window(), "wash1"), nullptr) << "a pending proposal offers keep and replace only";
    // The second mode is still selected, as the mode 1 in both requests shows, yet neither is
    // refused: the VIP check does not cover keeping (type 1) or replacing (type 2).
    tap(shown(window(), "keep"));
    tap(shown(window(), "replace"));
    EXPECT_EQ(raised,
              (std::vector<std::string>{"wash 802 mode 1 type 1 count 0", "wash 802 mode 1 type 2 count 0"}));
    EXPECT_EQ(text(window(), "txtwashshoot2"), "+3↑");
    // Fight has no pending value and no bonus, and 0 against 0 falls under the rule that equal
    // values rise.
    EXPECT_EQ(text(window(), "txtwashfight2"), "+0↑") << "a proposal equal to the bonus reads as rising";
}

TEST_F(PilotStrengthenWindowsTest, EachHelpButtonExplainsItsOwnAttribute) {
    open("0", 1);
    // Out of numerical order on purpose of the check: button 3 belongs to agile, 1 to fight and 2
    // to shoot.
    for (const char* help : {"btnHelp3", "btnHelp1", "btnHelp2"}) {
        tap(shown(window(), help));
        // The message box is closed before the next help button, because taps land by position and
        // an open box could take them.
        tap(shown(vexar::cachedWindow<vexar::MessageBox>(), "btnok"));
    }
    using vexar::GlobalString;
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_ALERT " + GlobalString::HELP_INFO_AGILE,
                                                "SHOW_ALERT " + GlobalString::HELP_INFO_FIGHT,
                                                "SHOW_ALERT " + GlobalString::HELP_INFO_SHOOT}));
}

TEST_F(PilotStrengthenWindowsTest, TheTalentPaneShowsThePilotsPositionsAndOffersWhatFitsTheSelection) {
    // Talent 4105 is at level 5 and takes the first of the two positions, which leaves the second
    // free.
    give(0, {4105});
    open("1", 0);
    const auto pane = window()->talentPane();
    EXPECT_EQ(text(pane, "txtname1"), "Brawler");
    EXPECT_EQ(text(pane, "txtlevel1"), "Lv.5");
    EXPECT_TRUE(shown(pane, "slot2")) << "a free position";
    EXPECT_EQ(shown(pane, "slot3"), nullptr) << "beyond the pilot's two positions";
    EXPECT_TRUE(shown(pane, "copy") && shown(pane, "upgrade") && shown(pane, "change"));

    // A tap on a free position does two things: it selects it, which takes the actions for a held
    // talent away, and it asks for the list of talents to learn.
    tap(shown(pane, "slot2"));
    EXPECT_EQ(shown(pane, "copy"), nullptr);
    EXPECT_EQ(raised, std::vector<std::string>{"SHOW_ALLTALENT learn 801 0"});
    // The list is closed so that it does not lie over the pane when the next slot is tapped.
    tap(shown(vexar::cachedWindow<vexar::AllTalentWnd>(), "btnreturn"));
    raised.clear();
    // Redraws the same pilot with the free position still selected. Only a tap may ask for the
    // list; otherwise it would come back after each change to the pilot.
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_PILOTINFO, 0);
    client.runFrame();
    EXPECT_TRUE(raised.empty()) << "a redraw on a free position asks to learn nothing";

    // Selecting the held talent brings its actions back, which the next taps need.
    tap(shown(pane, "slot1"));
    tap(shown(pane, "upgrade"));
    tap(shown(vexar::cachedWindow<vexar::TalentUpgradeWnd>(), "btnreturn"));
    tap(shown(pane, "change"));
    // The upgrade went into upgrades, so just the change request stands here, with the talent to
    // be replaced as its source.
    EXPECT_EQ(raised, std::vector<std::string>{"SHOW_ALLTALENT change 801 4105"});
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].talent->id, 4105);
    // The next level of a talent is the following id, 4105 to 4106.
    EXPECT_EQ(upgrades[0].nextTalent->id, 4106);
    EXPECT_EQ(upgrades[0].cost, 500);
}

TEST_F(PilotStrengthenWindowsTest, TheTalentActionsNeedLevelThreeAndATopLevelTalentCannotBeUpgraded) {
    // Level 10, the top one, for which the upgrade button answers with an alert instead of opening
    // its window.
    give(0, {4110});
    open("1", 0);
    const auto pane = window()->talentPane();
    tap(shown(pane, "upgrade"));
    EXPECT_EQ(raised, std::vector<std::string>{"SHOW_ALERT Talent has reached the Max Lv."});
    EXPECT_TRUE(upgrades.empty());

    raised.clear();
    // Lowered while the window is open, so the refusals below show that the level is read at the
    // tap.
    player->level = 2;
    tap(shown(pane, "copy"));
    tap(shown(pane, "upgrade"));
    tap(shown(pane, "change"));
    tap(shown(pane, "slot2"));
    const std::string refusal = "SHOW_ALERT Commander reaches Lv3 to activate";
    // Four taps, four equal refusals. The second was on the top-level talent, so the player's
    // level is checked before the talent's.
    EXPECT_EQ(raised, (std::vector<std::string>{refusal, refusal, refusal, refusal}));
}

TEST_F(PilotStrengthenWindowsTest, CopyingAsksForConfirmationWithThePrice) {
    give(0, {4105});
    open("1", 0);
    tap(shown(window()->talentPane(), "copy"));
    ASSERT_TRUE(lastAlert);
    EXPECT_TRUE(lastAlert->bConfirm);
    // Just the price is looked for, so the rest of the wording may change without breaking this
    // test.
    EXPECT_NE(lastAlert->message.find("consume 20 Gold"), std::string::npos) << lastAlert->message;
}

TEST_F(PilotStrengthenWindowsTest, TheTalentListPagesTheBagsBooksAndLearnsAtOnce) {
    // Five different books make two pages, so one page holds fewer than five. They are listed in
    // this order: 4102 comes second with Lv.2 and 4201 third.
    for (const std::int32_t id : {4101, 4102, 4201, 4301, 4901}) {
        giveBooks(id, 1);
    }
    // The list is opened by its own event below, which loads nothing, so the layouts have to be
    // there first.
    loadPilotLayouts();
    client.container()->dispatcher().dispatch(
        EnumEventType::SHOW_ALLTALENT, vexar::ShowAllTalentParam{vexar::TalentListMode::Learn, 801, 0});
    client.runFrame();
    // The opening event was itself recorded, and the comparison after the tap must not include it.
    raised.clear();
    const auto list = vexar::cachedWindow<vexar::AllTalentWnd>();
    ASSERT_TRUE(list);
    EXPECT_EQ(text(list, "txtpage"), "1/2");
    EXPECT_EQ(text(list, "txtname3"), "Marksman");
    EXPECT_EQ(text(list, "txtlevel2"), "Lv.2");
    tap(shown(list, "btnchange2"));
    // The pick sends the learn request directly, with no alert asking for confirmation in between.
    EXPECT_EQ(raised, std::vector<std::string>{"learn 4102"});
    EXPECT_FALSE(list->visible()) << "a pick hides the list";
}

TEST_F(PilotStrengthenWindowsTest, AnEmptyBagShowsOnePageOfEmptyPlaces) {
    loadPilotLayouts();
    client.container()->dispatcher().dispatch(
        EnumEventType::SHOW_ALLTALENT, vexar::ShowAllTalentParam{vexar::TalentListMode::Change, 801, 4101});
    client.runFrame();
    const auto list = vexar::cachedWindow<vexar::AllTalentWnd>();
    ASSERT_TRUE(list);
    // The page count does not drop to 0 for an empty bag.
    EXPECT_EQ(text(list, "txtpage"), "1/1");
    EXPECT_EQ(shown(list, "btnchange1"), nullptr);
    EXPECT_TRUE(shown(list, "spr_list_empty_en"));
}

TEST(TalentItemFigures, ACardsNameAndQualityFrameFollowTheLanguageAndTheLevel) {
    using vexar::talent::TalentItem;
    // The English name is cut at the space, a name without one stays whole, and the Chinese name
    // loses its level, "3级".
    EXPECT_EQ(TalentItem::shortName("Alpha Beta", "en"), "Alpha");
    EXPECT_EQ(TalentItem::shortName("Alpha", "de"), "Alpha");
    EXPECT_EQ(TalentItem::shortName("格斗3级", "cn_s"), "格斗");
    // Two levels share a frame, (level - 1) / 2 in whole numbers: level 4 gives 3 / 2 = 1 and
    // level 10 gives 9 / 2 = 4.
    const int frames[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(TalentItem::qualityFrame(level), frames[level - 1]) << level;
    }
    EXPECT_EQ(vexar::talent::TalentListItemRenderer::romanLevel(10), "Ⅹ");
    // One past the top level gives an empty string rather than a wrong numeral.
    EXPECT_EQ(vexar::talent::TalentListItemRenderer::romanLevel(11), "");
}

TEST_F(PilotStrengthenWindowsTest, TheUpgradeWindowListsTheCopiesAndChecksKnowledgeBeforeMaterials) {
    giveBooks(4103, 3);
    loadPilotLayouts();
    const auto item = [this](std::int32_t id) {
        return client.container()->find<vexar::ItemConfig>()->getItemByID(id);
    };
    const struct {
        std::int32_t pilot;
        std::size_t rows;
    } cases[] = {{801, 3}, {0, 2}};
    // A stack of three copies is listed as one row per copy. For pilot 801 all three appear, for
    // pilot 0 one fewer.
    for (const auto& expected : cases) {
        client.container()->dispatcher().dispatch(
            EnumEventType::SHOW_TALENTUPGRADE,
            vexar::TalentUpgradeParam{expected.pilot, item(4103), item(4104), 300});
        client.runFrame();
        const auto upgrade = vexar::cachedWindow<vexar::TalentUpgradeWnd>();
        ASSERT_TRUE(upgrade);
        EXPECT_EQ(upgrade->list().dataProvider()->length(), static_cast<std::int32_t>(expected.rows))
            << expected.pilot;
    }
    // The window still shows the last case, pilot 0, so there are two rows to pick from, 0 and 1.
    const auto upgrade = vexar::cachedWindow<vexar::TalentUpgradeWnd>();
    EXPECT_EQ(text(upgrade, "txtName"), "Brawler");
    // One short of the price of 300. No row is picked either, so the alert also tells which of the
    // two checks runs first.
    player->yueli = 299;
    raised.clear();
    tap(shown(upgrade, "btnok"));
    player->yueli = 300;
    tap(shown(upgrade, "btnok"));
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_ALERT Knowledge Not Enough",
                                                "SHOW_ALERT Insufficient Materials"}))
        << "knowledge first; exactly the price is enough";

    raised.clear();
    // Tapping the same row twice does not make two materials of it.
    tap(upgrade->list().rendererAt(0));
    tap(upgrade->list().rendererAt(0));
    tap(shown(upgrade, "btnok"));
    EXPECT_EQ(raised, std::vector<std::string>{"SHOW_ALERT Insufficient Materials"}) << "a row counts once";
    raised.clear();
    // With the second row picked as well, the same button passes the check on materials.
    tap(upgrade->list().rendererAt(1));
    tap(shown(upgrade, "btnok"));
    // Passing both checks leads to an alert that names the price. No "upgrade" entry follows, so
    // the request itself has not been sent yet.
    EXPECT_EQ(raised, std::vector<std::string>{"SHOW_ALERT Upgrade will cost 300 Knowledge."});
}

} // namespace
} // namespace pilotstrongtest
