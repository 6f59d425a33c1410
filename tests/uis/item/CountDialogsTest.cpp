// The sale and box-opening dialogs in the whole client over the sample tables and layouts: the
// item they show, the count each step gives under each dialog's own limits, the silver a sale
// brings (and no diamonds), a fresh count at every opening, and the request that only the
// confirm sends.
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ItemVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/ItemIds.h"
#include "support/ChildPath.h"
#include "support/client/ClientHarness.h"
#include "uis/common/ItemCountParam.h"
#include "uis/common/OpenItemExParam.h"
#include "uis/common/OpenItemParam.h"
#include "uis/common/SellItemParam.h"
#include "uis/item/OpenItemWnd.h"
#include "uis/item/SellItemWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace itemtest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// Runs both dialogs through their shared base type. sell and openBoxes raise the opening event and
// then set dialog and symbol, and the helpers for texts, taps and captions work on whichever
// dialog was opened last. The requests a confirm raises are written down as text.
class CountDialogsTest : public testing::Test {
protected:
    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            auto& events = container.dispatcher();
            // The note is built from the event's name, the item and the count, as in "4202
            // 3004x12". The listeners copy this lambda, because it is a local of the hook and is
            // gone by the time a request is raised; capturing it by reference would leave them
            // with a dangling one.
            const auto note = [this](const std::string& id, std::int32_t item, std::int32_t count) {
                requests.push_back(id + " " + std::to_string(item) + "x" + std::to_string(count));
            };
            events.addEventListener(EnumProto::U2CHANEL_NMID_SellItem.name(), [note](const platform::Event& event) {
                const auto& asked = *event.as(EnumProto::U2CHANEL_NMID_SellItem);
                note(EnumProto::U2CHANEL_NMID_SellItem.name(), asked.id, asked.count);
            });
            events.addEventListener(EnumProto::U2CHANEL_NMID_OpenItemEx.name(), [note](const platform::Event& event) {
                const auto& asked = *event.as(EnumProto::U2CHANEL_NMID_OpenItemEx);
                note(EnumProto::U2CHANEL_NMID_OpenItemEx.name(), asked.id, asked.count);
            });
        };
        ASSERT_TRUE(client.startUp());
        client.connectFakeGameServer();
        const auto self = client.container()->find<vexar::SelfModel>();
        self->bFirst = false;
        self->playerVO->freshtask = vexar::GlobalVar::g_totalStep;
    }

    // Builds a player's record from the table's item. The count is the caller's, and the fixed
    // dbID is enough because no test here holds two records side by side.
    std::shared_ptr<vexar::ItemVO> held(std::int32_t id, std::int32_t count) {
        auto record = std::make_shared<vexar::ItemVO>(client.container()->find<vexar::ItemConfig>()->getItemByID(id).get());
        record->count = count;
        record->dbID = 900;
        return record;
    }
    // The maximum serves both as the record's count and as the limit passed to the dialog, so the
    // sale tests do not tell the two apart.
    void sell(std::int32_t id, std::int32_t maxCount) {
        client.container()->dispatcher().dispatch(EnumEventType::SHOW_SELLITEM, vexar::SellItemParam{held(id, maxCount), maxCount});
        settle();
        dialog = vexar::cachedWindow<vexar::SellItemWnd>();
        symbol = "spr_buy_count_en.";
    }
    // The record always holds 99 while the limit is passed separately. A dialog that stops at 7
    // therefore obeys the limit in the request and not the number held.
    void openBoxes(std::int32_t id, std::int32_t maxCount) {
        client.container()->dispatcher().dispatch(EnumEventType::SHOW_OPENITEM, vexar::OpenItemParam{held(id, 99), maxCount});
        // The window is fetched after the frames have run, since before the first opening the
        // cache may have none.
        settle();
        dialog = vexar::cachedWindow<vexar::OpenItemWnd>();
        symbol = "spr_open_item_en.";
    }
    bool shown() const { return dialog && dialog->stage() && dialog->visible(); }
    // A missing field gives "(no ...)" with its name, so a failed comparison says which part of
    // the layout was not found.
    std::string text(const std::string& name) const {
        const auto field = testsupport::childAs<platform::TextField>(dialog, symbol + name);
        return field ? field->text() : "(no " + name + ")";
    }
    // The ASSERT leaves this helper alone, so the calling test goes on after a missing button,
    // with the failure recorded.
    void press(const std::string& name) {
        const auto button = testsupport::childAs<platform::Button>(dialog, symbol + name);
        ASSERT_TRUE(button) << name;
        client.tap(*button);
    }
    // Presses the steps ("+10 -1 ...") and notes the count after each, with the silver for a sale.
    std::string stepThrough(const std::string& steps, bool withSilver) {
        // Steps are separated by blanks. With silver on, each entry reads count/silver, so "+10
        // -10" at a maximum of 3 gives "3/90 1/30".
        std::istringstream words(steps);
        std::string word;
        std::string seen;
        while (words >> word) {
            // Any word other than the first three presses the button that takes ten off, so a
            // mistyped step is not reported.
            press(word == "+10" ? "btnAdd10" : word == "+1" ? "btnAdd1" : word == "-1" ? "btnRemove1" : "btnRemove10");
            seen += (seen.empty() ? "" : " ") + text("txtCount");
            if (withSilver) {
                seen += "/" + text("spr_silver.txtnum");
            }
        }
        return seen;
    }

    // A second of frames, for the dialog's entry to end before a tap.
    void settle() {
        for (int frame = 0; frame < 60; ++frame) {
            client.runFrame();
        }
    }
    // The caption belongs to the button's up skin and not to the button itself, so it is looked up
    // one level deeper than the other texts.
    std::string caption(const std::string& name) const {
        const auto button = testsupport::childAs<platform::Button>(dialog, symbol + name);
        const auto field = button ? testsupport::childAs<platform::TextField>(button->upSkin(), "txtname") : nullptr;
        return field ? field->text() : "(no caption of " + name + ")";
    }

    testsupport::ClientHarness client;
    std::shared_ptr<vexar::ItemCountWnd> dialog;
    // Path of the layout symbol that holds the open dialog's parts, ending in a dot so that a
    // child's name can be appended directly.
    std::string symbol;
    std::vector<std::string> requests;
};

TEST_F(CountDialogsTest, TheSaleShowsTheItemInItsColourAtCountOneWithItsPrice) {
    sell(3004, 25);
    ASSERT_TRUE(shown());
    EXPECT_EQ(text("txttitle"), "Sell");
    // The two blanks before the tag and the one after it belong to the expected text.
    EXPECT_EQ(text("txtName"), "You sell  <font color=\"#99ff00\">Alloy Plate</font> ");
    EXPECT_EQ(text("txtCount"), "1");
    EXPECT_EQ(text("spr_silver.txtnum"), "30");
    EXPECT_EQ(caption("btnok"), "Confirm");
}

TEST_F(CountDialogsTest, TheSaleIsPricedInSilverAloneWithThePurchasesGoldHidden) {
    sell(3004, 25);
    ASSERT_TRUE(shown());
    const auto silver = testsupport::childAt(dialog, symbol + "spr_silver");
    const auto gold = testsupport::childAt(dialog, symbol + "spr_gold");
    // Both fields must be found before their flags are read; a missing gold field is a failure and
    // does not pass as a hidden one.
    ASSERT_TRUE(silver && gold);
    EXPECT_TRUE(silver->visible());
    EXPECT_FALSE(gold->visible()) << "a sale brings silver, it costs no diamonds";
}

TEST_F(CountDialogsTest, TheSaleCountStaysBetweenOneAndTheRecordsCount) {
    struct Case {
        std::int32_t maxCount;
        const char* steps;
        const char* seen;
    };
    // Steps start from 1 and are cut to the range, at 30 silver apiece. With 25 at most, +10 gives
    // 11, 21 and then 25 instead of 31, worth 330, 630 and 750. The case with a maximum of 0 shows
    // which bound wins: the count stays at 1.
    for (const Case& c : {Case{25, "+10 +10 +10 -1 -10", "11/330 21/630 25/750 24/720 14/420"},
                          Case{1, "+10 +1 -1 -10", "1/30 1/30 1/30 1/30"},
                          Case{3, "+10 -10", "3/90 1/30"},
                          Case{0, "+1 -10", "1/30 1/30"}}) {
        // The dialog is not closed between cases, so each one also relies on a new opening setting
        // the count back to 1.
        sell(3004, c.maxCount);
        EXPECT_EQ(stepThrough(c.steps, true), c.seen) << "at most " << c.maxCount;
    }
}

TEST_F(CountDialogsTest, TheOpeningCountStaysBetweenOneAndFiftyAndTheMaximum) {
    struct Case {
        std::int32_t maxCount;
        const char* steps;
        const char* seen;
    };
    // Two upper bounds apply, and the lower one wins. With 120 allowed the fifth +10 would make 51
    // and stops at 50, the sixth changes nothing and -1 gives 49. With 7 allowed, +10 stops at 7,
    // -10 falls back to 1 and not to -3, and +1 gives 2.
    for (const Case& c : {Case{120, "+10 +10 +10 +10 +10 +10 -1", "11 21 31 41 50 50 49"},
                          Case{7, "+10 -10 +1", "7 1 2"},
                          Case{2, "-1 -10 +1 +1", "1 1 2 2"}}) {
        openBoxes(3701, c.maxCount);
        ASSERT_TRUE(shown());
        EXPECT_EQ(stepThrough(c.steps, false), c.seen) << "at most " << c.maxCount;
    }
}

TEST_F(CountDialogsTest, EveryOpeningStartsAgainAtOneWithThatItem) {
    sell(3004, 25);
    stepThrough("+10", true);
    // Opened over a dialog that still stands at 11. Count, name and silver must all follow the new
    // item, and 50 is the price of a single one.
    sell(3001, 9);
    EXPECT_EQ(text("txtCount"), "1");
    EXPECT_EQ(text("txtName"), "You sell  <font color=\"#99ff00\">Upgrade Stone 12-3</font> ");
    EXPECT_EQ(text("spr_silver.txtnum"), "50");

    openBoxes(3701, 20);
    stepThrough("+10", false);
    // The same check for the other dialog: the count of 11 left by the step before must not carry
    // over to the second box.
    openBoxes(3702, 5);
    EXPECT_EQ(text("txtCount"), "1");
    EXPECT_EQ(text("txttitle"), "Open Item") << "the layout's own title";
    EXPECT_EQ(text("txtName"), "You open  <font color=\"#99ff00\">Bronze Key</font> ");
}

TEST_F(CountDialogsTest, OnlyTheConfirmAsksTheServerAndEitherButtonHidesTheDialog) {
    sell(3004, 25);
    // The count is moved to 3 before closing, so an unwanted request would carry a number
    // different from the later ones.
    stepThrough("+1 +1", true);
    press("btnclose");
    EXPECT_FALSE(dialog->visible());
    EXPECT_TRUE(requests.empty()) << "closing sends nothing";
    sell(3004, 25);
    // Had the earlier count of 3 survived the closing, these steps would give 14; starting from 1
    // they give the 12 expected below.
    stepThrough("+10 +1", true);
    press("btnok");
    EXPECT_FALSE(dialog->visible());

    openBoxes(3701, 30);
    stepThrough("+10 +10", false);
    press("btnok");
    EXPECT_FALSE(dialog->visible());
    // Comparing the full list proves three things at once: one request per confirm, none from the
    // closed sale, and the counts 1 + 10 + 1 = 12 and 1 + 10 + 10 = 21.
    EXPECT_EQ(requests, (std::vector<std::string>{"4202 3004x12", "4484 3701x21"}));
}

} // namespace
} // namespace itemtest
