// The pilots end to end: the desktop edition logged in to the sandbox by taps and typing, the
// roster the sandbox's game server pushes after the login shown in the pilot list opened from the
// city, a pilot's preview, dismissing a pilot through the preview and the confirmation (accepted,
// and refused by a server whose script says no), and recruiting in the pilot school, with the
// list and the preview drawn off screen.
#include "SandboxClientTest.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/RecruitVO.h"
#include "platform/container/Container.h"
#include "platform/display/TextField.h"
#include "support/Colours.h"
#include "support/ContentFiles.h"
#include "uis/pilot/AllPilotWnd.h"
#include "uis/pilot/PilotSchoolWnd.h"
#include "uis/pilot/ViewPilotWnd.h"
#include "views/WindowOpener.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Fixture that drives the pilot list, the preview and the school by taps and compares the cards on
// show with the player's roster, which the sandbox's server fills. Changes are awaited in the
// model first and then looked for in the window, since the view follows the data. openPilotList
// has to run first, because the card helpers read the page on show.
class PilotsEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }
    // The names on the pilot cards of the page on show, empty places left out.
    std::vector<std::string> cardNames() const {
        std::vector<std::string> names;
        // A page has four places, numbered from 1. An unused place has no visible name field, so a
        // page holding two pilots gives two names.
        for (int k = 1; k <= 4; ++k) {
            const auto field = std::dynamic_pointer_cast<platform::TextField>(shown("txtname" + std::to_string(k)));
            if (field) {
                names.push_back(field->text());
            }
        }
        return names;
    }
    std::vector<std::string> listedNames(std::size_t count) const {
        std::vector<std::string> names;
        const auto& pilots = player()->pilotVec;
        // The count is cut to the roster's size: asking for 6 when 5 pilots are left gives 5
        // names.
        for (std::size_t i = 0; i < std::min(count, pilots.size()); ++i) {
            names.push_back(pilots[i]->name);
        }
        return names;
    }
    bool hasPilot(std::int32_t dbid) const { return player()->getPilotByDBID(dbid) != nullptr; }

    // Logged in with the roster, the troops and the school's slots in place, the pilot list open.
    void openPilotList() {
        logIn();
        // All three parts must be complete before the list opens: six pilots, six pairs of mech
        // and pilot, and four recruiting slots. Opening sooner could show a half-filled list.
        ASSERT_TRUE(runUntil([this] {
            return player()->pilotVec.size() == 6 && player()->vexarWithPilotVec.size() == 6 &&
                   client->find<vexar::SelfModel>()->vecRecruit.size() == 4;
        }));
        tap(shown("btnpilot"));
        // Six pilots fill the first page, so four visible names mean the list has been drawn with
        // its data.
        ASSERT_TRUE(runUntil([this] { return shown("spr_all_pilot") != nullptr && cardNames().size() == 4; }));
        runFor(300);
    }
    // The card whose name is shown, counted from 1, or 0.
    int cardOf(const std::string& name) const {
        // Searches the page on show and nothing else, so 0 can also mean that the pilot is on
        // another page.
        for (int k = 1; k <= 4; ++k) {
            const auto field = std::dynamic_pointer_cast<platform::TextField>(shown("txtname" + std::to_string(k)));
            if (field && field->text() == name) {
                return k;
            }
        }
        return 0;
    }
    // The preview's "Dismiss" on the card's pilot.
    void askToDismiss(const std::string& name) {
        const int card = cardOf(name);
        ASSERT_NE(card, 0) << name;
        tap(shown("btnview" + std::to_string(card)));
        ASSERT_TRUE(runUntil([this] { return shown("spr_pilot_dlg_en") != nullptr; }));
        tap(shown("btnleft"));
    }
    void confirm() {
        ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; }));
        tap(shown("btnok"));
    }
};

TEST_F(PilotsEndToEndTest, TheListShowsTheServersPilotsAndADismissedPilotLeavesWithItsPair) {
    openPilotList();

    ASSERT_EQ(player()->pilotVec.front()->dbid, 1) << "the main troop's pilot leads";
    EXPECT_EQ(cardNames(), listedNames(4));
    // Six pilots at four to a page make two pages.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(shown("txtpage"))->text(), "1/2");
    const auto list = screenshot("pilots.png");
    ASSERT_TRUE(list);
    EXPECT_GT(list->colourCount(), 16u);
    EXPECT_TRUE(testsupport::colourNear(list->pixel(52, 300), 0x8E6CC8, 40)) << "the first card's frame";
    EXPECT_GT(testsupport::countNear(*list, 50, 100, 880, 420, 0xFFFFFF, 30), 100) << "names and digits";

    const int kai = cardOf("Kai");
    ASSERT_NE(kai, 0);
    tap(shown("btnview" + std::to_string(kai)));
    ASSERT_TRUE(runUntil([this] { return shown("spr_pilot_dlg_en") != nullptr; }));
    runFor(300);
    const auto detail = screenshot("pilot_detail.png");
    ASSERT_TRUE(detail);
    EXPECT_TRUE(testsupport::colourNear(detail->pixel(183, 300), 0xB08D57, 40)) << "the dialog's frame";
    const auto preview = vexar::cachedWindow<vexar::ViewPilotWnd>();
    ASSERT_TRUE(preview && preview->data());
    EXPECT_EQ(preview->data()->name, "Kai");

    tap(shown("btnleft"));
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; }));
    // The confirmation's own text is recorded among the alerts, so it can be read before OK is
    // tapped.
    EXPECT_NE(alerts.back().find("[Kai] already reset attributes."), std::string::npos) << alerts.back();
    tap(shown("btnok"));
    // Kai has dbid 3 in the sandbox. The reply arrives some frames after the tap, hence the wait.
    ASSERT_TRUE(runUntil([this] { return !hasPilot(3); }));
    // The pair and the mech in it are separate entries: pair 106 goes with the pilot, while mech 9
    // remains in the hangar.
    EXPECT_EQ(player()->getVexarWithPilotByDBID(106), nullptr) << "Kai's idle pair is gone";
    EXPECT_NE(player()->getVexarByDBID(9), nullptr) << "its mech stays";
    EXPECT_EQ(player()->pilotVec.size(), 5u);
    // Five pilots are left, so the first page is full again: the cards after Kai's move up and the
    // former fifth pilot takes the last place.
    ASSERT_TRUE(runUntil([this] { return cardOf("Kai") == 0; }));
    EXPECT_EQ(cardNames(), listedNames(4));
}

TEST_F(PilotsEndToEndTest, ThePilotsInTheTroopsAreNotDismissed) {
    openPilotList();

    askToDismiss("Lina");
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back(), "Cannot dismiss Pilots within the Formation.");
    // Nothing is expected to happen, so there is nothing to wait for; a long fixed run gives a
    // wrongly sent dismissal time to take effect.
    runFor(1000);
    EXPECT_TRUE(hasPilot(1));
    EXPECT_EQ(player()->pilotVec.size(), 6u);
}

// Inherits the helpers and changes just the server's scripts, so the client goes through the same
// steps as in an accepted dismissal and the reply alone differs.
class RefusingPilotsEndToEndTest : public PilotsEndToEndTest {
protected:
    // The sandbox's scripts, with a game server that refuses every dismissal.
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        const auto scripts = folders.path() / "scripts";
        // The scripts are copied to the test's temporary folder first, so overwriting one leaves
        // the shared content as it is.
        std::filesystem::copy(testsupport::contentPath() / "sandbox", scripts, std::filesystem::copy_options::recursive);
        // Opening the file for writing replaces the copied script. The reply returns the requested
        // pilot's id with a non-zero nret, so a client that ignored nret would remove the right
        // pilot and fail the test. The temporary stream closes at the end of the statement, which
        // puts the text on disk before the sandbox gets the folder.
        std::ofstream(scripts / "game" / "4166.txt") << "reply 4167 { nret: 1 npilotdbid: $REQUEST.npilotdbid }\n";
        settings.scriptFolder = scripts;
    }
};

TEST_F(RefusingPilotsEndToEndTest, ARefusedDismissalShowsTheErrorAndChangesNothing) {
    openPilotList();
    // Six covers the whole roster, so the later comparison also notices a changed order.
    const auto before = listedNames(6);

    askToDismiss("Kai");
    confirm();
    // The confirmation has already added an alert, so the error is recognised by the list growing,
    // not by its being non-empty.
    const std::size_t shownAlerts = alerts.size();
    ASSERT_TRUE(runUntil([&] { return alerts.size() > shownAlerts; })) << "the error code's text";
    runFor(500);
    EXPECT_TRUE(hasPilot(3));
    EXPECT_NE(player()->getVexarWithPilotByDBID(106), nullptr);
    EXPECT_EQ(listedNames(6), before);
    EXPECT_NE(cardOf("Kai"), 0);
}

TEST_F(PilotsEndToEndTest, TheSchoolRecruitsThePilotItOffers) {
    openPilotList();
    tap(shown("btnclose"));
    // The school is entered from the city, so the list must be closed and the city back before its
    // button can be tapped.
    ASSERT_TRUE(runUntil([this] { return inCity && shown("btnschool") != nullptr; }));
    tap(shown("btnschool"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_recruit_grid_en") != nullptr; }));
    runFor(300);
    const auto school = screenshot("school.png");
    ASSERT_TRUE(school);
    EXPECT_GT(school->colourCount(), 16u);

    const auto recruit = shown("btnrecruit");
    ASSERT_TRUE(recruit);
    tap(recruit);
    ASSERT_TRUE(runUntil([this] { return hasPilot(21); }));
    // The whole list is searched, as the message need not be the last alert raised.
    EXPECT_NE(std::find(alerts.begin(), alerts.end(), "Successfully recruited Pilot"), alerts.end());
    EXPECT_EQ(player()->getPilotByDBID(21)->name, "Vera");
    // The new pilot and the state of the slot are awaited separately, so the test does not depend
    // on which changes first. The checks for an empty list and an empty slot keep the wait from
    // dereferencing null.
    ASSERT_TRUE(runUntil([this] {
        const auto& slots = client->find<vexar::SelfModel>()->vecRecruit;
        return !slots.empty() && slots[0] && slots[0]->state == vexar::RecruitVO::STATE_RECRUITED;
    }));
}

} // namespace
