// The evolution chamber in the whole client: it opens on the pane asked for or the one shown
// last, hands every pane the one record of the opening, refuses the charge pane without an
// advanced mech (the tab going back), goes back to the city, opens its help and, after a reset,
// selects the reset pane.
#include "commands/service/cs/evolution/EvolutionClient.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/TabBar.h"
#include "support/ChildPath.h"
#include "uis/evolution/EvolutionChamberData.h"
#include "uis/evolution/EvolutionChamberWnd.h"
#include "uis/evolution/TabCharge.h"
#include "uis/evolution/TabReset.h"
#include "uis/evolution/TabSmelt.h"
#include "uis/evolution/TabTraining.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace evolutiontest {
namespace {

using vexar::EnumEventType;
using vexar::EvolutionChamberWnd;

// The tests name panes by index: 0 is training, 1 smelting, 2 the reset pane and 3 the charge
// pane. The player starts without an advanced mech, so a test that wants pane 3 has to call
// advanceOneMech() first.
class EvolutionChamberWndTest : public EvolutionClient {
protected:
    static std::shared_ptr<EvolutionChamberWnd> chamber() { return vexar::cachedWindow<EvolutionChamberWnd>(); }
    // Being on the stage and being visible are separate conditions, and a pane or window kept for
    // reuse may fail either one. Null counts as not shown, so a pane that was never built passes
    // an EXPECT_FALSE.
    static bool shown(const std::shared_ptr<platform::DisplayObject>& object) {
        return object && object->stage() && object->visible();
    }
    // The pane of that class in the chamber's display tree, or nullptr.
    template <typename Pane> static std::shared_ptr<Pane> pane() { return find<Pane>(chamber()); }
    // Depth first, the object itself before its children. A null object is allowed: both casts
    // then give null and the search ends with nullptr.
    template <typename Pane> static std::shared_ptr<Pane> find(const std::shared_ptr<platform::DisplayObject>& object) {
        if (auto found = std::dynamic_pointer_cast<Pane>(object)) {
            return found;
        }
        const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object);
        if (!container) {
            return nullptr;
        }
        for (const auto& child : container->children()) {
            if (auto found = find<Pane>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    // Looks only at the chamber's direct children, unlike find(), and takes the first tab bar
    // among them.
    static std::shared_ptr<platform::TabBar> tabBar() {
        for (const auto& child : chamber()->children()) {
            if (auto bar = std::dynamic_pointer_cast<platform::TabBar>(child)) {
                return bar;
            }
        }
        return nullptr;
    }
    // As a tap on the tab does.
    void tapTab(int index) {
        // The selection alone starts the change; the frame run after it lets the chamber finish
        // before the test looks at the panes.
        tabBar()->setSelectedIndex(index);
        client.runFrame();
    }
    // Goes straight into the player's list and raises no event. The chamber therefore has to look
    // at the mechs when the tab is chosen, not remember what it found at its opening.
    void advanceOneMech() {
        auto mech = std::make_shared<vexar::VexarVO>();
        mech->dbID = 5;
        mech->plusLv = 1;
        player->vexarVec.push_back(mech);
    }
};

TEST_F(EvolutionChamberWndTest, TheFirstOpeningShowsTrainingAndTheNextKeepsThePaneShownLast) {
    // -1 asks for no particular pane. With nothing shown before, that means pane 0; at the later
    // opening it means pane 1, the one on show when the chamber was left.
    openChamber(-1);
    EXPECT_EQ(chamber()->getCurrTab(), 0);
    ASSERT_TRUE(shown(pane<vexar::TabTraining>()));
    const auto first = chamber()->chamberData();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pane<vexar::TabTraining>()->chamberData(), first);
    EXPECT_EQ(first->self, selfModel);

    tapTab(1);
    ASSERT_TRUE(shown(pane<vexar::TabSmelt>()));
    EXPECT_EQ(pane<vexar::TabSmelt>()->chamberData(), first) << "every pane gets the one record";
    EXPECT_FALSE(shown(pane<vexar::TabTraining>()));

    tap(*testsupport::childAs<platform::Button>(chamber(), "btnreturn"));
    EXPECT_FALSE(shown(chamber())) << "hidden for reuse";
    openChamber(-1);
    EXPECT_EQ(chamber()->getCurrTab(), 1);
    EXPECT_NE(chamber()->chamberData(), first) << "a fresh record each opening";
    EXPECT_EQ(pane<vexar::TabSmelt>()->chamberData(), chamber()->chamberData());

    // An index given outright wins over the pane remembered, here 0 over 1, even while the chamber
    // is already open.
    openChamber(0);
    EXPECT_EQ(chamber()->getCurrTab(), 0);
    EXPECT_TRUE(shown(pane<vexar::TabTraining>()));
}

TEST_F(EvolutionChamberWndTest, BoostIsRefusedUntilAMechIsAdvanced) {
    // Refused at the opening itself: no pane has been shown yet to fall back on, so the chamber
    // takes pane 0.
    openChamber(3);
    EXPECT_EQ(alerts().back(), vexar::GlobalString::NO_ADVANCE_VEXAR);
    EXPECT_EQ(chamber()->getCurrTab(), 0);
    EXPECT_TRUE(shown(pane<vexar::TabTraining>()));

    tapTab(2);
    // Alerts pile up over the test, so the count is taken just before the tap. Exactly one more is
    // allowed, which also shows that moving the tab back from 3 to 2 raises no alert of its own.
    const std::size_t before = alerts().size();
    tapTab(3);
    ASSERT_EQ(alerts().size(), before + 1);
    EXPECT_EQ(alerts().back(), vexar::GlobalString::NO_ADVANCE_VEXAR);
    EXPECT_EQ(tabBar()->selectedIndex(), 2) << "the tab goes back to the pane shown";
    EXPECT_TRUE(shown(pane<vexar::TabReset>()));
    EXPECT_FALSE(shown(pane<vexar::TabCharge>()));

    advanceOneMech();
    tapTab(3);
    EXPECT_EQ(alerts().size(), before + 1);
    EXPECT_TRUE(shown(pane<vexar::TabCharge>()));
    EXPECT_EQ(pane<vexar::TabCharge>()->chamberData(), chamber()->chamberData());
}

TEST_F(EvolutionChamberWndTest, CloseGoesToTheCityAndHelpOpensItsTopic) {
    openChamber(0);
    tap(*testsupport::childAs<platform::Button>(chamber(), "btnhelp"));
    EXPECT_EQ(loads().back(), "vipgroup SHOW_DIRECT");
    client.runFrame();
    // The help was opened over the chamber; whatever lies above it is closed first so that the
    // chamber's own close button gets the next tap.
    client.closeWindowsAbove(chamber());
    tap(*testsupport::childAs<platform::Button>(chamber(), "btnclose"));
    EXPECT_EQ(loads().back(), "citygroup SHOW_CITY");
}

TEST_F(EvolutionChamberWndTest, TheTabsEndBeforeTheHelpButton) {
    openChamber(0);
    const auto help = testsupport::childAs<platform::Button>(chamber(), "btnhelp");
    ASSERT_TRUE(help && tabBar());
    EXPECT_EQ(tabBar()->numTabs(), 4);
    // Both bounds are measured in the chamber's coordinates, as the two objects need not share a
    // parent. Touching edges pass; an overlap does not.
    EXPECT_LE(tabBar()->getBounds(chamber().get()).right(), help->getBounds(chamber().get()).x);
}

TEST_F(EvolutionChamberWndTest, AResetSelectsAndRefillsTheResetPane) {
    openChamber(0);
    const auto record = chamber()->chamberData();
    // The event alone moves the chamber from pane 0 to pane 2. It is no new opening, so the pane
    // gets the record made when the chamber opened.
    raise(EnumEventType::UPDATE_RESETMS);
    EXPECT_EQ(chamber()->getCurrTab(), 2);
    EXPECT_TRUE(shown(pane<vexar::TabReset>()));
    EXPECT_EQ(pane<vexar::TabReset>()->chamberData(), record);
}

} // namespace
} // namespace evolutiontest
