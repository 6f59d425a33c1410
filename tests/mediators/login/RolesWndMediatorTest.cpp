// The role window's opener and mediator: the cached window filled with each role list, the
// chosen role handed to the login, and the lists it cannot show.
#include "mediators/login/RolesWndMediator.h"

#include "commands/login/ShowRolesCMD.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "login/RoleVO.h"
#include "mediators/login/LoginWindowsHarness.h"
#include "services/ids/LoginIds.h"
#include "uis/login/RoleItemUI.h"
#include "uis/login/RolesWnd.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

using loginwndtest::LoginWindowsHarness;
using loginwndtest::role;
using Strings = std::vector<std::string>;

// Each case gets its own harness, and drives the opener and mediator only through dispatched
// events and taps. The two sample roles are shared pointers, so a case can check that the very
// same object travels from the list to the raised event.
class RolesWndMediatorTest : public testing::Test {
protected:
    // Returns the window from the global cache rather than from the layer, so the result is null
    // when the list led to no window being cached.
    std::shared_ptr<RolesWnd> show(const RoleVO::List& roles) {
        harness.dispatcher().dispatch(EnumEventType::SHOW_ROLES, roles);
        return std::dynamic_pointer_cast<RolesWnd>(GlobalVar::g_Views["RolesWnd"]);
    }
    // The row has to be tapped before the confirm button, because confirming without a selection
    // raises nothing and leaves the window open.
    void choose(const std::shared_ptr<RolesWnd>& window, std::size_t row) {
        harness.tap(window->rows().at(row), "btnitem");
        harness.tapPart(window, "btnok");
    }

    LoginWindowsHarness harness;
    const RoleVO::List roles = {role(11, "Ace"), role(12, "Bolt")};
};

TEST_F(RolesWndMediatorTest, TheWindowIsCachedShownModalAndFilledWithEachList) {
    const auto window = show(roles);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(harness.shown<RolesWnd>(), window);
    ASSERT_EQ(harness.viewManager().stackView().size(), 1u);
    EXPECT_TRUE(harness.viewManager().stackView()[0].modal);
    EXPECT_TRUE(harness.viewManager().stackView()[0].bhide);
    EXPECT_EQ(window->rows().size(), 2u);

    // Confirming takes the first window off the layer, so the second list has to bring the same
    // object back. Its two old rows must give way to the single role 21.
    choose(window, 0);
    EXPECT_EQ(show({role(21, "Dax")}), window) << "the cached window is used again";
    ASSERT_EQ(window->rows().size(), 1u);
    EXPECT_EQ(window->rows()[0]->role()->nroledbid, 21);
}

TEST_F(RolesWndMediatorTest, TheChosenRoleGoesToTheLoginAndTheWindowLeavesTheLayerOnly) {
    const auto window = show(roles);
    // Drops whatever the opening raised, so that the check below sees only what the choice caused.
    harness.events.clear();
    // Disposing would cut this listener.
    const auto listener = window->addSignalListener(BaseWnd::CLICK, [](const std::any&) {});
    choose(window, 1);

    ASSERT_EQ(harness.raised(), Strings{EnumProto::U2LS_NMID_ChooseRoleLogin.name()});
    EXPECT_EQ(std::string(EnumProto::U2LS_NMID_ChooseRoleLogin.name()), "4612");
    // Row 1 is the second role, id 12. Comparing pointers shows that the event carries the list's
    // own object and not a copy.
    EXPECT_EQ(std::any_cast<std::shared_ptr<RoleVO>>(harness.events.entries()[0].data), roles[1]);
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_TRUE(harness.viewManager().stackView().empty());
    EXPECT_TRUE(window->hasSignalListener(BaseWnd::CLICK)) << "not disposed";
    EXPECT_EQ(GlobalVar::g_Views["RolesWnd"], window);

    // The test still holds the window, so its button can be tapped after removal. Row 1 was chosen
    // before, yet no second login request may follow.
    harness.events.clear();
    harness.tapPart(window, "btnok");
    EXPECT_TRUE(harness.raised().empty()) << "off the layer, the mediator no longer listens";
}

TEST_F(RolesWndMediatorTest, ConfirmingWithoutASelectionKeepsTheWindow) {
    const auto window = show(roles);
    harness.events.clear();
    harness.tapPart(window, "btnok");
    EXPECT_TRUE(harness.raised().empty());
    EXPECT_NE(window->parent(), nullptr);
}

TEST_F(RolesWndMediatorTest, AnEmptyRoleListAlertsWithTheWayBackInsteadOfAWindowWithoutChoice) {
    harness.events.clear();
    // A null result also requires that no window is cached under this key when the case starts.
    EXPECT_EQ(show({}), nullptr);
    ASSERT_EQ(harness.raised(), Strings{EnumEventType::SHOW_ALERT.name()});
    const auto& alert = std::any_cast<const std::shared_ptr<MessageVO>&>(harness.events.entries()[0].data);
    EXPECT_EQ(alert->message, GlobalString::LOGIN_FAIL2);
    // The confirm event is one alternative of a variant, and the pointer is null if another is
    // held. The assertions therefore come before each dereference.
    const auto* ok = std::get_if<platform::DeferredEvent>(&alert->okEvtType);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(ok->as(EnumEventType::QUIT_GAME), nullptr);
    // The first check proved that the payload exists; this one reads its value, which must be
    // false.
    EXPECT_FALSE(*ok->as(EnumEventType::QUIT_GAME)) << "back to the zones without a platform logout";
    EXPECT_TRUE(harness.viewManager().stackView().empty());
}

TEST_F(RolesWndMediatorTest, AListWithAnEmptyEntryShowsTheOthers) {
    const auto window = show({nullptr, roles[0]});
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->rows().size(), 1u);
    EXPECT_EQ(window->rows()[0]->role(), roles[0]);
    // Position 0 shows that the skipped entry leaves no gap: the remaining role takes the first
    // place.
    EXPECT_DOUBLE_EQ(window->rows()[0]->x(), 0);
}

} // namespace
} // namespace vexar
