// The new-server activity window in the whole client over the sample activity table: the first
// activity chosen at the first opening and kept at the next, the details of a tapped row, the
// quota and the claim state by the reached and claimed gifts and the pushed counts, the claim's
// gift id, the reward's preview, and the counts and marks a new account does not inherit.
#include "support/client/GameServerMessages.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/NewServerActModel.h"
#include "models/SelfModel.h"
#include "models/vo/NewServerActVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "protocol/task.pb.h"
#include "services/ids/GiftIds.h"
#include "support/ChildPath.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ViewItemParam.h"
#include "uis/task/NewServerActWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace tasktest {
namespace {

using vexar::EnumEventType;
using vexar::NewServerActWnd;

// Drives the new-server activity window from outside and reads back what it draws. A test opens
// the window through the load-group event, then feeds it state by two routes: gift lists written
// into the self model and announced by an event, and claim counts received as a server message.
// Selection and clicks go straight to the list and to onClick, and each helper runs frames so that
// the result is drawn before it is read. Outgoing claims and previews are noted in raised, in the
// order they occur.
class NewServerActWndTest : public testsupport::GameServerMessages {
protected:
    // The base set-up has to succeed first, since the container and dispatcher used below come
    // from the client it starts. The wrapper stops here on a fatal failure instead of going on to
    // null models.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        self = client.container()->find<vexar::SelfModel>();
        model = client.container()->find<vexar::NewServerActModel>();
        ASSERT_TRUE(self && model);
        dispatcher().addEventListener(vexar::EnumProto::U2CHANEL_NMID_GetGiftAward.name(),
                                      [this](const platform::Event& event) {
                                          // The number 4268 is a fixed label in the log; only the
                                          // gift id after it comes from the event, so a claim of
                                          // gift 71 is noted as "4268 71".
                                          raised.push_back("4268 " + std::to_string(*event.as(
                                                                         vexar::EnumProto::U2CHANEL_NMID_GetGiftAward)));
                                      });
        dispatcher().addEventListener(EnumEventType::SHOW_VIEWITEM.name(), [this](const platform::Event&) {
            raised.push_back("SHOW_VIEWITEM");
        });
    }

    // The window event travels inside the load request and is raised once the group is loaded, so
    // opening takes several frames. A failed assertion leaves only this helper, not the test that
    // called it.
    void open() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("vipgroup", platform::DeferredEvent(EnumEventType::SHOW_NEWSERVACT));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage(); }));
        client.runFrame(100);
    }
    std::shared_ptr<NewServerActWnd> window() const { return vexar::cachedWindow<NewServerActWnd>(); }
    // Looks under the window's first child, where the texts lie. A missing field gives "(none)"
    // rather than a crash, so the comparison fails with a readable value.
    std::string text(const char* name) const {
        const auto field = testsupport::childAs<platform::TextField>(window()->getChildAt(0), name);
        return field ? field->text() : "(none)";
    }
    // The caption of the button that shows, "award:" or "disabled:" before it.
    std::string button() const {
        const auto award = testsupport::childAs<platform::Button>(window(), "btnaward");
        const auto disabled = testsupport::childAs<platform::Button>(window(), "btndisable");
        // Exactly one of the two buttons has to show. Equal visibility returns a text that no
        // expectation matches, so a window showing both or neither fails every caption check.
        if (!award || !disabled || award->visible() == disabled->visible()) {
            return "(both or neither)";
        }
        const auto& shown = award->visible() ? award : disabled;
        const auto caption = testsupport::childAs<platform::TextField>(shown->upSkin(), "txtname");
        return std::string(award->visible() ? "award:" : "disabled:") + (caption ? caption->text() : "");
    }
    // Both lists are replaced whole, so a claimed gift has to be named in the reached list again
    // if it is to stay there. The event comes after the writes because its listeners read the new
    // lists.
    void gifts(std::vector<std::int32_t> reached, std::vector<std::int32_t> claimed) {
        self->arrGift = std::move(reached);
        self->arrAwardedGift = std::move(claimed);
        raise(EnumEventType::UPDATE_ALL_GIFT);
    }
    // Sends one activity's count as the server would. The count replaces the former one: 99
    // followed by -1 against a quota of 100 leaves 101, not 2.
    void counts(std::int32_t activity, std::int32_t count) {
        protocol::Channel2U_ActivityInfo info;
        auto* entry = info.add_vactivityinfos();
        entry->set_nactivityid(activity);
        entry->set_ncount(count);
        receive(4461, info);
    }
    void tapRow(std::int32_t index) {
        window()->list()->setSelectedIndex(index);
        client.runFrame();
    }
    // Buttons lie either directly in the window or in its first child, so both are searched. The
    // click handler is called directly, without pointer input or a check that the button is
    // visible.
    void press(const char* name) {
        auto found = testsupport::childAs<platform::Button>(window(), name);
        if (!found) {
            found = testsupport::childAs<platform::Button>(window()->getChildAt(0), name);
        }
        ASSERT_NE(found, nullptr) << name;
        window()->onClick(*found);
        client.runFrame();
    }

    std::shared_ptr<vexar::SelfModel> self;
    std::shared_ptr<vexar::NewServerActModel> model;
    // Grows through the whole test and is not cleared by any helper, so an expectation compares
    // everything raised so far.
    std::vector<std::string> raised;
};

TEST_F(NewServerActWndTest, TheFirstActivityIsChosenAndShowsItsTextsAndRewards) {
    open();
    EXPECT_EQ(window()->selectedIndex(), 0);
    EXPECT_TRUE(window()->selected()->bSelect);
    EXPECT_EQ(text("txtinfo"), "Reach <font color='#F7DC6F'>level 10</font> to claim");
    EXPECT_EQ(text("txtcount"), "Unlimited");
    EXPECT_EQ(text("txtitemcount"), "×5");
    EXPECT_EQ(button(), "disabled:Terms Not Meet");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The date after it is left unchecked.
    EXPECT_EQ(text("txttime").rfind("Ends: ", 0), 0u) << text("txttime");
}

// With a quota of 100, a count of 40 leaves 60 and a count of 100 leaves none. The count is still
// 100 when the gift becomes claimed, so the last step also shows that "Already Received" takes
// precedence over the exhausted quota.
TEST_F(NewServerActWndTest, AQuotaShowsWhatIsLeftAndTheClaimFollowsTheGiftsAndTheCounts) {
    open();
    tapRow(1);
    EXPECT_EQ(window()->selected()->id, 71u);
    EXPECT_FALSE(model->getActivityByID(70)->bSelect) << "the previous row loses its mark";
    gifts({71}, {});
    counts(71, 40);
    EXPECT_EQ(text("txtcount"), "60/100");
    EXPECT_EQ(button(), "award:Receive Reward");
    press("btnaward");
    EXPECT_EQ(raised, std::vector<std::string>{"4268 71"});
    counts(71, 100);
    EXPECT_EQ(text("txtcount"), "No Awards Left");
    EXPECT_EQ(button(), "disabled:Awards Not Enough");
    gifts({71}, {71});
    EXPECT_EQ(button(), "disabled:Already Received");
}

// What is left is quota less count, which can leave the 32-bit range: 100 less -2147483648 is
// 2147483748, above the highest value of 2147483647. The widest case, 4294967295, would still fit
// an unsigned 32-bit number, but 1 less 2147483647 is negative and has to read as none left, so
// the difference needs a wider signed type.
TEST_F(NewServerActWndTest, AQuotaCountsTheServersExtremeValuesWithoutWrapping) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::int32_t quota;
        std::int32_t claimed;
        const char* shown;
    } cases[] = {
        {100, 99, "1/100"},
        {100, -1, "101/100"},
        {100, lowest, "2147483748/100"},
        {highest, -1, "2147483648/2147483647"},
        {highest, lowest, "4294967295/2147483647"},
        {highest, highest, "No Awards Left"},
        {1, highest, "No Awards Left"},
    };
    open();
    tapRow(1);
    for (const auto& c : cases) {
        // The quota is set before the count arrives, so that the text drawn after the message uses
        // both new values.
        model->getActivityByID(71)->totalNum = c.quota;
        counts(71, c.claimed);
        EXPECT_EQ(text("txtcount"), c.shown) << c.quota << " less " << c.claimed;
    }
}

TEST_F(NewServerActWndTest, AnUnlimitedActivityIsClaimedOnceReachedAndTheRewardOpensItsPreview) {
    open();
    gifts({70}, {});
    EXPECT_EQ(button(), "award:Receive Reward");
    press("btnitem");
    EXPECT_EQ(raised, std::vector<std::string>{"SHOW_VIEWITEM"});
    gifts({70}, {70});
    EXPECT_EQ(button(), "disabled:Already Received");
}

// Row 2 is chosen because a fresh window starts at row 0; a selection lost on closing would
// therefore show up as index 0.
TEST_F(NewServerActWndTest, ReopeningKeepsTheChosenActivity) {
    open();
    tapRow(2);
    press("btnclose");
    open();
    EXPECT_EQ(window()->selectedIndex(), 2);
    EXPECT_EQ(window()->selected()->id, 72u);
}

TEST_F(NewServerActWndTest, QuittingForgetsTheAccountsCountsAndMarks) {
    open();
    gifts({71}, {});
    tapRow(1);
    counts(71, 40);
    // Guards the checks below: the count, the finish mark and the selection must first be set, or
    // finding them empty after quitting would prove nothing.
    ASSERT_TRUE(model->getActivityByID(71)->bFinish);
    raise(EnumEventType::QUIT_GAME, false);
    for (const auto& activity : model->activities()) {
        EXPECT_EQ(activity->countAwarded, 0) << activity->id;
        EXPECT_FALSE(activity->bFinish) << activity->id;
        EXPECT_FALSE(activity->bSelect) << activity->id;
    }
}

} // namespace
} // namespace tasktest
