// The character creation mediator: a generated name as soon as the window shows, a new one on
// request, the choice handed to the naming request, and an empty name table.
#include "mediators/login/RegCharWndMediator.h"

#include "global/GlobalFunction.h"
#include "login/NameAndHeadVO.h"
#include "mediators/login/LoginWindowsHarness.h"
#include "platform/random/Random.h"
#include "platform/ui/TextInput.h"
#include "services/ids/LoginIds.h"
#include "support/LogCapture.h"
#include "uis/login/RegCharWnd.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>
#include <optional>

namespace vexar {
namespace {

using loginwndtest::Edition;
using loginwndtest::LoginWindowsHarness;
using Strings = std::vector<std::string>;

// Two rows, so that each draw of the scripted random numbers picks the first (below 0.5) or the
// second row.
constexpr const char* TWO_ROWS = R"(<names>
  <pay enPos1="Iron" enPos2="Wolf" enPos3="Rider"/>
  <pay enPos1="Red" enPos2="Hawk" enPos3="Pilot"/>
</names>)";

class RegCharWndMediatorTest : public testing::Test {
protected:
    std::shared_ptr<RegCharWnd> show(const std::string& nameTable, std::vector<double> draws) {
        Edition edition;
        edition.nameTable = nameTable;
        harness.emplace(edition);
        // The first number makes the window's own placeholder name; the rest draw the rows.
        draws.insert(draws.begin(), 0.0);
        GlobalFunction::setRandomSource(std::make_shared<platform::ScriptedRandom>(std::move(draws)));
        window = std::make_shared<RegCharWnd>();
        harness->viewManager().addView(window, TQViewManager::UI_LAYER, {.modal = true});
        harness->events.clear();
        return window;
    }
    std::string name() const { return LoginWindowsHarness::input(window, "txtname")->text(); }
    void tap(const std::string& path) {
        auto target = window->getChildByName(path);
        harness->windows.tap(target ? *target : *LoginWindowsHarness::part(window, path));
    }

    std::optional<LoginWindowsHarness> harness;
    std::shared_ptr<RegCharWnd> window;
};

TEST_F(RegCharWndMediatorTest, TheWindowGetsAGeneratedNameAtOnceAndANewOneOnRequest) {
    // Third part, first part, second part: from rows 2, 1, 2, then 1, 2, 1.
    show(TWO_ROWS, {0.9, 0.1, 0.9, 0.1, 0.9, 0.1});
    EXPECT_EQ(name(), "IronHawkPilot");
    tap("btnrandom");
    EXPECT_EQ(name(), "RedWolfRider");
    EXPECT_TRUE(harness->raised().empty());
}

TEST_F(RegCharWndMediatorTest, StartHandsTheChoiceToTheNamingRequest) {
    show(loginwndtest::kNameTable, {0.5, 0.5, 0.5});
    tap("btnicon3");
    LoginWindowsHarness::input(window, "txtname")->setText("Kestrel");
    tap("btnstart");
    ASSERT_EQ(harness->raised(), Strings{EnumProto::U2CHANEL_NMID_SetNameAndHead.name()});
    const auto& choice = std::any_cast<const NameAndHeadVO&>(harness->events.entries()[0].data);
    EXPECT_EQ(choice.head, 1553);
    EXPECT_EQ(choice.name, "Kestrel");
}

TEST_F(RegCharWndMediatorTest, WithAnEmptyNameTableTheWindowKeepsItsOwnName) {
    testsupport::LogCapture log;
    show("<names/>", {});
    EXPECT_EQ(name(), "测试号1");
    tap("btnrandom");
    EXPECT_EQ(name(), "测试号1");
    EXPECT_TRUE(log.containsAny("no row"));
    tap("btnstart");
    EXPECT_EQ(harness->raised(), Strings{EnumProto::U2CHANEL_NMID_SetNameAndHead.name()});
}

TEST_F(RegCharWndMediatorTest, AWindowOffTheLayerIsNoLongerServed) {
    show(loginwndtest::kNameTable, {0.5, 0.5, 0.5});
    harness->viewManager().removeView(window, TQViewManager::UI_LAYER);
    window->setRandamName("Kept");
    harness->windows.root->addQuiackChild(window);
    tap("btnrandom");
    tap("btnstart");
    EXPECT_EQ(name(), "Kept");
    EXPECT_TRUE(harness->raised().empty());
}

} // namespace
} // namespace vexar
