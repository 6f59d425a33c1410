/*
 * Checks the gift window and the entries it lists. The window tests pass a bundle to setData and
 * read back where the entries stand, or call setTitle, which decides whether the window pops in
 * from the screen's centre or stands in place at once. The entry tests give an entry one reward or
 * several in turn and compare its count, name, colour, picture and tap area, including that
 * nothing of the reward before is left. A subclass opens the entry's protected parts for reading,
 * and an icon helper tells what was requested and whether a picture is on show.
 */
#include "uis/common/ViewGiftWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "support/GiftFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

// An entry whose parts the tests can see.
class Entry : public GiftItem {
public:
    std::string name() const { return _txtName->text(); }
    std::uint32_t nameColour() const { return _txtName->colour(); }
    std::string count() const { return _txtCount->text(); }
    bool tappable() const { return _btn->visible(); }
    std::shared_ptr<platform::Button> tapArea() const { return _btn; }
    const IconProxy& icon() const { return *_icon; }
    // Gives an empty string when the icon has no request, so callers can compare names without a
    // null check.
    std::string iconRequest() const {
        const auto& request = icontest::IconView::requestOf(*_icon);
        return request ? request->name() : "";
    }
    bool showsPicture() const { return icontest::IconView::showsPicture(*_icon); }
};

class ViewGiftWndTest : public icontest::GiftTest {
protected:
    ViewGiftWndTest() {
        harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
    }

    // Reads the box that holds the entries and not the window's own list, because that list also
    // keeps entries that are not shown. It needs an earlier setData with at least one gift, since
    // it finds the box through the first entry.
    std::vector<platform::Point> placed() const {
        std::vector<platform::Point> places;
        const auto& box = window->entries().front()->parent();
        for (const auto& entry : box->children()) {
            places.push_back({entry->x(), entry->y()});
        }
        return places;
    }

    std::shared_ptr<ViewGiftWnd> window = std::make_shared<ViewGiftWnd>();
};

TEST_F(ViewGiftWndTest, EntriesStandInTwoColumns) {
    const auto gold = gift(EnumGiftType::GOLD, 5);
    window->setData(*bundle({gold, gold, gold, gold, gold}));

    // Counting from 0, entry i stands at column i % 2 times 368 and row i / 2 times 138: entry 3
    // is at 368, 138 and entry 4 at 0, 276.
    const std::vector<platform::Point> expected = {{0, 0}, {368, 0}, {0, 138}, {368, 138}, {0, 276}};
    ASSERT_EQ(placed().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(placed()[i].x, expected[i].x) << i;
        EXPECT_EQ(placed()[i].y, expected[i].y) << i;
    }
}

TEST_F(ViewGiftWndTest, ASmallerBundleKeepsTheEntriesItDoesNotShow) {
    const auto gold = gift(EnumGiftType::GOLD, 5);
    window->setData(*bundle({gold, gold, gold}));
    // A copy of the pointers, so the comparison below shows that the same three objects are kept
    // in the same order, though only one is on show.
    const auto made = window->entries();
    window->setData(*bundle({gift(EnumGiftType::SILVER, 9)}));

    EXPECT_EQ(window->entries(), made);
    EXPECT_EQ(placed().size(), 1u);
    EXPECT_EQ(window->entries()[0]->data()->type, EnumGiftType::SILVER);
}

TEST_F(ViewGiftWndTest, TheWindowRestsCentredOnTheDesignScreen) {
    // Twelve gifts make six rows, the last starting at 5 * 138 = 690, well below the window's
    // height of 560, so the list is sure to overflow.
    window->setData(*bundle(std::vector<std::shared_ptr<GiftItemVO>>(12, gift(EnumGiftType::GOLD, 1))));
    window->setTitle(GlobalString::GIFT_SHOW);

    EXPECT_EQ(window->width(), 780) << "entries beyond the scroll area do not widen the window";
    EXPECT_EQ(window->x(), (960 - 780) / 2);
    EXPECT_EQ(window->y(), (640 - 560) / 2);
    EXPECT_EQ(window->scaleX(), 1);
}

TEST_F(ViewGiftWndTest, RewardsJustReceivedPopInFromTheScreensCentre) {
    // The second title arrives when the window is back at full scale, so setTitle must also reset
    // a finished pop-in.
    for (const std::string& title : {GlobalString::GOODS_SHOW, GlobalString::GUILD_SIGNUP_AWARD}) {
        window->setTitle(title);
        // At scale 0 the window is a point in the middle of the screen. Growing to 780 by 560
        // around it moves x from 480 to 480 - 390 = 90 and y from 320 to 320 - 280 = 40.
        EXPECT_EQ(window->scaleX(), 0) << title;
        EXPECT_EQ(window->x(), 480);
        EXPECT_EQ(window->y(), 320);

        harness.advance(500);
        EXPECT_GT(window->scaleX(), 0);
        // This makes 1020 ms in all, by which time the pop-in has ended; at 500 it was still on
        // its way.
        harness.advance(520);
        EXPECT_EQ(window->scaleX(), 1) << title;
        EXPECT_EQ(window->x(), 90);
        EXPECT_EQ(window->y(), 40);
    }
}

TEST_F(ViewGiftWndTest, OtherTitlesShowTheWindowAtOnce) {
    window->setTitle(GlobalString::GOODS_SHOW);
    harness.advance(300);

    window->setTitle(GlobalString::GIFT_SHOW);

    EXPECT_EQ(window->scaleX(), 1);
    EXPECT_EQ(window->x(), 90);
    // Long enough for a whole pop-in, so one that was still running would have changed scale or
    // place along the way or overwritten them at its end.
    harness.advance(1000);
    EXPECT_EQ(window->scaleX(), 1) << "the pop-in was stopped";
    EXPECT_EQ(window->x(), 90);
    const auto title = window->getChildAt(0)->asContainer()->getChildByName("txtTitle");
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(title)->text(), GlobalString::GIFT_SHOW);
}

TEST_F(ViewGiftWndTest, TheTitlesKeyDecidesThePopInOverItsText) {
    // Text and key disagree here, and the key wins. The second call has no text to go by, so its
    // key alone starts the pop-in.
    window->setTitle(GlobalString::GOODS_SHOW, TextKey::GIFT_SHOW);
    EXPECT_EQ(window->scaleX(), 1) << "a preview whose title reads like a receipt";

    window->setTitle("", TextKey::GOODS_SHOW);
    EXPECT_EQ(window->scaleX(), 0);
}

TEST_F(ViewGiftWndTest, OkRaisesTheCloseClickWithTheButtonSound) {
    std::vector<std::string> heard;
    const auto listening = window->addSignalListener(
        BaseWnd::CLICK, [&heard](const std::any& value) { heard.push_back(ClickVO::of(value)->type); });
    const auto ok = window->getChildByName("btnok");
    ASSERT_TRUE(ok);
    // Drops sounds played during the setup, so the list holds only what the tap causes.
    harness.sounds.clear();

    harness.tap(*ok);

    EXPECT_EQ(heard, std::vector<std::string>{BaseWnd::CLICK_CLOSE.name()});
    EXPECT_EQ(harness.sounds, std::vector<std::string>{"button"});
}

class GiftItemTest : public icontest::GiftTest {
protected:
    GiftItemTest() { harness.root->addQuiackChild(entry); }
    std::shared_ptr<Entry> entry = std::make_shared<Entry>();
};

TEST_F(GiftItemTest, EachKindShowsItsNamePictureAndColour) {
    const auto& colours = GlobalVar::g_arrColor;
    // Rows without a record take the first colour and cannot be tapped; rows with one can. A
    // fragment shares its mech's colour and picture and adds a word to the name. GOLD is shown as
    // Diamond, though its picture is named gold.
    const struct {
        std::shared_ptr<GiftItemVO> gift;
        std::string name;
        std::uint32_t colour;
        std::string loaderName;
        bool tappable;
    } cases[] = {
        {gift(EnumGiftType::GOLD, 50), "Diamond", colours[0], "gold", false},
        {gift(EnumGiftType::SILVER, 1), "Silver", colours[0], "silver", false},
        {gift(EnumGiftType::ENERGY, 1), "Vitality", colours[0], "energy", false},
        {gift(EnumGiftType::YUELI, 1), "Knowledge", colours[0], "yueli", false},
        {gift(EnumGiftType::HONOR, 1), "Honor", colours[0], "honor", false},
        {gift(EnumGiftType::PRESTIGE, 1), "Reputation", colours[0], "prestige", false},
        {gift(EnumGiftType::EXP, 1), "EXP", colours[0], "exp", false},
        {gift(EnumGiftType::GUILDDEVOTE, 1), "Corps Contribution", colours[0], "devote", false},
        {gift(EnumGiftType::VEXAR, 1, mech), "Striker", colours[3], "VexarSmallIcon_vexar107", true},
        {gift(EnumGiftType::PILOT, 1, pilot), "Ace", colours[2], "Pilot1001", true},
        {gift(EnumGiftType::EQUIP, 1, equip), "Blade", colours[1], "Equip2001", true},
        {gift(EnumGiftType::ITEM, 2, item), "Potion", colours[4], "Item3001", true},
        {gift(EnumGiftType::CRISP, 3, crisp), "Striker Fragment", colours[3], "VexarSmallIcon_vexar107",
         true},
    };
    // One entry goes through all the rows, so a value left over from the row before would fail the
    // next.
    for (const auto& c : cases) {
        entry->setData(c.gift);

        EXPECT_EQ(entry->count(), std::to_string(c.gift->count)) << c.name;
        EXPECT_EQ(entry->name(), c.name);
        EXPECT_EQ(entry->nameColour(), c.colour) << c.name;
        EXPECT_EQ(entry->iconRequest(), c.loaderName) << c.name;
        EXPECT_EQ(entry->tappable(), c.tappable) << c.name;
    }
}

TEST_F(GiftItemTest, CurrencyPicturesAreLoadedFromWhereTheLauncherHasThem) {
    // The launcher has to know the file before setData runs, because the address is checked on the
    // request that setData makes.
    launcher.place("res/other/gold.png", "temp:/storage/gold.png?ver=3", 10);
    entry->setData(gift(EnumGiftType::GOLD, 50));
    EXPECT_EQ(icontest::IconView::requestOf(entry->icon())->url(), "temp:/storage/gold.png?ver=3");
}

TEST_F(GiftItemTest, AFragmentShowsItsMechsIconWithTheFragmentBadge) {
    entry->setData(gift(EnumGiftType::CRISP, 3, crisp));
    completeLoads();
    ASSERT_TRUE(entry->showsPicture());
    EXPECT_EQ(entry->icon().numChildren(), 2) << "the picture and the fragment badge";

    // The mech uses the same picture as its fragment, so it is on show without completing another
    // load, and only the badge has to go.
    entry->setData(gift(EnumGiftType::VEXAR, 1, mech));
    EXPECT_EQ(entry->icon().numChildren(), 1) << "the same picture, without the badge";
    EXPECT_TRUE(entry->showsPicture());
}

TEST_F(GiftItemTest, FriendPointsShowOnlyTheirCountAndNothingOfThePreviousReward) {
    // A mech with its picture loaded comes first, so that there is a name, a picture and a tap
    // area to take away.
    entry->setData(gift(EnumGiftType::VEXAR, 1, mech));
    completeLoads();

    testsupport::LogCapture log;
    entry->setData(gift(EnumGiftType::FRIENDPOINT, 30));

    EXPECT_EQ(entry->count(), "30");
    EXPECT_EQ(entry->name(), "");
    EXPECT_FALSE(entry->showsPicture());
    EXPECT_FALSE(entry->tappable());
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 0u) << "friend points are no mistake";
}

TEST_F(GiftItemTest, ARewardWithoutItsRecordShowsOnlyItsCount) {
    entry->setData(gift(EnumGiftType::PILOT, 1, pilot));
    testsupport::LogCapture log;

    // The record is left out on purpose. Unlike friend points, this kind needs one, so the entry
    // falls back to its count and logs a warning.
    entry->setData(gift(EnumGiftType::VEXAR, 1));

    EXPECT_EQ(entry->count(), "1");
    EXPECT_EQ(entry->name(), "");
    EXPECT_FALSE(entry->tappable());
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "kind 6 without a record"));
}

TEST_F(GiftItemTest, ATapOnThePictureRaisesTheBubblingEntryClickWithTheReward) {
    const auto parent = std::make_shared<platform::Sprite>();
    harness.root->addQuiackChild(parent);
    // Moves the entry from the root to a parent of its own. The listener sits on that parent, so
    // it hears the click only if the event bubbles.
    parent->addQuiackChild(entry);
    std::vector<std::shared_ptr<GiftItemVO>> heard;
    parent->addEventListener(GiftItem::GIFT_ITEM_CLICK, [&heard](const platform::Event& event) {
        // any_cast needs exactly this pointer type and throws on any other, so the event must
        // carry the shared pointer itself.
        heard.push_back(std::any_cast<std::shared_ptr<GiftItemVO>>(event.data));
    });
    const auto reward = gift(EnumGiftType::ITEM, 2, item);
    entry->setData(reward);

    harness.tap(*entry->tapArea());

    // Pointers are compared, so the event has to carry the very object given to setData, and just
    // once.
    EXPECT_EQ(heard, std::vector<std::shared_ptr<GiftItemVO>>{reward});
}

} // namespace
} // namespace vexar
