// The honour shop end to end: the desktop edition logged in to the sandbox, whose login pushes
// the shop's buy counts; the arena's exchange button opening the shop on its first of three
// pages, swipes through the pages, an exchange taken after its confirmation and one refused,
// the previews, and the ways back to the arena and the city; the shop is drawn off screen.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/HonorShopModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/HonorShopVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/Colours.h"
#include "uis/arena/ArenaWnd.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"
#include "uis/honorshop/ExchangeAwardWnd.h"
#include "uis/item/ViewItemWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;
using vexar::ExchangeAwardWnd;

// The listeners note every preview the shop asks for, and the sandbox's log tells which requests
// reached the game server. The tests drive the shop by taps and swipes and then poll the display,
// since answers arrive only while frames run.
class HonourShopEndToEndTest : public apptest::SandboxClientTest {
protected:
    // Each entry joins the kind and the name, so a single list can prove what was previewed, as
    // what, and in which order.
    void listen(platform::Container& container) override {
        auto& events = container.dispatcher();
        events.addEventListener(EnumEventType::SHOW_VIEWMS.name(), [this](const platform::Event& event) {
            previews.push_back("mech " + (*event.as(EnumEventType::SHOW_VIEWMS)).target->name);
        });
        events.addEventListener(EnumEventType::SHOW_VIEWPILOT.name(), [this](const platform::Event& event) {
            previews.push_back("pilot " + (*event.as(EnumEventType::SHOW_VIEWPILOT)).pilot->name);
        });
        events.addEventListener(EnumEventType::SHOW_VIEWEQUIP.name(), [this](const platform::Event& event) {
            previews.push_back("equipment " + (*event.as(EnumEventType::SHOW_VIEWEQUIP)).data->name);
        });
        events.addEventListener(EnumEventType::SHOW_VIEWITEM.name(), [this](const platform::Event& event) {
            const auto& item = std::get<0>((*event.as(EnumEventType::SHOW_VIEWITEM)).item);
            previews.push_back("item " + item->name);
        });
    }

    std::string text(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        // A field that is not on show reads as empty, which lets a wait poll for a text before its
        // window has opened.
        return field ? field->text() : "";
    }
    std::string pageText() const {
        // Searches below the shop's own window, whereas text() takes the name from whatever is on
        // show.
        const auto window = vexar::cachedWindow<ExchangeAwardWnd>();
        const auto field =
            window ? std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(window, "txtPage"))
                   : nullptr;
        return field ? field->text() : "";
    }
    static bool visibleWindow(const std::shared_ptr<platform::DisplayObject>& window) {
        // A window found in the cache may have been put away, so it must also be on the stage and
        // visible. Null counts as not shown.
        return window && window->stage() && window->visible();
    }
    bool shopShown() const { return visibleWindow(vexar::cachedWindow<ExchangeAwardWnd>()); }
    bool arenaShown() const { return visibleWindow(vexar::cachedWindow<vexar::ArenaWnd>()); }
    std::size_t requestsOf(std::string_view id) const {
        // Only the start of a log line is compared, so what follows the id does not matter.
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }

    void openArena() {
        // The arena button may already be on show, and then the menu is left alone.
        if (!shown("btnarena")) {
            tap(shown("btnmenu"));
        }
        ASSERT_TRUE(runUntil([this] { return shown("btnarena") != nullptr; }));
        tap(shown("btnarena"));
        // Waiting for the rank as well as the window makes sure the arena has its data before the
        // next tap.
        ASSERT_TRUE(runUntil([this] { return arenaShown() && text("txtrank") == "412"; }));
    }
    // A finger across the shop from right to left (the next page) or the other way.
    void swipe(bool toNext) {
        // The shop must be open, since the touches go straight to its stage. All three phases
        // carry the same finger number, 7, so that they form one gesture.
        auto* stage = vexar::cachedWindow<ExchangeAwardWnd>()->stage();
        const double from = toNext ? 700 : 200;
        const double to = toNext ? 200 : 700;
        stage->handleTouch(7, platform::TouchPhase::Began, {from, 300});
        stage->handleTouch(7, platform::TouchPhase::Moved, {to, 300});
        stage->handleTouch(7, platform::TouchPhase::Ended, {to, 300});
        runFor(1000);
    }
    // The exchange button of the card, then the confirmation's OK.
    void exchange(int place) {
        // Returns right after the OK without waiting for the outcome, because callers expect
        // different ones: a new count after a success, an alert after a refusal.
        tap(shown("btnchange" + std::to_string(place)));
        ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; }));
        tap(shown("btnok"));
    }

    std::vector<std::string> previews;
};

TEST_F(HonourShopEndToEndTest, ExchangeBrowseAndPreviewTheShopsGoods) {
    logIn();
    openArena();
    tap(shown("btnexchange"));
    ASSERT_TRUE(runUntil([this] { return shopShown() && pageText() == "1/3"; }));
    EXPECT_EQ(shown("btnchallenge1"), nullptr) << "the shop hides the arena";
    EXPECT_EQ(text("txtname1"), "Thunder");
    // The wording tells the two kinds of limit apart: cards 1 and 4 are limited per day, card 2 in
    // total.
    EXPECT_EQ(text("txtinfo1"), "Still can exchange for 0 time(s) today") << "the pushed count of today";
    EXPECT_EQ(text("txtinfo2"), "Can exchange for 1 time(s) in total");
    EXPECT_EQ(text("txtinfo4"), "Still can exchange for 7 time(s) today");
    EXPECT_EQ(text("equiptype3"), "Weapon");

    // Gives the shop half a second to settle before its picture is taken.
    runFor(500);
    const auto picture = screenshot("honourshop.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 8u);
    // Each threshold lies well below the size of its area, leaving room for what is drawn on top:
    // here 15000 of 600 x 64 = 38400 pixels, for a card 20000 of 205 x 430 = 88150.
    EXPECT_GT(testsupport::countNear(*picture, 180, 18, 600, 64, 0x3B1F0B, 30), 15000)
        << "the frame's header";
    EXPECT_GT(testsupport::countNear(*picture, 600, 34, 32, 32, 0x16A085, 30), 400) << "the prestige badge";
    // Cards stand 225 apart, so their left edges are at 40, 265, 490 and 715.
    for (int card = 0; card < 4; ++card) {
        EXPECT_GT(testsupport::countNear(*picture, 40 + card * 225, 100, 205, 430, 0x1B2631, 30), 20000)
            << "card " << card + 1;
        EXPECT_GT(testsupport::countNear(*picture, 77 + card * 225, 450, 130, 50, 0x2874A6, 40), 1500)
            << "the exchange button of card " << card + 1;
    }
    EXPECT_GT(testsupport::countNear(*picture, 410, 556, 140, 40, 0x4A235A, 30), 2000)
        << "the page text's ground";
    EXPECT_GT(testsupport::countNear(*picture, 910, 295, 40, 70, 0xF7DC6F, 30), 1200)
        << "the next-page arrow";
    // The mirror image of the area checked for the next-page arrow. On the first page it must be
    // nearly free of the arrow's colour, with a few stray pixels allowed.
    EXPECT_LT(testsupport::countNear(*picture, 10, 295, 40, 70, 0xF7DC6F, 30), 100) << "no previous page";
    EXPECT_EQ(vexar::cachedWindow<ExchangeAwardWnd>()->txtPrestige()->text(), "5400")
        << "the player's prestige";

    // Card 4 had 7 exchanges left today, so a success must bring it to 6.
    exchange(4);
    ASSERT_TRUE(runUntil([this] { return text("txtinfo4") == "Still can exchange for 6 time(s) today"; }))
        << "the count up and the page redrawn";
    // One confirmed exchange sends exactly one request.
    EXPECT_EQ(requestsOf("4444"), 1u);
    EXPECT_NE(std::ranges::find(alerts, "Exchange Successfully"), alerts.end());

    swipe(true);
    EXPECT_EQ(pageText(), "2/3");
    EXPECT_EQ(text("txtname1"), "Close Armour");
    swipe(true);
    EXPECT_EQ(pageText(), "3/3");
    EXPECT_EQ(text("txtinfo1"), "Can exchange for 0 time(s) in total");
    // A card with nothing left still offers its button and the confirmation; the refusal comes
    // only after the OK.
    exchange(1);
    ASSERT_TRUE(runUntil([this] { return std::ranges::find(alerts, "The action failed.") != alerts.end(); }))
        << "the sold-out mech refused";
    EXPECT_EQ(text("txtinfo1"), "Can exchange for 0 time(s) in total");
    // currentPage() counts from 0, so 2 is the page written as 3/3. The refusal changes neither
    // the page nor the count.
    EXPECT_EQ(vexar::cachedWindow<ExchangeAwardWnd>()->currentPage(), 2);

    tap(shown("btnview2"));
    ASSERT_TRUE(runUntil([] { return visibleWindow(vexar::cachedWindow<vexar::ViewItemWnd>()); })) << "the chip's preview";
    tap(shown("btn"));
    ASSERT_TRUE(runUntil([] { return !visibleWindow(vexar::cachedWindow<vexar::ViewItemWnd>()); }))
        << "its confirm closes it";
    // Two pages back, from 3/3 to 1/3, where the cards previewed next are.
    swipe(false);
    swipe(false);
    EXPECT_EQ(pageText(), "1/3");
    for (const char* view : {"btnview1", "btnview2", "btnview3"}) {
        tap(shown(view));
        // The wait also ends while the shop is on show, so a preview without a btnmiddle does not
        // stall the loop. The button is tapped only if it is there.
        ASSERT_TRUE(runUntil([this] { return shown("btnmiddle") != nullptr || shopShown(); }));
        if (const auto close = shown("btnmiddle")) {
            tap(close);
            ASSERT_TRUE(runUntil([this] { return shown("btnmiddle") == nullptr; }));
        }
    }
    // The chip was previewed first, on the third page, then cards 1 to 3 of the first page.
    // Comparing the whole list also rules out a request too many.
    EXPECT_EQ(previews,
              (std::vector<std::string>{"item Chip", "mech Thunder", "pilot Lina", "equipment Rail Cannon"}));

    // The shop has two ways out: this button leads back to the arena, btnclose further down leads
    // to the city.
    tap(shown("btnreturn"));
    ASSERT_TRUE(runUntil([this] { return shown("btnchallenge1") != nullptr && !shopShown(); }))
        << "back in the arena";
    tap(shown("btnexchange"));
    // The swipes above had left the shop on its first page, hence 1/3 again.
    ASSERT_TRUE(runUntil([this] { return shopShown() && pageText() == "1/3"; }))
        << "reopened on the page it showed last";
    tap(shown("btnclose"));
    ASSERT_TRUE(runUntil([this] {
        return shown("btnmenu") != nullptr && !shopShown() && !shown("btnchallenge1");
    })) << "back in the city";
}

} // namespace
