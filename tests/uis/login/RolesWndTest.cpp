// The role window and its rows: two rows to a line, the role chosen last on this device selected
// and marked, the rows' texts and head pictures, moving the selection by a tap, and confirming.
#include "uis/login/RolesWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "login/RoleVO.h"
#include "mediators/login/LoginWindowsHarness.h"
#include "platform/display/TextField.h"
#include "support/ChildPath.h"
#include "support/IconFixture.h"
#include "uis/common/IconProxy.h"
#include "uis/login/RoleItemUI.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>
#include <optional>

namespace vexar {
namespace {

using loginwndtest::LoginWindowsHarness;
using loginwndtest::role;

// Each test gets its own harness and a window put straight on the harness root, then drives it
// through setData and taps. What the window raises lands in raised as pairs of click type and
// role, so a test can check both that a click happened and which role it carried. The harness is a
// member declared before the window, so it is ready when the constructor body creates the window
// and it is destroyed after it.
class RolesWndTest : public testing::Test {
protected:
    RolesWndTest() {
        // The window's own clicks only: its mediator would take it off the layer.
        window = std::make_shared<RolesWnd>();
        clicks = window->addSignalListener(BaseWnd::CLICK, [this](const std::any& value) {
            const auto click = ClickVO::of(value);
            // The cast needs exactly a shared pointer to a RoleVO. A click with any other payload
            // throws here, so this listener also holds the window to carrying a role with its
            // clicks.
            raised.emplace_back(click->type, std::any_cast<std::shared_ptr<RoleVO>>(click->data));
        });
        harness.windows.root->addChild(window);
    }
    // The texts sit inside the row's first child, its skin, not on the row itself. An index past
    // the last row throws from at() instead of reading beyond the list.
    std::string rowText(std::size_t index, const std::string& name) const {
        return testsupport::childAs<platform::TextField>(window->rows().at(index)->getChildAt(0), name)->text();
    }
    bool shown(std::size_t index, const std::string& name) const {
        return testsupport::childAt(window->rows().at(index)->getChildAt(0), name)->visible();
    }
    // One flag per row in list order, so comparing with a whole vector checks the number of rows
    // and that no second row is selected, as well as the chosen one.
    std::vector<bool> selection() const {
        std::vector<bool> selected;
        for (const auto& row : window->rows()) {
            selected.push_back(row->bSelect());
        }
        return selected;
    }
    void confirm() { harness.tapPart(window, "btnok"); }

    LoginWindowsHarness harness;
    std::shared_ptr<RolesWnd> window;
    platform::ScopedConnection clicks;
    std::vector<std::pair<std::string, std::shared_ptr<RoleVO>>> raised;
    const RoleVO::List roles = {role(11, "Ace", 7), role(12, "Bolt", 30), role(13, "Cyd", 2)};
};

TEST_F(RolesWndTest, RowsStandTwoToALineInListOrder) {
    window->setData(roles);
    ASSERT_EQ(window->rows().size(), 3u);
    // Three rows are the fewest that show the wrap: index 0 and 1 fill the first line at columns 0
    // and 1, and index 2 goes back to column 0 one line down.
    const std::vector<std::pair<double, double>> places = {
        {0, 0}, {RolesWnd::COLUMN_STEP, 0}, {0, RolesWnd::LINE_STEP}};
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(window->rows()[index]->role(), roles[index]);
        EXPECT_DOUBLE_EQ(window->rows()[index]->x(), places[index].first) << index;
        EXPECT_DOUBLE_EQ(window->rows()[index]->y(), places[index].second) << index;
    }
}

TEST_F(RolesWndTest, ARowShowsNameLevelZoneAndHead) {
    auto named = role(11, "<font color='#FF0000'>Ace</font>", 7);
    named->servername = "Beta";
    named->nheadid = 1424;
    named->iconurl = "res/pilot/pilot1424.png";
    // The second role keeps the defaults for zone name, head id and icon address, so one filling
    // covers a complete role and a bare one.
    window->setData({named, role(12, "Bolt", 30)});

    EXPECT_EQ(rowText(0, "txtName"), "<font color='#FF0000'>Ace</font>");
    EXPECT_EQ(rowText(0, "txtLevel"), "7");
    EXPECT_EQ(rowText(0, "txtServerName"), GlobalString::YUAN + " Beta");
    EXPECT_EQ(rowText(1, "txtServerName"), GlobalString::YUAN) << "a zone the list lacks";
    // Nothing has been stored as the last role, so the first row is neither selected nor marked
    // merely for being first.
    EXPECT_FALSE(shown(0, "bgSelect"));
    EXPECT_FALSE(shown(0, "imgLast"));

    // Unlike the texts, the head picture is looked for among the row's direct children. A row
    // whose icon has no request adds "none", so the list also proves that the bare role has an
    // icon which asked for nothing.
    std::vector<std::string> heads;
    for (const auto& row : window->rows()) {
        for (std::int32_t child = 0; child < row->numChildren(); ++child) {
            if (const auto icon = std::dynamic_pointer_cast<IconProxy>(row->getChildAt(child))) {
                const auto& request = icontest::IconView::requestOf(*icon);
                heads.push_back(request ? request->url() + " " + request->name() : "none");
            }
        }
    }
    // The request's name is built from the head id, 1424 giving PilotIcon1424, while the address
    // is the role's iconurl unchanged.
    EXPECT_EQ(heads, (std::vector<std::string>{"res/pilot/pilot1424.png PilotIcon1424", "none"}));
}

TEST_F(RolesWndTest, TheZoneFollowsItsLabelAfterASpaceExceptInChinese) {
    // The language is a global that outlives this window. It is put back before the expectation,
    // and the text is copied out while "cn_s" still holds for both filling and reading.
    const std::string saved = GlobalConfig::g_language;
    auto named = role(11, "Ace", 7);
    named->servername = "Beta";
    GlobalConfig::g_language = "cn_s";
    window->setData({named});
    const std::string chinese = rowText(0, "txtServerName");
    GlobalConfig::g_language = saved;
    EXPECT_EQ(chinese, GlobalString::YUAN + "Beta");
}

TEST_F(RolesWndTest, TheRoleChosenLastStartsSelectedAndMarked) {
    // Despite the key's name the stored value is a role id: 12 picks the role at index 1. It must
    // be in place before setData, which applies it while filling the rows.
    harness.putLocal(RolesWnd::LAST_SERVER_KEY, 12);
    window->setData(roles);
    EXPECT_EQ(selection(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(shown(1, "bgSelect"));
    EXPECT_TRUE(shown(1, "imgLast"));
    EXPECT_EQ(window->selectedRole(), roles[1]);

    confirm();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, RolesWnd::LOGIN_ROLE.name());
    EXPECT_EQ(raised[0].second, roles[1]);
}

TEST_F(RolesWndTest, WithoutTheLastRoleNothingIsSelectedAndConfirmDoesNothing) {
    // Three values that must match no role: an id not in the list, the text "12" although a role
    // with the number 12 exists, and null. The raised list is not cleared between them, so one
    // stray click fails the later rounds too.
    for (const nlohmann::json& stored : {nlohmann::json(99), nlohmann::json("12"), nlohmann::json(nullptr)}) {
        harness.putLocal(RolesWnd::LAST_SERVER_KEY, stored);
        window->setData(roles);
        EXPECT_EQ(selection(), (std::vector<bool>{false, false, false})) << stored;
        harness.windows.sounds.clear();
        confirm();
        EXPECT_TRUE(raised.empty());
        EXPECT_EQ(harness.windows.sounds, std::vector<std::string>{"button"}) << "only the tap sound";
        // Confirming with no selection must leave the stored value as it was, even one that is not
        // a number.
        EXPECT_EQ(harness.localData(RolesWnd::LAST_SERVER_KEY), stored);
    }
}

TEST_F(RolesWndTest, ATapMovesTheSelectionSilentlyAndConfirmRemembersIt) {
    harness.putLocal(RolesWnd::LAST_SERVER_KEY, 11);
    window->setData(roles);
    harness.windows.sounds.clear();
    harness.tap(window->rows()[2], "btnitem");
    // Selection and mark come apart here: the highlight follows the tap from index 0 to index 2,
    // while the mark still stands for the stored id 11.
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(shown(0, "bgSelect"));
    EXPECT_TRUE(shown(0, "imgLast")) << "the mark stays on the role chosen last";
    EXPECT_TRUE(harness.windows.sounds.empty());
    EXPECT_TRUE(raised.empty());

    confirm();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].second, roles[2]);
    // Confirming replaces the stored 11 with 13, the id of the role at index 2.
    EXPECT_EQ(harness.localData(RolesWnd::LAST_SERVER_KEY), nlohmann::json(13));
}

TEST_F(RolesWndTest, FillingAgainStartsFromNoSelectionThenAppliesTheStoredRole) {
    window->setData(roles);
    harness.tap(window->rows()[0], "btnitem");
    confirm();
    // Role 11, just confirmed, comes back at index 1 while the stored id is now 21. A selection
    // carried over by role would light the second row; the stored id must win.
    const RoleVO::List others = {role(21, "Dax"), role(11, "Ace")};
    harness.putLocal(RolesWnd::LAST_SERVER_KEY, 21);
    window->setData(others);
    ASSERT_EQ(window->rows().size(), 2u);
    EXPECT_EQ(selection(), (std::vector<bool>{true, false}));
    EXPECT_EQ(window->selectedRole(), others[0]);

    // The stored id is still 21 and this list has only 31, so the earlier choice must not survive
    // as a selected role that has no row.
    window->setData({role(31, "Eve")});
    EXPECT_EQ(window->selectedRole(), nullptr);
    EXPECT_EQ(window->rows().size(), 1u) << "the earlier rows are gone";
}

TEST_F(RolesWndTest, TheConfirmButtonIsRenamedAndLabelled) {
    const auto button = std::dynamic_pointer_cast<platform::Button>(LoginWindowsHarness::part(window, "btnok"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(LoginWindowsHarness::part(window, "btnsimbut"), nullptr);
    // The caption is part of the button's up state, so it is read from that skin and not from the
    // button's own children.
    const auto caption = testsupport::childAs<platform::TextField>(button->upSkin(), "txtname");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), GlobalString::BTNNAME_OK);
}

} // namespace
} // namespace vexar
