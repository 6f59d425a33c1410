// The sample accounts other than the own one, end to end: the desktop edition logged in to the
// sandbox as "miner", in each language of the European edition. The miner has signed in on three
// days, so the sign-in calendar counts them and the fourth day's cell takes the day's sign-in.
#include "SandboxClientTest.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/TextField.h"
#include "uis/activity/ActivityList.h"
#include "uis/activity/ActivityTwo.h"
#include "uis/activity/ActivityWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// One run of the test: code becomes the client's language and part of the test's and the
// screenshot's name, and threeDays is the exact text the calendar has to show for three days.
struct Language {
    std::string code;
    std::string threeDays;
};

// GoogleTest finds this by argument-dependent lookup and so reports a failing parameter as "de"
// instead of the bytes of the struct.
void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

class SampleAccountsEndToEndTest : public apptest::SandboxClientTest, public testing::WithParamInterface<Language> {
protected:
    std::string language() const override { return GetParam().code; }

    static std::shared_ptr<vexar::ActivityWnd> activities() { return vexar::cachedWindow<vexar::ActivityWnd>(); }
    // A cached window may be off the stage or hidden, so all of these have to hold. A null window
    // counts as "not yet", which lets runUntil poll this right after a tap.
    static bool onSlot(std::int32_t slot) {
        const auto window = activities();
        return window && window->stage() && window->visible() && window->currentSlot() == slot;
    }
    // Matches by prefix, so id has to be the whole message number: "42" would count every game
    // message that begins with those digits.
    std::size_t requestsOf(std::string_view id) const {
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    static std::string textBelow(const std::shared_ptr<platform::DisplayObject>& root, std::string_view name) {
        const auto field =
            root ? std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(root, name)) : nullptr;
        return field ? field->text() : std::string("<none>");
    }
};

TEST_P(SampleAccountsEndToEndTest, TheMinersSignInCountsItsDaysAndTakesTheNextOne) {
    ASSERT_NO_FATAL_FAILURE(logInAs("miner"));
    ASSERT_TRUE(runUntil([this] { return inCity; }));
    ASSERT_NO_FATAL_FAILURE(closeBoard());
    ASSERT_TRUE(runUntil([this] { return shown("btnactivity") != nullptr; }));
    tap(shown("btnactivity"));
    ASSERT_TRUE(runUntil([] { return onSlot(0); }));
    tap(apptest::visibleBelow(activities()->buttonRow(), "1"));
    ASSERT_TRUE(runUntil([] { return onSlot(1); }));
    const auto signIn = std::dynamic_pointer_cast<vexar::ActivityTwo>(activities()->panel(1));
    ASSERT_TRUE(signIn && signIn->page());
    EXPECT_EQ(textBelow(signIn, "txtSiginDayCount"), GetParam().threeDays);
    // At 16 ms a frame this takes 32 frames, as 31 reach only 496 ms.
    runFor(500);
    const auto calendar = screenshot("miner-signin_" + GetParam().code + ".png");
    ASSERT_TRUE(calendar);
    // A blank picture holds one colour, so this fails when nothing was drawn.
    EXPECT_GT(calendar->colourCount(), 8u);

    tap(apptest::visibleBelow(signIn->page(), "btnIcon4"));
    ASSERT_TRUE(runUntil([this] { return client->find<vexar::SelfModel>()->playerVO->bsignup; }))
        << "the fourth day taken";
    // The flag alone would not show a request sent twice; the sandbox's log does.
    EXPECT_EQ(requestsOf("4244"), 1u);
    // The field runs one ahead of the days taken: with the fourth day signed in it holds 5.
    EXPECT_EQ(client->find<vexar::SelfModel>()->playerVO->signupday, 5);
}

// The last argument names each run by its language code. GoogleTest wants these names unique and
// made of letters, digits or underscores, so a new entry needs its own such code.
INSTANTIATE_TEST_SUITE_P(EuropeanEdition, SampleAccountsEndToEndTest,
                         testing::Values(Language{"en", "3 Day(s)"}, Language{"de", "3 Tag(e)"},
                                         Language{"es", "3 día(s)"}),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.code; });

} // namespace
