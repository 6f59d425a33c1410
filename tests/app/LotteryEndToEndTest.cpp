// The lottery end to end: the desktop edition logged in to the sandbox; the studio, which asks for
// the lottery information, its lottery button loading the lottery's layouts, the lottery window
// with today's top award, the draw left and today's numbers, the draw machine revealing 305 with
// the lucky award's toast, the refusal once no draws are left, today's winners, yesterday's record
// with the player's own prize, the rules, and Try leading back to the studio. Each window is
// drawn off screen.
#include "SandboxClientTest.h"
#include "models/LotteryModel.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/common/SwfHelper.h"
#include "uis/lottery/LotteryDrawWnd.h"
#include "uis/lottery/LotteryLastRecordWnd.h"
#include "uis/lottery/LotteryTodayListWnd.h"
#include "uis/lottery/LotteryWnd.h"
#include "uis/lottery/LottoryInfoWnd.h"
#include "uis/studio/StudioWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <gtest/gtest.h>

namespace {

using vexar::cachedWindow;
using vexar::LotteryDrawWnd;
using vexar::LotteryWnd;

// The helpers read windows by the names of their symbols, the sandbox's log for the requests sent,
// and the recorded alerts for the toasts. Most windows come from the window cache; the list of
// today's winners is searched for on the stage instead. Every wait runs frames, so conditions are
// asked again each time and must cope with windows that do not exist yet.
class LotteryEndToEndTest : public apptest::SandboxClientTest {
protected:
    // Asks for the window's own flag only, so it holds even if a layer above the window is hidden;
    // onScreen() asks the parents as well.
    static bool visibleWindow(const std::shared_ptr<platform::DisplayObject>& window) {
        return window && window->stage() && window->visible();
    }
    // Shown all the way up: neither the window nor the layer that holds it is hidden.
    static bool onScreen(const std::shared_ptr<platform::DisplayObject>& window) {
        if (!window || !window->stage()) {
            return false;
        }
        // Climbs until there is no parent left; one hidden node on the way is enough to hide the
        // window.
        for (const platform::DisplayObject* node = window.get(); node; node = node->parent()) {
            if (!node->visible()) {
                return false;
            }
        }
        return true;
    }
    template <typename Window> bool runUntilOpen() {
        // Before its first opening a window may be missing from the cache. That counts as not
        // open, so the wait simply goes on while layouts load.
        return runUntil([] { return visibleWindow(cachedWindow<Window>()); });
    }
    static std::string textOf(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
        // The path may lead through nested symbols, with dots between them, as in
        // "spr_silver.txtnum". A missing field gives its path back in brackets, so a failed
        // comparison says what was not found.
        const auto field = std::dynamic_pointer_cast<platform::TextField>(
            vexar::SwfHelper::getInstance().getChildByName(root, path));
        return field ? field->text() : "(no " + std::string(path) + ")";
    }
    static std::string captionOf(const std::shared_ptr<platform::DisplayObject>& button) {
        const auto skin = std::dynamic_pointer_cast<platform::Button>(button);
        // The caption belongs to the button's up skin, so it is looked up there and not below the
        // button itself.
        return skin ? textOf(skin->upSkin(), "txtname") : "(no button)";
    }
    // The four digit fields below a row or a symbol, joined; an empty field reads "_".
    static std::string digitsOf(const std::shared_ptr<platform::DisplayObject>& root, const std::string& prefix) {
        std::string shown;
        for (int k = 1; k <= 4; ++k) {
            // The prefix must bring its own closing dot when the fields lie inside a symbol, and
            // is empty when they lie directly below the root. A row without a winner reads "____",
            // while the number 305 reads "0305".
            const std::string text = textOf(root, prefix + "txtNum" + std::to_string(k));
            shown += text.empty() ? "_" : text;
        }
        return shown;
    }
    bool alerted(std::string_view text) const { return std::ranges::find(alerts, text) != alerts.end(); }
    // Serves to show that nothing was sent as well: the count is taken again after an action that
    // must not ask the server.
    std::size_t requestsOf(std::string_view id) const {
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    std::shared_ptr<LotteryWnd> lottery() const { return cachedWindow<LotteryWnd>(); }
    std::shared_ptr<LotteryDrawWnd> drawWindow() const { return cachedWindow<LotteryDrawWnd>(); }
    std::shared_ptr<platform::DisplayObject> lotteryButton(std::string_view name) const {
        return apptest::visibleBelow(lottery(), name);
    }
    // The today's-winners window on the stage; none once it is closed.
    std::shared_ptr<vexar::LotteryTodayListWnd> todayWindow() const {
        // The search starts from the stage of the lottery window, so that window has to be on the
        // stage itself.
        const auto window = lottery();
        return window && window->stage() ? find(window->stage()) : nullptr;
    }
    // Goes depth first, testing each child before its descendants, and returns an owning pointer,
    // so the caller can keep the window beyond its closing.
    static std::shared_ptr<vexar::LotteryTodayListWnd> find(platform::DisplayObjectContainer* node) {
        for (const auto& each : node->children()) {
            if (const auto today = std::dynamic_pointer_cast<vexar::LotteryTodayListWnd>(each)) {
                return today;
            }
            if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(each)) {
                if (auto found = find(container.get())) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // Balls count from 1. The frame's index is the digit it stands for, and -1 means that the ball
    // has no digit, which no frame can equal.
    std::int32_t digitFrame(std::size_t ball) const {
        const auto digit = drawWindow()->digitOf(ball);
        return digit ? digit->currentFrame() : -1;
    }
    void keepShot(const std::string& name) {
        // Time for movement to settle before the picture is taken.
        runFor(300);
        const auto shot = screenshot(name);
        ASSERT_TRUE(shot) << name;
        EXPECT_GT(shot->colourCount(), 8u) << name;
        // No pixel may differ from a drawing of the whole picture, so leftovers of an earlier
        // window would show up here.
        EXPECT_EQ(edition->display().pixelsUnlikeAWholeDrawing(), 0u) << name;
    }
};

TEST_F(LotteryEndToEndTest, FromTheStudioDrawANumberAndReadTheRecords) {
    logIn();
    const auto model = client->find<vexar::LotteryModel>();
    tap(shown("btnstudio"));
    ASSERT_TRUE(runUntilOpen<vexar::StudioWnd>());
    // The amount arrives some time after the studio has opened. The lottery window shows it
    // shortened, as 500K.
    ASSERT_TRUE(runUntil([&] { return model->lotteryvo.nfirsthellobonus == 500000; })) << "the lottery information";
    EXPECT_EQ(requestsOf("4487"), 1u);
    const auto studio = cachedWindow<vexar::StudioWnd>();

    // The studio's lottery button: the lottery's layouts load, and the lottery window opens.
    tap(apptest::visibleBelow(studio, "btnHalo"));
    ASSERT_TRUE(runUntilOpen<LotteryWnd>()) << "lotterygroup";
    // The studio is still held here, so it can be asked whether it left the screen when the
    // lottery opened.
    EXPECT_FALSE(onScreen(studio));
    const auto body = apptest::visibleBelow(lottery(), "spr_lottery_en");
    ASSERT_TRUE(body);
    EXPECT_EQ(textOf(body, "txtBigAward"), "500KSilver");
    EXPECT_EQ(textOf(body, "txtDrawCount"), "1");
    EXPECT_EQ(captionOf(lotteryButton("btntry")), "Try");
    EXPECT_EQ(captionOf(lotteryButton("btnlist")), "Award List");
    EXPECT_EQ(captionOf(lotteryButton("btnrecord")), "Yesterday's Record");
    EXPECT_EQ(captionOf(lotteryButton("btnplayinfo")), "Introduction");
    // The length is asserted first because the row is then fetched by its index.
    ASSERT_EQ(lottery()->list()->dataProvider()->length(), 1);
    EXPECT_EQ(digitsOf(lottery()->list()->rendererAt(0), "spr_lottery_record_item_en."), "1234");
    ASSERT_NO_FATAL_FAILURE(keepShot("lottery.png"));

    // Try: the draw machine; a tap anywhere below the top band draws.
    tap(lotteryButton("btntry"));
    ASSERT_TRUE(runUntilOpen<LotteryDrawWnd>());
    const auto draw = drawWindow();
    EXPECT_FALSE(onScreen(lottery())) << "the machine covers the lottery window";
    // Kept for the whole draw, so the count read again after the tap comes from the same symbol.
    const auto drawBody = apptest::visibleBelow(draw, "spr_lottery_draw_en");
    EXPECT_EQ(textOf(drawBody, "txtBigAward"), "500KSilver");
    EXPECT_EQ(textOf(drawBody, "txtDrawCount"), "1");
    // The tap must come only once the machine says that it is waiting for one.
    ASSERT_TRUE(runUntil([&] { return draw->waitingForTap(); }));
    ASSERT_NO_FATAL_FAILURE(keepShot("lottery-draw.png"));
    tap(apptest::visibleBelow(draw, "touchArea"));
    // The leading space belongs to the text, as alerted() compares whole strings.
    ASSERT_TRUE(runUntil([&] { return alerted(" Congrats to win the Lucky Award: 500 Silver"); }));
    EXPECT_EQ(requestsOf("4489"), 1u);
    EXPECT_EQ(textOf(drawBody, "txtDrawCount"), "0");
    // The number 305 fills four balls as 0, 3, 0, 5. Balls 2 to 4 play first while ball 1 stands
    // still, so their digits must already be 3, 0 and 5 at this point.
    ASSERT_TRUE(runUntil([&] { return draw->ball(2)->isPlaying(); })) << "balls 2 to 4 after the machine";
    EXPECT_FALSE(draw->ball(1)->isPlaying());
    EXPECT_EQ((std::vector<std::int32_t>{digitFrame(2), digitFrame(3), digitFrame(4)}), (std::vector<std::int32_t>{3, 0, 5}));
    ASSERT_NO_FATAL_FAILURE(keepShot("lottery-draw-balls.png"));
    ASSERT_TRUE(runUntil([&] { return draw->waitingForTap(); })) << "ball 1, then the window waits again";
    // The leading zero, shown by the ball that comes last.
    EXPECT_EQ(digitFrame(1), 0);
    EXPECT_TRUE(draw->tip()->visible());
    ASSERT_NO_FATAL_FAILURE(keepShot("lottery-draw-revealed.png"));

    // No draws left: the toast, and nothing asked.
    tap(apptest::visibleBelow(draw, "touchArea"));
    ASSERT_TRUE(runUntil([&] { return alerted("Draw times are all used up"); }));
    // Five seconds of frames give a request the time to reach the log, so a count still at 1 shows
    // that the refusal came without asking the server.
    runFor(5000);
    EXPECT_EQ(requestsOf("4489"), 1u);

    // Back in the lottery window, today's numbers end with the draw and Try reads for the studio.
    tap(apptest::visibleBelow(draw, "btnreturn"));
    ASSERT_TRUE(runUntilOpen<LotteryWnd>());
    // One number was listed before the draw. The new one is added behind it, at index 1.
    ASSERT_EQ(lottery()->list()->dataProvider()->length(), 2);
    EXPECT_EQ(digitsOf(lottery()->list()->rendererAt(1), "spr_lottery_record_item_en."), "0305");
    // The same button as before: its caption changes once no draws are left, and so does the place
    // it leads to at the end of this test.
    EXPECT_EQ(captionOf(lotteryButton("btntry")), "Obtained Time(s)");

    // Today's winners, as the draw's push left them: the player's number among them.
    tap(lotteryButton("btnlist"));
    // Searched anew on each pass, since the dialog does not come from the window cache.
    ASSERT_TRUE(runUntil([&] { return visibleWindow(todayWindow()); }));
    const auto today = todayWindow();
    // Unlike the draw machine, this dialog leaves the lottery window visible.
    EXPECT_TRUE(onScreen(lottery())) << "beneath the dialog";
    const std::string todayRow = "spr_lottery_today_list_item.";
    // The rows stand for places and not for winners, so a place nobody won keeps its row: index 2
    // has empty digits, while the player's number is at index 5.
    ASSERT_EQ(today->list()->dataProvider()->length(), 11);
    EXPECT_EQ(textOf(today->list()->rendererAt(0), todayRow + "txtRank"), "Top Award");
    EXPECT_EQ(textOf(today->list()->rendererAt(0), todayRow + "txtName"), "Valkyrie");
    EXPECT_EQ(digitsOf(today->list()->rendererAt(0), todayRow), "8888");
    EXPECT_EQ(textOf(today->list()->rendererAt(5), todayRow + "txtName"), "Commander");
    EXPECT_EQ(digitsOf(today->list()->rendererAt(5), todayRow), "0305");
    EXPECT_EQ(digitsOf(today->list()->rendererAt(2), todayRow), "____") << "no winner";
    ASSERT_NO_FATAL_FAILURE(keepShot("lottery-today.png"));
    tap(apptest::visibleBelow(today, "btnclose"));
    // The test's own pointer keeps the object alive, so closing is proved by no longer finding it
    // on the stage.
    ASSERT_TRUE(runUntil([&] { return !todayWindow(); })) << "a closed today's-winners window is disposed";

    // Yesterday's record: the player won the third prize.
    tap(lotteryButton("btnrecord"));
    ASSERT_TRUE(runUntilOpen<vexar::LotteryLastRecordWnd>());
    const auto record = cachedWindow<vexar::LotteryLastRecordWnd>();
    // The player's own prize has a symbol of its own beside the list, with the digit fields
    // directly below it, hence the empty prefix.
    const auto own = apptest::visibleBelow(record, "spr_lottery_list_en");
    EXPECT_EQ(textOf(own, "txtRank"), "No.3 Award");
    EXPECT_EQ(digitsOf(own, ""), "0042");
    EXPECT_EQ(textOf(own, "spr_silver.txtnum"), "50000");
    const std::string row = "spr_lottery_list_item.";
    EXPECT_EQ(textOf(record->list()->rendererAt(0), row + "txtName"), "Nyx");
    EXPECT_EQ(digitsOf(record->list()->rendererAt(0), row), "9990");
    // The silver symbol is named "sprsilver" in the rows but "spr_silver" in the player's own
    // prize.
    EXPECT_EQ(textOf(record->list()->rendererAt(0), row + "sprsilver.txtnum"), "500000");
    ASSERT_NO_FATAL_FAILURE(keepShot("lottery-record.png"));
    tap(apptest::visibleBelow(record, "btnclose"));
    // Here the window itself is asked, since closing it hides it, in contrast to the dialog of
    // today's winners.
    ASSERT_TRUE(runUntil([&] { return !record->visible(); }));

    // The rules.
    tap(lotteryButton("btnplayinfo"));
    ASSERT_TRUE(runUntilOpen<vexar::LottoryInfoWnd>());
    ASSERT_NO_FATAL_FAILURE(keepShot("lottery-rules.png"));
    tap(apptest::visibleBelow(cachedWindow<vexar::LottoryInfoWnd>(), "btnclose"));
    ASSERT_TRUE(runUntil([] { return !cachedWindow<vexar::LottoryInfoWnd>()->visible(); }));

    // No draws left: Try leads to the studio, where draws are earned.
    tap(lotteryButton("btntry"));
    ASSERT_TRUE(runUntilOpen<vexar::StudioWnd>());
    // Opening the studio a second time sends no new request for the information.
    EXPECT_EQ(requestsOf("4487"), 1u) << "the top award is known";
}

// The lottery in German and Spanish: the language's own symbols and captions, drawn as a full
// redraw draws them.
struct Words {
    std::string code;
    // The same 500000 in the language's own way of writing it: shortened to 500k in German, in
    // full in Spanish.
    std::string bigAward;
    std::string tryCaption;
    std::string recordCaption;
};

// GoogleTest finds this overload through the type's namespace and names a failing case by its
// language code rather than by raw bytes.
void PrintTo(const Words& words, std::ostream* out) { *out << words.code; }

// The studio's levy leaves three draws; the machine draws while any are left.
TEST_F(LotteryEndToEndTest, AfterALevyTheMachineDrawsEveryDrawLeft) {
    logIn();
    const auto model = client->find<vexar::LotteryModel>();
    tap(shown("btnstudio"));
    ASSERT_TRUE(runUntilOpen<vexar::StudioWnd>());
    ASSERT_TRUE(runUntil([&] { return model->lotteryvo.nfirsthellobonus == 500000; }));
    const auto studio = cachedWindow<vexar::StudioWnd>();
    tap(vexar::SwfHelper::getInstance().getChildByName(studio->panel(), "btncollect"));
    // Awaited before the lottery opens, so the machine starts with all three draws.
    ASSERT_TRUE(runUntil([&] { return model->lotteryvo.nremaincount == 3; })) << "the levy's draws";
    tap(apptest::visibleBelow(studio, "btnHalo"));
    ASSERT_TRUE(runUntilOpen<LotteryWnd>());
    tap(lotteryButton("btntry"));
    ASSERT_TRUE(runUntilOpen<LotteryDrawWnd>());
    const auto draw = drawWindow();
    // Counts from 1, so that the draw's number equals the requests sent so far. The draws left go
    // 2, 1, 0.
    for (std::size_t drawn = 1; drawn <= 3; ++drawn) {
        // From the second round on, this also waits for the previous number to be fully revealed.
        ASSERT_TRUE(runUntil([&] { return draw->waitingForTap(); })) << "draw " << drawn;
        tap(apptest::visibleBelow(draw, "touchArea"));
        ASSERT_TRUE(runUntil([&] { return requestsOf("4489") == drawn; })) << "draw " << drawn;
        // The cast keeps the subtraction signed, like the model's count.
        ASSERT_TRUE(runUntil([&] { return model->lotteryvo.nremaincount == 3 - static_cast<std::int32_t>(drawn); }));
    }
}

// Takes over the helpers of the lottery fixture and runs once for each Words value. The tests
// written for the base fixture are not repeated for these languages.
class LotteryInLanguageTest : public LotteryEndToEndTest, public testing::WithParamInterface<Words> {
protected:
    std::string language() const override { return GetParam().code; }
    // Builds the name of the language's own symbol: "spr_lottery" becomes "spr_lottery_de" in
    // German.
    std::string symbol(const std::string& name) const { return name + "_" + GetParam().code; }
    void keepWhole(const std::string& what) {
        runFor(300);
        // The code in the file name keeps one language's picture from overwriting the other's.
        const auto shot = screenshot(what + "_" + GetParam().code + ".png");
        ASSERT_TRUE(shot) << what;
        EXPECT_GT(shot->colourCount(), 8u) << what;
        EXPECT_EQ(edition->display().pixelsUnlikeAWholeDrawing(), 0u) << what;
    }
};

TEST_P(LotteryInLanguageTest, TheLotteryTheMachineAndYesterdaysRecordSpeakTheLanguage) {
    enterCity();
    closeBoard();
    ASSERT_TRUE(runUntil([this] { return inCity && shown("btnstudio") != nullptr; }));
    tap(shown("btnstudio"));
    ASSERT_TRUE(runUntilOpen<vexar::StudioWnd>());
    // Any amount above zero shows that the information has arrived; how it is written is checked
    // in the window.
    ASSERT_TRUE(runUntil([&] { return client->find<vexar::LotteryModel>()->lotteryvo.nfirsthellobonus > 0; }));
    tap(apptest::visibleBelow(cachedWindow<vexar::StudioWnd>(), "btnHalo"));
    ASSERT_TRUE(runUntilOpen<LotteryWnd>());
    const auto body = apptest::visibleBelow(lottery(), symbol("spr_lottery"));
    ASSERT_TRUE(body);
    EXPECT_EQ(textOf(body, "txtBigAward"), GetParam().bigAward);
    EXPECT_EQ(captionOf(lotteryButton("btntry")), GetParam().tryCaption);
    EXPECT_EQ(captionOf(lotteryButton("btnrecord")), GetParam().recordCaption);
    ASSERT_NO_FATAL_FAILURE(keepWhole("lottery"));

    tap(lotteryButton("btntry"));
    ASSERT_TRUE(runUntilOpen<LotteryDrawWnd>());
    EXPECT_TRUE(apptest::visibleBelow(drawWindow(), symbol("spr_lottery_draw")));
    ASSERT_NO_FATAL_FAILURE(keepWhole("lottery-draw"));
    tap(apptest::visibleBelow(drawWindow(), "btnreturn"));
    ASSERT_TRUE(runUntilOpen<LotteryWnd>());
    // The lottery window is drawn a second time after the machine had covered it, which tests that
    // the return leaves nothing of the machine behind.
    ASSERT_NO_FATAL_FAILURE(keepWhole("lottery-back"));

    tap(lotteryButton("btnrecord"));
    ASSERT_TRUE(runUntilOpen<vexar::LotteryLastRecordWnd>());
    EXPECT_TRUE(apptest::visibleBelow(cachedWindow<vexar::LotteryLastRecordWnd>(), symbol("spr_lottery_list")));
    ASSERT_NO_FATAL_FAILURE(keepWhole("lottery-record"));
    // The whole walk must pass without a toast; any that came are printed.
    EXPECT_TRUE(alerts.empty()) << testing::PrintToString(alerts);
}

// The language code becomes the end of each test's name, so the codes have to differ and hold only
// characters that GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(EuropeanEdition, LotteryInLanguageTest,
                         testing::Values(Words{"de", "500kMünzen", "Versuchen", "Gestrige Einträge"},
                                         Words{"es", "500000Plata", "Probar", "Registro de ayer"}),
                         [](const testing::TestParamInfo<Words>& info) { return info.param.code; });

} // namespace
