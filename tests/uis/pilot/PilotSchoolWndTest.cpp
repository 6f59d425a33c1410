// The pilot school in the whole client over the sample tables and layouts: its cards' faces and
// prices, the countdowns from the opening on, and what its buttons raise: requests at once, or
// behind the confirmation that an offered S or SS pilot would be refreshed away.
#include "commands/service/cs/pilot/PilotClient.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalFunction.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/RecruitVO.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/num/Number.h"
#include "protocol/pilot.pb.h"
#include "services/ids/PilotIds.h"
#include "support/ChildPath.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/pilot/PilotSchoolWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace pilottest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::PilotSchoolWnd;
using vexar::RecruitItem;
using Events = std::vector<std::string>;

// Fixture that fills the slots through a received message, opens the school and works it with
// touches. Alerts are kept as their message objects, so a test can read the text and also the
// event waiting behind OK.
class PilotSchoolWndTest : public PilotClient {
protected:
    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                shownAlerts.push_back(*event.as(EnumEventType::SHOW_ALERT));
            });
        };
        PilotClient::SetUp();
    }

    // Slots as (state, pilot id, end time), at indexes 0 on.
    void open(std::initializer_list<std::tuple<std::int32_t, std::int32_t, std::uint32_t>> slots) {
        // As the tests use them, state 0 is a locked slot, 2 an open one and 3 one whose pilot is
        // already recruited. An open slot with pilot id 0 is waiting for its end time. Places
        // beyond the given slots stay empty.
        protocol::Channel2U_RecruitIndexInfo list;
        std::int32_t index = 0;
        for (const auto& [state, pilot, endTime] : slots) {
            auto* record = list.add_vindexinfo();
            record->set_nindex(index++);
            record->set_nstate(state);
            record->set_npilotid(pilot);
            record->set_nendtime(endTime);
            record->set_ntalentid(30101);
        }
        receive(4192, list);
        auto load = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        load->init("pilotgroup", platform::DeferredEvent(EnumEventType::SHOW_SCHOOL));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, load);
        // The cards are part of the condition because the tests reach for them right away.
        ASSERT_TRUE(client.runUntil([this] { return school() && school()->stage() && school()->currentCards(); }));
        events();
        // Alerts shown up to here are dropped, so a test that opens the school twice counts from
        // the latest opening.
        shownAlerts.clear();
    }
    std::shared_ptr<PilotSchoolWnd> school() const { return vexar::cachedWindow<PilotSchoolWnd>(); }
    // Places count from 1 but slot indexes from 0, so card(2) stands for slot 1 in the messages
    // sent.
    RecruitItem& card(std::size_t place) { return school()->currentCards()->card(place - 1); }
    std::string refreshAllPrice() const { return school()->refreshAllPrice()->text(); }

    void tap(const platform::DisplayObject& object) {
        const platform::Rect bounds = object.getBounds(nullptr);
        // The touch lands in the middle of the bounds: with x 100 and width 40 it falls at 120.
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        auto& stage = client.engine().stage();
        stage.handleTouch(m_touch, platform::TouchPhase::Began, centre);
        // Both phases must carry the same touch id to form one tap, so the id moves on only after
        // the end phase. The frame that follows lets the client act on the tap before the test
        // looks.
        stage.handleTouch(m_touch++, platform::TouchPhase::Ended, centre);
        client.runFrame();
    }
    // What the answer to a paid request does first, which lets the paid buttons take taps again.
    void answered() { client.container()->dispatcher().dispatch(EnumEventType::REMOVE_WAIT); }
    // Cancels the confirmation shown.
    void cancel() {
        // The search starts at the stage's protect layer, where the confirmation is shown, and so
        // cannot find a button of that name in the school itself.
        const auto button = visibleNamed(client.engine().stage().protect(), "btncancel");
        ASSERT_TRUE(button);
        tap(*button);
    }
    static std::shared_ptr<platform::DisplayObject> visibleNamed(const std::shared_ptr<platform::DisplayObject>& object,
                                                                 std::string_view name) {
        // A hidden object ends the search for its whole subtree, so a button inside a hidden
        // window is not found even if its own visible flag is set.
        if (!object || !object->visible()) {
            return nullptr;
        }
        if (object->name() == name) {
            return object;
        }
        // Depth first in child order: the first visible match wins.
        if (const auto* container = object->asContainer()) {
            for (const auto& child : container->children()) {
                if (auto found = visibleNamed(child, name)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // The slot index the confirmation's OK would refresh, or -1 when it raises no refresh.
    std::int32_t confirmedRefresh() const {
        if (shownAlerts.empty()) {
            return -1;
        }
        // OK may hold something other than a deferred event, or a deferred event of another type;
        // either gives a null pointer and then -1. Testing the pointer and not the index matters,
        // because 0 is a valid slot.
        const auto* ok = std::get_if<platform::DeferredEvent>(&shownAlerts.back()->okEvtType);
        const auto* index = ok ? ok->as(EnumProto::U2CHANEL_NMID_RefrashRecruit) : nullptr;
        return index ? *index : -1;
    }
    std::vector<std::int32_t> refreshesSent() {
        std::vector<std::int32_t> indexes;
        for (const auto& frame : sentFrames()) {
            // Other frames are skipped, so the result holds only refresh requests, in sending
            // order. Index 4, one past the last of the four slots, asks for all of them.
            if (frame.id == 4197) {
                indexes.push_back(decoded<protocol::U2Channel_RefrashPilot>(frame).nindex());
            }
        }
        return indexes;
    }

    std::vector<std::shared_ptr<vexar::MessageVO>> shownAlerts;

private:
    int m_touch = 1;
};

TEST_F(PilotSchoolWndTest, CardsShowTheirSlotsFacesAndPrices) {
    // The clock is set before the school opens, since the third slot's countdown is measured
    // against it: an end at 1065 leaves about 65 seconds.
    client.container()->find<vexar::PingModel>()->initServerTime(1000);
    open({{2, 1312, 0}, {3, 1001, 0}, {2, 0, 1065}, {0, 0, 0}});

    EXPECT_EQ(card(1).face(), RecruitItem::Face::Recruit);
    EXPECT_TRUE(card(1).btnRecruit()->enabled());
    EXPECT_EQ(card(1).txtRefreshGold()->text(), "0") << "an SS offer refreshes for free";
    EXPECT_EQ(card(1).txtTalent()->text(), "") << "only the Chinese editions name the talent";
    EXPECT_FALSE(card(2).btnRecruit()->enabled()) << "already recruited";
    EXPECT_EQ(card(2).txtRefreshGold()->text(), "20");
    EXPECT_EQ(card(3).face(), RecruitItem::Face::Wait);
    // The server clock may have moved during the opening, so the expected text is computed from
    // its present value.
    const double now = client.container()->find<vexar::PingModel>()->serverTime();
    EXPECT_EQ(card(3).txtCD()->text(), vexar::GlobalFunction::getTimeString(platform::num::toInt32(1065 - now)))
        << "the countdown shows from the opening on";
    // Guards against both sides being wrong in the same way: 65 down to 60 seconds left read
    // "00:01:05" to "00:01:00", which all share this prefix.
    EXPECT_TRUE(card(3).txtCD()->text().starts_with("00:01:0"));
    EXPECT_EQ(card(4).face(), RecruitItem::Face::Lock);
    EXPECT_EQ(card(4).txtUnlock()->text(), "Reach Lv40 will unlock");
    // Of the four slots only the second adds its 20: the SS offer is free, and the waiting and
    // locked slots have no pilot to refresh.
    EXPECT_EQ(refreshAllPrice(), "20") << "the recruited offer only";

    // Time 1100 is 35 seconds past the end at 1065; the text must stop at zero and not turn
    // negative.
    raise(EnumEventType::UPDATE_SERVER_TIME, 1100.0);
    EXPECT_EQ(card(3).txtCD()->text(), "00:00:00") << "a countdown past its end";
}

// The level belongs to the slot's position: none for the second, 20 for the third and, in the test
// above, 40 for the fourth.
TEST_F(PilotSchoolWndTest, ALockedSlotThatNoLevelOpensShowsItsLockWithoutALevel) {
    open({{2, 1312, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(card(2).face(), RecruitItem::Face::Lock);
    EXPECT_EQ(card(2).txtUnlock()->text(), "") << "the second slot needs level 0: no \"Reach Lv0\"";
    EXPECT_EQ(card(3).txtUnlock()->text(), "Reach Lv20 will unlock");
}

TEST_F(PilotSchoolWndTest, RefreshAllCostsTwentyForEachOfferBelowRankFour) {
    // Four paid offers make 4 x 20 = 80. The second opening swaps only 1314 for the SS pilot 1312,
    // which costs nothing, so 60 remains.
    open({{2, 1001, 0}, {2, 1310, 0}, {2, 1314, 0}, {2, 1101, 0}});
    EXPECT_EQ(refreshAllPrice(), "80");
    open({{2, 1001, 0}, {2, 1310, 0}, {2, 1312, 0}, {2, 1101, 0}});
    EXPECT_EQ(refreshAllPrice(), "60");
}

TEST_F(PilotSchoolWndTest, RefreshingAnOfferedSOrSSPilotAsksFirst) {
    // The slots separate rank from state: an offered S, a recruited SS, an offer of rank 3 and an
    // offered SS. Only the first and last would lose a pilot worth asking about.
    open({{2, 1205, 0}, {3, 1312, 0}, {2, 1310, 0}, {2, 1312, 0}});

    tap(*card(1).btnRefresh());
    ASSERT_EQ(shownAlerts.size(), 1u);
    EXPECT_EQ(shownAlerts[0]->message, "Current pilot S, sure to refresh?");
    EXPECT_EQ(confirmedRefresh(), 0);
    EXPECT_TRUE(refreshesSent().empty()) << "nothing goes before OK";
    // The confirmation has to be gone before the cards beneath it can be tapped.
    cancel();

    tap(*card(2).btnRefresh());
    // Paid buttons ignore taps while a request is pending, so without this the refresh of the
    // third card would not be sent.
    answered();
    tap(*card(3).btnRefresh());
    EXPECT_EQ(refreshesSent(), (std::vector<std::int32_t>{1, 2})) << "a recruited SS and a rank-3 offer go at once";

    answered();
    tap(*card(4).btnRefresh());
    EXPECT_EQ(shownAlerts.back()->message, "Current pilot SS, sure to refresh?");
}

TEST_F(PilotSchoolWndTest, RefreshAllAsksOnceWhenAnySlotOffersAnSOrSSPilot) {
    open({{2, 1310, 0}, {3, 1205, 0}, {2, 1001, 0}, {2, 1312, 0}});
    tap(*vexar::cachedWindow<PilotSchoolWnd>()->getChildByName("btnrefrushall"));
    ASSERT_EQ(shownAlerts.size(), 1u);
    EXPECT_EQ(shownAlerts[0]->message, "Current pilot S/SS, sure to refresh?");
    // The event behind OK carries the index for all slots, so one answer covers the whole school.
    EXPECT_EQ(confirmedRefresh(), 4);
    EXPECT_TRUE(refreshesSent().empty());

    // The offered SS pilot gives way to a waiting slot. The S pilot in the second slot is already
    // recruited and does not count, so the request goes out unasked.
    open({{2, 1310, 0}, {3, 1205, 0}, {2, 1001, 0}, {2, 0, 50}});
    tap(*vexar::cachedWindow<PilotSchoolWnd>()->getChildByName("btnrefrushall"));
    EXPECT_TRUE(shownAlerts.empty());
    EXPECT_EQ(refreshesSent(), (std::vector<std::int32_t>{4}));
}

TEST_F(PilotSchoolWndTest, RecruitAndFinishSendTheirSlots) {
    open({{2, 1310, 0}, {2, 0, 50}});
    tap(*card(1).btnRecruit());
    tap(*card(2).btnFinish());

    const auto frames = sentFrames();
    // The exact count also shows that each button sends a single frame, in the order of the taps.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(decoded<protocol::U2Channel_RecruitPilot>(frames[0]).nindex(), 0);
    EXPECT_EQ(decoded<protocol::U2Channel_FinishRefrash>(frames[1]).nindex(), 1);
    // An absent slot differs from a locked one: it gets no lock and no level text.
    EXPECT_EQ(card(3).face(), RecruitItem::Face::Hidden) << "a place without a slot shows nothing";
}

TEST_F(PilotSchoolWndTest, TheSchoolFollowsTheSlotList) {
    open({{2, 1310, 0}});
    // A successful refresh answer for slot 0 takes the offered pilot away, and the open school
    // must turn that card from the offer to waiting without being opened again.
    protocol::Channel2U_RefrashPilot answer;
    answer.set_nret(0);
    answer.set_nindex(0);
    answer.set_nendtime(0);
    receive(4198, answer);
    EXPECT_EQ(card(1).face(), RecruitItem::Face::Wait);
}

} // namespace
} // namespace pilottest
