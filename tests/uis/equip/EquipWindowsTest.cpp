// The all-equipment window and the equipment firm in the whole client over the sample layouts:
// page counts, the upgrade badge, the action buttons by the opener's action, the firm's position,
// its level cap and its effect digits.
#include "common/ChangeEquipReqVO.h"
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/EquipIds.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/EquipFirmParam.h"
#include "uis/common/IconProxy.h"
#include "uis/common/ShowAllEquipParam.h"
#include "platform/ui/TabBar.h"
#include "uis/equip/AllEquipWnd.h"
#include "uis/equip/EquipFirmWnd.h"
#include "uis/equip/TabEquip.h"
#include "uis/equip/TabStrengtn.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace equiptest {
namespace {

using vexar::EnumEquip;
using vexar::EnumEventType;
using vexar::EquipVO;
using Action = vexar::ShowAllEquipParam::Action;

// Starts a fresh client for each test, puts pieces straight into the player's equipment lists, and
// opens the list or the firm through a group load that fires the opening event afterwards. The
// tests then read the display tree, press buttons and look at two recorders, one for alert texts
// and one for strengthening requests. The lists must be filled before a window is opened, since
// the helpers only wait for it. Both recorders keep growing within a test, so a loop over cases
// has to clear them itself.
class EquipWindowsTest : public testing::Test {
protected:
    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            auto& events = container.dispatcher();
            events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                alerts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
            });
            for (const auto* key : {&vexar::EnumProto::U2CHANEL_NMID_Strong, &vexar::EnumProto::U2CHANEL_NMID_AutoStrong}) {
                // The lambda copies the pointer key, because the loop variable is gone by the time
                // an event arrives, while the static event key it points to stays. An entry is the
                // key's name, a space and the piece's dbID, for example "4134 300".
                events.addEventListener(key->name(), [this, key](const platform::Event& event) {
                    asked.push_back(std::string(key->name()) + " " + std::to_string(*event.as(*key)));
                });
            }
        };
        ASSERT_TRUE(client.startUp());
        // The windows follow a loaded group only while the game server is connected.
        client.connectFakeGameServer();
        // This is the model's own player object, so later changes to its level or lists are seen
        // by the windows. Level 10 is the base of the level cases below: three times 10 gives the
        // limit of 30.
        player = client.container()->find<vexar::SelfModel>()->playerVO;
        player->level = 10;
    }

    // Weapons of the sample table, as the sorted lists would hold them.
    void ownWeapons(const std::vector<std::int32_t>& levels) {
        // Both lists receive the same shared pieces, so a change made through one, as the attack
        // type test does, shows in the other. Clearing first lets a test call this again with
        // other levels.
        auto& weapons = player->equipVec[EnumEquip::WEAPON];
        auto& all = player->equipVec[EnumEquip::ALL];
        weapons.clear();
        all.clear();
        std::uint32_t dbid = 300;
        for (const std::int32_t level : levels) {
            auto piece = std::make_shared<EquipVO>();
            piece->dbID = dbid++;
            piece->id = 2001;
            piece->name = "Sword " + std::to_string(piece->dbID);
            piece->type = EnumEquip::WEAPON;
            piece->quality = 2;
            piece->attackType = 1;
            piece->baseAttr = 20;
            piece->attrStrGrowth = 3;
            piece->level = level;
            weapons.push_back(piece);
            all.push_back(piece);
        }
    }

    void load(const platform::DeferredEvent& then) {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("gnakugroup", then);
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
    }
    // Waits for the cards as well as the stage, because the tests go on to dereference
    // currentCards(). A failed ASSERT leaves only this helper, not the calling test, which is
    // GoogleTest's rule for subroutines.
    void openList(Action action, std::string caption = "Reinforce") {
        load(platform::DeferredEvent::of(EnumEventType::SHOW_ALLEQUIP,
                                         vexar::ShowAllEquipParam{"0", true, std::move(caption), nullptr, action}));
        ASSERT_TRUE(client.runUntil([this] { return list() && list()->stage() && tab() && tab()->currentCards(); }));
    }
    void openFirm(const std::shared_ptr<EquipVO>& piece) {
        load(platform::DeferredEvent::of(EnumEventType::SHOW_EQUIPFIRM, vexar::EquipFirmParam{0, piece}));
        ASSERT_TRUE(client.runUntil([this] { return firm() && firm()->stage(); }));
    }
    // Looked up anew on each call, and null while no such window has been built; the refusal test
    // relies on that for the firm. The waits in openList and openFirm therefore test the pointer
    // before the stage.
    std::shared_ptr<vexar::AllEquipWnd> list() const { return vexar::cachedWindow<vexar::AllEquipWnd>(); }
    std::shared_ptr<vexar::TabEquip> tab() const { return list() ? list()->currentTab() : nullptr; }
    std::shared_ptr<vexar::EquipFirmWnd> firm() const { return vexar::cachedWindow<vexar::EquipFirmWnd>(); }
    static std::shared_ptr<platform::TextField> fieldBelow(const std::shared_ptr<platform::DisplayObject>& object,
                                                           const std::string& name) {
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(object); field && field->name() == name) {
            return field;
        }
        if (const auto* container = object ? object->asContainer() : nullptr) {
            for (const auto& child : container->children()) {
                if (auto found = fieldBelow(child, name)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    std::string pageText() const {
        const auto field = fieldBelow(tab(), "txtpage");
        return field ? field->text() : "(no page text)";
    }
    // Calls the window's click handler directly, so neither the pointer position nor the button's
    // visibility is checked here. The one frame afterwards lets the effects of the click run
    // before the test looks.
    void press(vexar::BaseWnd& window, const std::shared_ptr<platform::DisplayObject>& button) {
        const auto pressed = std::dynamic_pointer_cast<platform::Button>(button);
        ASSERT_TRUE(pressed);
        window.onClick(*pressed);
        client.runFrame();
    }

    testsupport::ClientHarness client;
    std::shared_ptr<vexar::PlayerVO> player;
    std::vector<std::string> alerts;
    std::vector<std::string> asked;
};

// The page count is the number of pieces divided by four, rounded up, and at least 1: 5 pieces
// give 2 pages and 9 give 3, while none still reads 1/1. The first page is the one shown, so from
// four pieces on all four cards are filled.
TEST_F(EquipWindowsTest, TheWeaponTabCountsPagesOfFourAndShowsEmptyPlacesPastTheLastPiece) {
    struct Case {
        std::size_t pieces;
        std::string page;
        std::size_t filled;
    };
    for (const Case& c : {Case{0, "1/1", 0}, Case{3, "1/1", 3}, Case{4, "1/1", 4}, Case{5, "1/2", 4}, Case{9, "1/3", 4}}) {
        ownWeapons(std::vector<std::int32_t>(c.pieces, 0));
        openList(Action::Strengthen);
        EXPECT_EQ(pageText(), c.page) << c.pieces << " pieces";
        const auto cards = tab()->currentCards();
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(cards->card(k).visible(), k < c.filled) << c.pieces << " pieces, card " << k + 1;
        }
    }
}

TEST_F(EquipWindowsTest, TheFiveTabsEndBeforeTheCloseButton) {
    ownWeapons({0});
    openList(Action::Strengthen);
    const auto window = list();
    ASSERT_TRUE(window);
    const auto close = window->getChildByName("btnclose");
    ASSERT_TRUE(close);
    double tabsRight = 0;
    int tabs = 0;
    for (const auto& child : window->children()) {
        if (const auto bar = std::dynamic_pointer_cast<platform::TabBar>(child)) {
            tabsRight = bar->getBounds(window.get()).right();
            tabs = bar->numTabs();
        }
    }
    EXPECT_EQ(tabs, 5);
    // Without this lower bound a bar of no width, or one not found, would leave tabsRight at 0 and
    // pass the next line.
    EXPECT_GT(tabsRight, 700);
    EXPECT_LE(tabsRight, close->getBounds(window.get()).x);
}

TEST_F(EquipWindowsTest, TheUpgradeBadgeShowsBelowThreeTimesThePlayersLevel) {
    struct Case {
        std::int32_t level;
        bool badge;
    };
    // Player level 10: Lv.29 is below 30, Lv.30 is not, though stored level 29 may still be strengthened.
    for (const Case& c : {Case{0, true}, Case{28, true}, Case{29, false}, Case{35, false}}) {
        ownWeapons({c.level});
        openList(Action::Strengthen);
        EXPECT_EQ(tab()->currentCards()->card(0).icon()->upgrade(), c.badge) << "stored level " << c.level;
    }
}

// The two inputs are set against each other: with None the button stays hidden under the same
// caption, Reinforce, that it shows with Strengthen. The action alone must decide.
TEST_F(EquipWindowsTest, TheActionButtonShowsByTheOpenersActionWhateverItsCaption) {
    struct Case {
        Action action;
        std::string caption;
        bool shown;
    };
    ownWeapons({0});
    for (const Case& c : {Case{Action::Strengthen, "Reinforce", true}, Case{Action::Strengthen, "", true},
                          Case{Action::None, "Reinforce", false}}) {
        openList(c.action, c.caption);
        EXPECT_EQ(tab()->currentCards()->card(0).btnChange()->visible(), c.shown) << c.caption;
    }
}

TEST_F(EquipWindowsTest, OnlyTheWeaponTabAimedAtAMechFiltersByAttackTypeAndTheCityClearsTheAim) {
    ownWeapons({0, 0, 0});
    // Only the second weapon, dbID 301, now matches the mech's attack type 2; the other two keep
    // type 1, so the filtered list must hold exactly that one.
    player->equipVec[EnumEquip::WEAPON][1]->attackType = 2;
    auto mech = std::make_shared<vexar::VexarVO>();
    mech->dbID = 7;
    mech->attackType = 2;
    load(platform::DeferredEvent::of(EnumEventType::SHOW_ALLEQUIP,
                                     vexar::ShowAllEquipParam{"0", false, "Equip.", mech, Action::Equip}));
    ASSERT_TRUE(client.runUntil([this] { return list() && list()->stage() && tab() && tab()->currentCards(); }));
    ASSERT_EQ(tab()->shownList().size(), 1u);
    EXPECT_EQ(tab()->shownList()[0]->dbID, 301u);
    EXPECT_FALSE(list()->tabsEnabled());

    load(platform::DeferredEvent::of(EnumEventType::SHOW_ALLEQUIP,
                                     vexar::ShowAllEquipParam{"-1", true, "Reinforce", nullptr, Action::Strengthen}));
    // The window is already on stage from the first opening, so a wait for the stage would end at
    // once. The tabs turning enabled is the sign that the second request has been applied.
    ASSERT_TRUE(client.runUntil([this] { return list()->tabsEnabled(); }));
    EXPECT_EQ(tab()->shownList().size(), 3u) << "the city's opening lists every weapon";
    EXPECT_EQ(tab()->targetMS(), nullptr);
}

TEST_F(EquipWindowsTest, StrengtheningBelowPlayerLevelFiveIsRefused) {
    ownWeapons({0});
    player->level = 4;
    openList(Action::Strengthen);
    // Level 4 is one below the limit, and the refusal comes from the press, not from opening the
    // list. The firm is not opened anywhere else in this test, so a null firm() shows that the
    // press built no window.
    press(*tab(), tab()->currentCards()->card(0).btnChange());
    EXPECT_EQ(alerts, (std::vector<std::string>{"Commander reaches Lv5 to activate"}));
    EXPECT_EQ(firm(), nullptr);
}

TEST_F(EquipWindowsTest, TheFirmOpensAtThePieceOrAtTheFirstWhenItsListLacksIt) {
    ownWeapons({0, 1, 2});
    openFirm(player->equipVec[EnumEquip::WEAPON][2]);
    EXPECT_EQ(firm()->currentIndex(), 2);
    // The copy still carries the second weapon's name and level, so a match on those would give
    // index 1. With dbID 999 it is in no list, and the firm falls back to index 0.
    auto stranger = std::make_shared<EquipVO>(*player->equipVec[EnumEquip::WEAPON][1]);
    stranger->dbID = 999;
    openFirm(stranger);
    EXPECT_EQ(firm()->currentIndex(), 0);
    EXPECT_EQ(firm()->shownPiece(), player->equipVec[EnumEquip::WEAPON][0]);
}

TEST_F(EquipWindowsTest, TheLevelCapIsTestedOnTheStoredLevel) {
    struct Case {
        std::int32_t level;
        bool sends;
    };
    // Player level 10: stored level 29 (shown Lv.30, the cap's figure) still sends; 30 is refused.
    for (const Case& c : {Case{28, true}, Case{29, true}, Case{30, false}, Case{31, false}}) {
        ownWeapons({c.level});
        openFirm(player->equipVec[EnumEquip::WEAPON][0]);
        const auto tab = firm()->strengthenTab();
        ASSERT_TRUE(tab);
        // The recorders add up across cases, so they are emptied after the firm is open and before
        // the presses; what is compared below comes from the two buttons alone.
        asked.clear();
        alerts.clear();
        for (const char* button : {"strengthen", "auto_strengthen"}) {
            press(*tab, tab->children().front()->asContainer()->getChildByName(button));
        }
        if (c.sends) {
            EXPECT_EQ(asked, (std::vector<std::string>{"4134 300", "4432 300"})) << c.level;
            EXPECT_TRUE(alerts.empty()) << c.level;
        } else {
            EXPECT_TRUE(asked.empty()) << c.level;
            EXPECT_EQ(alerts, (std::vector<std::string>{"Already reached the Max Level", "Already reached the Max Level"}))
                << c.level;
        }
    }
}

// The gain is held between 0 and 99, so 150 shows 9 and 9, and -3 shows 0. A gain below ten uses
// mcShi alone and hides mcGe, which the table marks with -1; 12 puts 1 in mcShi and 2 in mcGe. The
// clip's frame number equals the digit, counting from frame 0.
TEST_F(EquipWindowsTest, TheEffectShowsTheGainInTwoDigitsClampedToNinetyNine) {
    ownWeapons({0});
    openFirm(player->equipVec[EnumEquip::WEAPON][0]);
    const auto tab = firm()->strengthenTab();
    struct Case {
        std::int32_t gain;
        std::int32_t shi;
        std::int32_t ge;
    };
    for (const Case& c : {Case{1, 1, -1}, Case{9, 9, -1}, Case{12, 1, 2}, Case{99, 9, 9}, Case{150, 9, 9}, Case{-3, 0, -1}}) {
        tab->showEff(vexar::TabStrengtn::EFFECT_PLAIN, c.gain);
        // showEff leaves its effect as the last child of the tab, so back() is the one for this
        // gain whatever earlier cases left behind.
        const auto effect = std::dynamic_pointer_cast<platform::MovieClip>(tab->children().back());
        ASSERT_TRUE(effect);
        const auto* digits = effect->getChildByName("sprTxt")->asContainer();
        const auto shi = std::dynamic_pointer_cast<platform::MovieClip>(digits->getChildByName("mcShi"));
        const auto ge = std::dynamic_pointer_cast<platform::MovieClip>(digits->getChildByName("mcGe"));
        EXPECT_EQ(shi->currentFrame(), c.shi) << c.gain;
        EXPECT_EQ(ge->visible(), c.ge >= 0) << c.gain;
        if (c.ge >= 0) {
            EXPECT_EQ(ge->currentFrame(), c.ge) << c.gain;
        }
    }
}

} // namespace
} // namespace equiptest
