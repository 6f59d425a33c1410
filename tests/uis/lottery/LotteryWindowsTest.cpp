// The lottery's windows in the whole client over the sample bonus table and the lottery layout:
// the digits, labels and top award they write, the lottery window with its draws left and the
// try button that decides on the count at the tap, the draw window's reveal (balls 2 to 4, then
// ball 1) and its refusals, yesterday's record with the player's own result, and today's
// winners, made anew at each opening and disposed when closed; winners' names shown as written.
#include "support/client/GameServerMessages.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "models/LotteryModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/RankInfoVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "platform/ui/List.h"
#include "platform/ui/ListItemRenderer.h"
#include "protocol/lottery.pb.h"
#include "services/ids/LotteryIds.h"
#include "support/LogCapture.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/SwfHelper.h"
#include "uis/lottery/LotteryDrawWnd.h"
#include "uis/lottery/LotteryLastRecordWnd.h"
#include "uis/lottery/LotteryTexts.h"
#include "uis/lottery/LotteryTodayListWnd.h"
#include "uis/lottery/LotteryWnd.h"
#include "uis/lottery/LottoryInfoWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace lotterywindowstest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::LotteryDrawWnd;
using vexar::LotteryTexts;
using vexar::LotteryVO;
using vexar::LotteryWnd;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// Finds a part by a dotted path such as "spr_silver.txtnum", using the client's own lookup. The
// helpers below treat a null result as a missing part.
std::shared_ptr<platform::DisplayObject> child(const std::shared_ptr<platform::DisplayObject>& root,
                                               const std::string& path) {
    return vexar::SwfHelper::getInstance().getChildByName(root, path);
}
// Null both when nothing lies at the path and when the part there is not a text field.
std::shared_ptr<platform::TextField> field(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
    return std::dynamic_pointer_cast<platform::TextField>(child(root, path));
}
// A missing field reads as a text naming the path, which no expected value equals, so the test
// fails with the path in its message and does not crash.
std::string textOf(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
    const auto found = field(root, path);
    return found ? found->text() : "(no " + path + ")";
}
// A missing field reads as no colour at all.
std::uint32_t colourOf(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
    const auto found = field(root, path);
    // This value lies above the 24-bit colours the tests expect, so a missing field cannot pass
    // for a coloured one.
    return found ? found->colour() : 0xFFFFFFFFu;
}
std::string captionOf(const std::shared_ptr<platform::Button>& button) {
    return button ? textOf(button->upSkin(), "txtname") : "(no button)";
}
// The four digit fields below the prefix, joined: "0042"; empty fields read "_".
std::string digitsOf(const std::shared_ptr<platform::DisplayObject>& root, const std::string& prefix) {
    std::string shown;
    // The prefix is joined on as it stands, so it is either empty or ends in a dot:
    // "spr_lottery_list_item." leads to "spr_lottery_list_item.txtNum1". The fields run from
    // thousands to units, and four empty ones read "____".
    for (int k = 1; k <= 4; ++k) {
        const std::string text = textOf(root, prefix + "txtNum" + std::to_string(k));
        shown += text.empty() ? "_" : text;
    }
    return shown;
}

// Tests change the lottery data in the model, open windows by events or taps, and then read the
// displayed parts, the recorded events, the sent bytes and the alert texts. Writing to the model
// alone tells no window; a test raises the matching update or delivers a server message for that.
// Reading events() or sentBytes() also empties the record, so each comparison covers just what
// came since the last read.
class LotteryWindowsTest : public testsupport::GameServerMessages {
protected:
    // The openings that a tap in these windows may cause. Alerts are gathered separately in SetUp,
    // because the tests need their message and not just the event's name.
    Strings heard() const override {
        return {EnumEventType::SHOW_STUDIO.name(), EnumEventType::SHOW_LOTTERYDRAW.name(),
                EnumEventType::SHOW_LOTTERYTODAYRECORD.name(), EnumEventType::SHOW_LOTTERYLASTRECORD.name(),
                EnumEventType::SHOW_LOTTERY_INFO.name(), EnumProto::U2CHANEL_NMID_OpenHello.name()};
    }
    void SetUp() override {
        // The hook must be set before the base class's SetUp, which starts the client; the
        // listener is then in place before any alert can be raised.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                toasts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
            });
        };
        // A fatal failure inside a called function leaves only that function. The wrapper ends
        // this SetUp as well, before the player and the model are used.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        // The player's own id, which the record test gives to one winner. The other tests use
        // different ids for winners, so none of those is the player.
        player->dbID = 1001;
        model = client.container()->find<vexar::LotteryModel>();
        lottery().nfirsthellobonus = 500000;
    }
    LotteryVO& lottery() { return model->lotteryvo; }

    // Opens the window the way the client does: the load request carries the show event, which is
    // dispatched once the group is there. That takes a number of frames, hence the wait. The
    // events recorded on the way are thrown away at the end, so a test begins with an empty
    // record.
    void openLottery() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("lotterygroup", platform::DeferredEvent(EnumEventType::SHOW_LOTTERY));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([this] { return shown(window()); }));
        client.runFrame(100);
        events();
    }
    // A closed window can stay cached, so having a pointer is not enough: it must be on the stage
    // and visible as well. Null is accepted, which lets the waits poll before the window exists.
    static bool shown(const std::shared_ptr<platform::DisplayObject>& view) {
        return view && view->stage() && view->visible();
    }
    std::shared_ptr<LotteryWnd> window() const { return vexar::cachedWindow<LotteryWnd>(); }
    std::shared_ptr<LotteryDrawWnd> drawWindow() const { return vexar::cachedWindow<LotteryDrawWnd>(); }

    // Needs at least one draw left in the model beforehand. With none, the try button leads to the
    // studio and the wait for the draw window fails.
    void openDraw() {
        ASSERT_NO_FATAL_FAILURE(openLottery());
        client.tap(*window()->tryButton());
        ASSERT_TRUE(client.runUntil([this] { return shown(drawWindow()); }));
        events();
    }
    void tapToDraw() { client.tap(*child(drawWindow(), "touchArea")); }
    std::int32_t digitFrame(std::size_t ball) const {
        const auto digit = drawWindow()->digitOf(ball);
        // A ball without a digit gives -1, which no digit's frame can equal.
        return digit ? digit->currentFrame() : -1;
    }

    // Every today's-winners window on the stage.
    std::vector<std::shared_ptr<vexar::LotteryTodayListWnd>> todayWindows() {
        std::vector<std::shared_ptr<vexar::LotteryTodayListWnd>> found;
        const auto layer = client.viewManager()->layer(vexar::TQViewManager::UI_LAYER);
        // The search starts from the stage and not from the layer, so a window placed on another
        // layer is found too. Without a stage the result is empty.
        collect(layer && layer->stage() ? layer->stage() : nullptr, found);
        return found;
    }
    static void collect(platform::DisplayObjectContainer* node,
                        std::vector<std::shared_ptr<vexar::LotteryTodayListWnd>>& found) {
        if (!node) {
            return;
        }
        for (const auto& each : node->children()) {
            if (const auto today = std::dynamic_pointer_cast<vexar::LotteryTodayListWnd>(each)) {
                // A match is not searched any further; other containers are walked depth first,
                // and parts that hold no children are skipped.
                found.push_back(today);
            } else if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(each)) {
                collect(container.get(), found);
            }
        }
    }
    // The slot is the rank: 0 is the top award and 3 the No.3 award. Slots not filled here stay
    // without a winner. The id is signed, so an id above the signed range is passed as a negative
    // number.
    void win(LotteryVO::Slots& slots, std::size_t slot, std::int32_t user, double number, const std::string& name) {
        slots[slot]->userdbid = user;
        slots[slot]->rankValue = number;
        slots[slot]->name = name;
    }

    std::shared_ptr<vexar::LotteryModel> model;
    Strings toasts;
};

TEST_F(LotteryWindowsTest, ANumberShowsTheNonNegativeDigitsOfItsLastFourPlaces) {
    struct Case {
        double number;
        LotteryTexts::Digits digits;
    };
    // The result is the number modulo 10000, rounded towards minus infinity: -12345 lies 7655
    // above -20000 and gives 7, 6, 5, 5, and -1 gives four nines. 4294967303 must give 7303; cut
    // to 32 bits it would be 7 and read 0007. The sum with 1e18 is exactly representable as a
    // double, so its last places are really 4096. Values that are not finite give zeros.
    const Case cases[] = {
        {7, {0, 0, 0, 7}},
        {12345, {2, 3, 4, 5}},
        {42, {0, 0, 4, 2}},
        {305, {0, 3, 0, 5}},
        {9999, {9, 9, 9, 9}},
        {-1, {9, 9, 9, 9}},
        {-12345, {7, 6, 5, 5}},
        {4294967303.0, {7, 3, 0, 3}},
        {1e18 + 4096, {4, 0, 9, 6}},
        {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0, 0}},
        {std::numeric_limits<double>::infinity(), {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LotteryTexts::digitsOf(c.number), c.digits) << c.number;
    }
}

TEST_F(LotteryWindowsTest, TheTopAwardReadsInTenThousandsOfSilver) {
    // The amount is divided by 10000 and "0KSilver" is appended, as ten thousand is 10K: 1000000
    // gives 100 and so "1000KSilver". Zero goes through the same steps, hence the two zeros below.
    EXPECT_EQ(LotteryTexts::bigAward(100 * 10000), "1000KSilver");
    EXPECT_EQ(LotteryTexts::bigAward(50 * 10000), "500KSilver");
    EXPECT_EQ(LotteryTexts::bigAward(0), "00KSilver") << "before the lottery information";
}

TEST_F(LotteryWindowsTest, APrizeIsLabelledAndColouredByItsRankAndARankOffTheBoardHasNoLabel) {
    struct Case {
        std::int32_t rank;
        std::string label;
        std::uint32_t colour;
    };
    // The first three ranks have colours of their own; 3 and 10, the last rank on the board, share
    // one.
    const Case cases[] = {{0, "Top Award", 0xFF6600},  {1, "No.1 Award", 0xFF33FF}, {2, "No.2 Award", 0x00FFFF},
                          {3, "No.3 Award", 0x00FF00}, {10, "No.10 Award", 0x00FF00}};
    for (const Case& c : cases) {
        EXPECT_EQ(LotteryTexts::rankLabel(c.rank), c.label);
        EXPECT_EQ(LotteryTexts::rankColour(c.rank), c.colour) << c.rank;
    }
    // One past the last rank, one below the first, and the lowest integer there is. Each must give
    // an empty label and a log entry.
    for (const std::int32_t rank : {11, -1, std::numeric_limits<std::int32_t>::min()}) {
        // A new capture for each rank, so an entry logged for an earlier one cannot satisfy the
        // check.
        testsupport::LogCapture log;
        EXPECT_EQ(LotteryTexts::rankLabel(rank), "") << rank;
        EXPECT_TRUE(log.containsAny("is no prize")) << rank;
    }
}

TEST_F(LotteryWindowsTest, TheLotteryWindowShowsTheStateAndTryGoesByTheCountAtTheTap) {
    // The model is filled before the window opens, and 12345 has more than four places, so its row
    // must drop the leading 1.
    lottery().vtodayrec = {7, 12345, 42};
    ASSERT_NO_FATAL_FAILURE(openLottery());
    const auto body = child(window(), "spr_lottery_en");
    EXPECT_EQ(textOf(body, "txtBigAward"), "500KSilver");
    EXPECT_EQ(textOf(body, "txtDrawCount"), "0");
    EXPECT_EQ(captionOf(window()->tryButton()), "Obtained Time(s)");
    ASSERT_EQ(window()->list()->dataProvider()->length(), 3);
    EXPECT_EQ(digitsOf(window()->list()->rendererAt(0), "spr_lottery_record_item_en."), "0007");
    EXPECT_EQ(digitsOf(window()->list()->rendererAt(1), "spr_lottery_record_item_en."), "2345");
    EXPECT_EQ(digitsOf(window()->list()->rendererAt(2), "spr_lottery_record_item_en."), "0042") << "the latest last";

    // A levy raises the draws: only the count changes, while Try already goes by the model.
    lottery().nremaincount = 3;
    // The collect update refreshes the count but not the caption. The tap that follows must open
    // the draw although the button still shows the caption for no draws, which proves that it
    // reads the model at that moment.
    raise(EnumEventType::UPDATE_COLLECT, client.container()->find<vexar::SelfModel>()->collectVO);
    EXPECT_EQ(textOf(body, "txtDrawCount"), "3");
    EXPECT_EQ(captionOf(window()->tryButton()), "Obtained Time(s)");
    client.tap(*window()->tryButton());
    EXPECT_EQ(events(), Strings{"SHOW_LOTTERYDRAW"});
    // The draw window lies over the lottery window and would take the next taps, so it is closed
    // first.
    client.closeWindowsAbove(window());

    raise(EnumEventType::UPDATE_LOTTERY_TODAYREC);
    // This update refreshes the caption too: the same three draws now read as "Try".
    EXPECT_EQ(captionOf(window()->tryButton()), "Try");
    for (const auto& [button, event] : {std::pair{"btnlist", "SHOW_LOTTERYTODAYRECORD"},
                                        std::pair{"btnrecord", "SHOW_LOTTERYLASTRECORD"},
                                        std::pair{"btnplayinfo", "SHOW_LOTTERY_INFO"}}) {
        client.tap(*child(window(), button));
        // The record was emptied by the previous read, so equality proves that the button raised
        // its own event and no other.
        EXPECT_EQ(events(), Strings{event}) << button;
        client.closeWindowsAbove(window());
    }

    // Closed, it stays wired: a draw's update reaches the hidden window.
    client.tap(*child(window(), "btnreturn"));
    EXPECT_FALSE(window()->visible());
    lottery().vtodayrec.push_back(305);
    lottery().nremaincount = 0;
    // The window is hidden at this point but must still take the update: the new number makes four
    // rows, and with no draws left the caption goes back.
    raise(EnumEventType::UPDATE_LOTTERY_TODAYREC);
    EXPECT_EQ(window()->list()->dataProvider()->length(), 4);
    EXPECT_EQ(captionOf(window()->tryButton()), "Obtained Time(s)");
    ASSERT_NO_FATAL_FAILURE(openLottery());
    client.tap(*window()->tryButton());
    EXPECT_EQ(events(), Strings{"SHOW_STUDIO"}) << "no draws: the studio, where they are earned";
}

TEST_F(LotteryWindowsTest, ADrawRevealsBallsTwoToFourFirstThenBallOneAndTakesNoTapMeanwhile) {
    // A single draw, so that the same test can go on to the tap with none left.
    lottery().nremaincount = 1;
    ASSERT_NO_FATAL_FAILURE(openDraw());
    const auto draw = drawWindow();
    const auto body = child(draw, "spr_lottery_draw_en");
    EXPECT_EQ(textOf(body, "txtBigAward"), "500KSilver");
    EXPECT_EQ(textOf(body, "txtDrawCount"), "1");
    EXPECT_FALSE(child(body, "imgGoTips_2")->visible());
    ASSERT_TRUE(draw->waitingForTap());

    tapToDraw();
    // What a tap sends is read after a frame has run, so the frame must come before the bytes are
    // compared.
    client.runFrame();
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0x89, 0x11}));
    // The count still reads 1 here, since the answer has not come. What stops this tap is the
    // request under way, not a lack of draws.
    tapToDraw();
    client.runFrame();
    EXPECT_EQ(sentBytes(), Bytes{}) << "no second draw before the answer";

    deliver({0x0C, 0x00, 0x8A, 0x11, 0x08, 0x00, 0x10, 0xE2, 0x04, 0x18, 0x00, 0x20, 0xE8, 0x07});
    // The count and the alert change as soon as the answer is delivered, before any ball has
    // moved.
    EXPECT_EQ(textOf(body, "txtDrawCount"), "0") << "from the answer on";
    EXPECT_EQ(toasts, Strings{" Congrats to win the Lucky Award: 500 Silver"});
    EXPECT_FALSE(draw->waitingForTap());
    EXPECT_FALSE(draw->touchable());
    EXPECT_FALSE(draw->tip()->visible());
    // The digits of balls 2 to 4 are already set when the answer arrives, each on the frame equal
    // to its digit. Ball 1 is checked only later, once it plays.
    EXPECT_EQ((std::vector<std::int32_t>{digitFrame(2), digitFrame(3), digitFrame(4)}), (std::vector<std::int32_t>{3, 0, 5}));

    ASSERT_TRUE(client.runUntil([&] { return draw->ball(2)->isPlaying(); })) << "the machine, then balls 2 to 4";
    EXPECT_TRUE(draw->ball(3)->isPlaying());
    EXPECT_TRUE(draw->ball(4)->isPlaying());
    EXPECT_FALSE(draw->ball(1)->isPlaying()) << "ball 1 waits for ball 2";
    // Both the touch area and the return button are tapped in the middle of the reveal. The window
    // must stay open, and the check after the reveal shows that the draw tap was neither sent nor
    // kept for later.
    tapToDraw();
    client.tap(*child(draw, "btnreturn"));
    EXPECT_TRUE(shown(draw)) << "the return button takes no tap during the reveal";

    ASSERT_TRUE(client.runUntil([&] { return draw->ball(1)->isPlaying(); }));
    EXPECT_EQ(digitFrame(1), 0);
    EXPECT_FALSE(draw->waitingForTap());
    // The window takes taps again only after ball 1, the last to play, so this wait covers the
    // rest of the reveal.
    ASSERT_TRUE(client.runUntil([&] { return draw->waitingForTap(); }));
    EXPECT_TRUE(draw->tip()->visible());
    EXPECT_EQ(sentBytes(), Bytes{}) << "nothing was asked during the reveal";

    // The window is waiting again, so this tap does get through, but the count is 0: an alert
    // answers it and nothing is sent.
    tapToDraw();
    client.runFrame();
    EXPECT_EQ(sentBytes(), Bytes{}) << "no draws left";
    EXPECT_EQ(toasts.back(), "Draw times are all used up");

    client.tap(*child(draw, "btnclose"));
    EXPECT_FALSE(draw->visible());
    // The event is dispatched directly because the try button would lead to the studio with no
    // draws left.
    dispatcher().dispatch(EnumEventType::SHOW_LOTTERYDRAW);
    client.runFrame();
    // Closing and showing the window again must not reset the balls: they read 0, 3, 0, 5 from
    // ball 1 to ball 4, as the answer set them.
    EXPECT_EQ((std::vector<std::int32_t>{digitFrame(1), digitFrame(2), digitFrame(3), digitFrame(4)}),
              (std::vector<std::int32_t>{0, 3, 0, 5}))
        << "the balls of the last reveal";
}

TEST_F(LotteryWindowsTest, ARefusedDrawLeavesTheWindowWaitingForATap) {
    lottery().nremaincount = 2;
    ASSERT_NO_FATAL_FAILURE(openDraw());
    tapToDraw();
    client.runFrame();
    protocol::Channel2U_OpenHello refused;
    // A result other than zero makes this answer a refusal. The remaining fields are filled too,
    // so the test can show that they are not applied.
    refused.set_nret(5);
    refused.set_nhellonum(0);
    refused.set_nremaincount(0);
    refused.set_naward(0);
    receive(4490, refused);
    EXPECT_TRUE(drawWindow()->waitingForTap());
    // The refusal carries a count of 0, yet the window must keep showing the 2 draws it had.
    EXPECT_EQ(textOf(child(drawWindow(), "spr_lottery_draw_en"), "txtDrawCount"), "2");
    // Drops the bytes of the first request. Otherwise the final comparison would see two requests
    // in one record.
    sentBytes();
    tapToDraw();
    client.runFrame();
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0x89, 0x11})) << "the refusal's answer lets the next tap ask again";
}

TEST_F(LotteryWindowsTest, YesterdaysRecordFindsTheOwnResultByTheUnsignedId) {
    // Another player holds the top award and the player's own id stands in slot 3, so the own
    // result must be found by id and not taken from the first filled slot.
    win(lottery().vyesterday, 0, 2002, 9990, "Nyx");
    win(lottery().vyesterday, 3, 1001, 42, "Commander");
    ASSERT_NO_FATAL_FAILURE(openLottery());
    dispatcher().dispatch(EnumEventType::SHOW_LOTTERYLASTRECORD);
    client.runFrame();
    const auto record = vexar::cachedWindow<vexar::LotteryLastRecordWnd>();
    ASSERT_TRUE(shown(record));
    const auto body = child(record, "spr_lottery_list_en");
    EXPECT_EQ(textOf(body, "txtRank"), "No.3 Award");
    EXPECT_EQ(colourOf(body, "txtRank"), 0x00FF00u);
    EXPECT_EQ(digitsOf(body, ""), "0042");
    EXPECT_EQ(textOf(body, "spr_silver.txtnum"), "50000") << "the bonus of slot 3";

    const auto list = record->list();
    // There is one row for each rank from 0 to 10, with or without a winner, so the row index is
    // the rank.
    ASSERT_EQ(list->dataProvider()->length(), 11);
    const std::string row = "spr_lottery_list_item.";
    EXPECT_EQ(textOf(list->rendererAt(0), row + "txtRank"), "Top Award");
    EXPECT_EQ(colourOf(list->rendererAt(0), row + "txtRank"), 0xFF6600u);
    EXPECT_EQ(digitsOf(list->rendererAt(0), row), "9990");
    EXPECT_EQ(textOf(list->rendererAt(0), row + "sprsilver.txtnum"), "500000");
    EXPECT_EQ(textOf(list->rendererAt(1), row + "txtRank"), "No.1 Award");
    EXPECT_EQ(digitsOf(list->rendererAt(1), row), "____") << "no winner";
    EXPECT_EQ(textOf(list->rendererAt(1), row + "sprsilver.txtnum"), "0");
    EXPECT_EQ(colourOf(list->rendererAt(2), row + "txtRank"), 0x00FFFFu);

    // A winner id past the signed range is the player's unsigned id.
    player->dbID = 4294967295u;
    // As 32 bits, -1 and 4294967295 are the same value. Comparing the signed id with the unsigned
    // one as plain numbers would miss the match and show no award.
    win(lottery().vyesterday, 5, -1, 7, "Commander");
    // Showing the record again refills the same window, so the body and list taken earlier stay
    // valid for the checks below.
    dispatcher().dispatch(EnumEventType::SHOW_LOTTERYLASTRECORD);
    client.runFrame();
    EXPECT_EQ(textOf(body, "txtRank"), "No.5 Award");
    EXPECT_EQ(digitsOf(body, ""), "0007");

    // An id that holds no slot. The own result must be cleared completely: the label, the digits
    // and the silver left from the No.5 award.
    player->dbID = 3003;
    dispatcher().dispatch(EnumEventType::SHOW_LOTTERYLASTRECORD);
    client.runFrame();
    EXPECT_EQ(textOf(body, "txtRank"), "No Award");
    EXPECT_EQ(digitsOf(body, ""), "____");
    EXPECT_EQ(textOf(body, "spr_silver.txtnum"), "0");
    EXPECT_EQ(textOf(list->rendererAt(0), row + "txtName"), "Nyx") << "rows changed in place are read again";
}

TEST_F(LotteryWindowsTest, AWinnersNameWithMarkupShowsAsWritten) {
    // Holds tags as well as a bare ampersand, both of which a markup field would read as more than
    // plain characters.
    const std::string marked = "<font color='#FF0000'>Nyx</font> & <b>Co</b>";
    win(lottery().vyesterday, 0, 2002, 9990, marked);
    ASSERT_NO_FATAL_FAILURE(openLottery());
    dispatcher().dispatch(EnumEventType::SHOW_LOTTERYLASTRECORD);
    client.runFrame();
    const auto record = vexar::cachedWindow<vexar::LotteryLastRecordWnd>();
    ASSERT_TRUE(shown(record));
    const auto name = field(record->list()->rendererAt(0), "spr_lottery_list_item.txtName");
    ASSERT_TRUE(name);
    // What the field must store depends on its mode: with markup on it needs the escaped name,
    // otherwise the name itself. Either way the player sees the tags as typed.
    EXPECT_EQ(name->text(), name->markup() ? platform::escapeMarkup(marked) : marked);
}

TEST_F(LotteryWindowsTest, ATodaysWinnersNameWithMarkupShowsAsWritten) {
    const std::string marked = "<font color='#FF0000'>Nyx</font> & <b>Co</b>";
    win(lottery().vtodayday, 0, 2002, 9990, marked);
    ASSERT_NO_FATAL_FAILURE(openLottery());
    dispatcher().dispatch(EnumEventType::SHOW_LOTTERYTODAYRECORD);
    client.runFrame();
    const auto opened = todayWindows();
    // This window is not taken from the cache but looked for on the stage. The count also guards
    // the call to front() below.
    ASSERT_EQ(opened.size(), 1u);
    const auto name = field(opened.front()->list()->rendererAt(0), "spr_lottery_today_list_item.txtName");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), name->markup() ? platform::escapeMarkup(marked) : marked);
}

TEST_F(LotteryWindowsTest, TodaysWinnersOpenFreshFollowThePushAndAreDisposedWhenClosed) {
    win(lottery().vtodayday, 0, 2001, 8888, "Valkyrie");
    ASSERT_NO_FATAL_FAILURE(openLottery());
    dispatcher().dispatch(EnumEventType::SHOW_LOTTERYTODAYRECORD);
    client.runFrame();
    auto opened = todayWindows();
    ASSERT_EQ(opened.size(), 1u);
    const auto first = opened.front();
    const std::string row = "spr_lottery_today_list_item.";
    EXPECT_EQ(textOf(first->list()->rendererAt(0), row + "txtName"), "Valkyrie");
    EXPECT_EQ(digitsOf(first->list()->rendererAt(0), row), "8888");

    protocol::Channel2U_TodayBingoHello push;
    push.set_nflag(0);
    auto* winner = push.add_vtodayday();
    // The only winner in the push has rank 2, so it must appear in row 2 and not in the first free
    // row or at the top.
    winner->set_nrank(2);
    winner->set_nuserdbid(2002);
    winner->set_nhellonum(7777);
    winner->set_strname("Nyx");
    winner->set_ntime(0);
    winner->set_naward(0);
    receive(4493, push);
    EXPECT_EQ(textOf(first->list()->rendererAt(2), row + "txtName"), "Nyx") << "the open window follows the push";

    client.tap(*child(first, "btnclose"));
    // The test's own pointer keeps the window alive after it has left the stage, so its state can
    // still be examined.
    EXPECT_FALSE(first->stage());
    EXPECT_FALSE(first->list()->dataProvider()) << "disposed";
    EXPECT_TRUE(todayWindows().empty());

    // The second opening must show the pushed winner without another push, so the push has to have
    // reached the model and not just the window that was open.
    dispatcher().dispatch(EnumEventType::SHOW_LOTTERYTODAYRECORD);
    client.runFrame();
    opened = todayWindows();
    ASSERT_EQ(opened.size(), 1u);
    // The first window is still held here, so the new one cannot reuse its address and different
    // pointers really mean different windows.
    EXPECT_NE(opened.front(), first) << "a fresh window";
    EXPECT_EQ(textOf(opened.front()->list()->rendererAt(2), row + "txtName"), "Nyx");
}

TEST_F(LotteryWindowsTest, TheRulesOpenOverTheLotteryAndCloseForTheNextOpening) {
    ASSERT_NO_FATAL_FAILURE(openLottery());
    client.tap(*child(window(), "btnplayinfo"));
    client.runFrame();
    const auto rules = vexar::cachedWindow<vexar::LottoryInfoWnd>();
    ASSERT_TRUE(shown(rules));
    EXPECT_TRUE(shown(window())) << "beneath the dialog";
    EXPECT_EQ(textOf(rules, "spr_lottery_info_en.txttitle"), "Lottery Rules");
    client.tap(*child(rules, "btnclose"));
    EXPECT_FALSE(rules->visible());
    // Unlike today's winners, the rules are only hidden on closing: the cache still returns the
    // same window, ready to be shown again.
    EXPECT_EQ(vexar::cachedWindow<vexar::LottoryInfoWnd>(), rules);
}

} // namespace
} // namespace lotterywindowstest
