/*
 * Drives the gift window through real events: the show command fills the window, taps go through
 * the harness, and listeners record what the mediator raises in answer. The fixture registers the
 * command and the mediator, then keeps the order of raised event names in one record and the
 * latest payload for each name in another. A test has to call show before it taps, since show both
 * opens the window and fetches it from the global view table. The tests check which preview each
 * kind of entry leads to, and that the mediator's binding survives hiding but ends when the window
 * is removed.
 */
#include "mediators/common/ViewGiftWndMediator.h"

#include "commands/common/ShowViewGiftCMD.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "platform/container/BeanAddition.h"
#include "support/GiftFixture.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"

#include <any>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

class ViewGiftWndMediatorTest : public icontest::GiftTest {
protected:
    // The five guide and preview events get plain listeners here rather than commands, so the
    // outcome of a tap is read from the event and its payload, not from a preview window.
    ViewGiftWndMediatorTest() {
        harness.add(platform::BeanAddition::command<ShowViewGiftCMD>(EnumEventType::SHOW_VIEWGIFT));
        harness.add(platform::BeanAddition::of(std::make_shared<ViewGiftWndMediator>()));
        for (const char* name : {EnumEventType::NEXT_GUIDE.name(), EnumEventType::SHOW_VIEWITEM.name(),
                                 EnumEventType::SHOW_VIEWPILOT.name(), EnumEventType::SHOW_VIEWMS.name(),
                                 EnumEventType::SHOW_VIEWEQUIP.name()}) {
            listening += harness.dispatcher().addEventListener(name, [this](const platform::Event& event) {
                raised.push_back(event.type);
                // A second event of the same name replaces the payload, while raised keeps both
                // names. After an item tap and a fragment tap, only the fragment's parameter is
                // left here.
                payloads[event.type] = event.data;
            });
        }
    }

    std::shared_ptr<ViewGiftWnd> show(std::vector<std::shared_ptr<GiftItemVO>> gifts) {
        harness.dispatcher().dispatch(EnumEventType::SHOW_VIEWGIFT,
                                      ViewGiftParam::of(bundle(std::move(gifts)), TextKey::GIFT_SHOW));
        // The subscript adds an empty entry when the name is missing, and casting that gives null,
        // so callers assert the result before they use it.
        return std::dynamic_pointer_cast<ViewGiftWnd>(GlobalVar::g_Views["ViewGiftWnd"]);
    }
    // Taps the picture of the entry at that index.
    void tapEntry(const ViewGiftWnd& window, std::size_t index) {
        const auto& entry = window.entries().at(index);
        // Relies on the picture being the entry's last child; a child added after it would receive
        // the tap instead.
        harness.tap(*entry->getChildAt(entry->numChildren() - 1));
    }
    // Throws when no event of that name was heard or when its payload has another type, so a wrong
    // preview fails the test. The reference points into the map's std::any and must be fetched
    // again after another event of that name.
    template <typename Payload> const Payload& payload(const char* event) {
        return std::any_cast<const Payload&>(payloads.at(event));
    }

    platform::ConnectionBag listening;
    std::vector<std::string> raised;
    std::map<std::string, std::any> payloads;
};

TEST_F(ViewGiftWndMediatorTest, OkMovesTheGuideOnAndHidesTheWindowForItsNextShowing) {
    const auto window = show({gift(EnumGiftType::GOLD, 5)});
    ASSERT_TRUE(window);

    harness.tap(*window->getChildByName("btnok"));

    // Comparing the whole list also proves that OK raised none of the four preview events.
    EXPECT_EQ(raised, std::vector<std::string>{EnumEventType::NEXT_GUIDE.name()});
    EXPECT_FALSE(window->visible());
    EXPECT_EQ(window->parent(), harness.viewManager->layer(TQViewManager::UI_LAYER).get())
        << "kept attached, hidden";
    EXPECT_TRUE(harness.viewManager->stackView().empty());
    EXPECT_EQ(GlobalVar::g_Views["ViewGiftWnd"], window);

    const auto again = show({gift(EnumGiftType::SILVER, 1), gift(EnumGiftType::EXP, 2)});
    EXPECT_EQ(again, window);
    EXPECT_TRUE(window->visible());
    // The first showing had one gift and this one has two, so index 1 can only come from filling
    // the reused window again.
    EXPECT_EQ(window->entries()[1]->data()->type, EnumGiftType::EXP);
    // Without this the list would already hold the first NEXT_GUIDE, and one correct event would
    // look like two.
    raised.clear();
    harness.tap(*window->getChildByName("btnok"));
    EXPECT_EQ(raised, std::vector<std::string>{EnumEventType::NEXT_GUIDE.name()})
        << "the mediator stayed bound";
}

// Gold and honor are given without a record, unlike the pilot, mech, equipment, item and fragment
// gifts of the other tests, so there is nothing to preview.
TEST_F(ViewGiftWndMediatorTest, ACurrencyEntryOpensNothing) {
    const auto window = show({gift(EnumGiftType::GOLD, 5), gift(EnumGiftType::HONOR, 1)});
    tapEntry(*window, 0);
    tapEntry(*window, 1);
    EXPECT_TRUE(raised.empty());
}

TEST_F(ViewGiftWndMediatorTest, APilotEntryOpensThePilotPreviewOfANewCopy) {
    const auto window = show({gift(EnumGiftType::GOLD, 5), gift(EnumGiftType::PILOT, 1, pilot)});
    tapEntry(*window, 1);

    ASSERT_EQ(raised, std::vector<std::string>{EnumEventType::SHOW_VIEWPILOT.name()});
    const auto& shown = payload<ViewPilotParam>(EnumEventType::SHOW_VIEWPILOT.name());
    EXPECT_EQ(shown.ms, 0);
    EXPECT_EQ(shown.middle, GlobalString::BTNNAME_OK);
    ASSERT_TRUE(shown.pilot);
    // The cast brings both sides to the same base type so that their addresses can be compared.
    // Different addresses mean a separate object, and the id and name below show that it was
    // filled.
    EXPECT_NE(static_cast<const PilotBaseVO*>(shown.pilot.get()), pilot.get());
    EXPECT_EQ(shown.pilot->id, 1001);
    EXPECT_EQ(shown.pilot->name, "Ace");
}

TEST_F(ViewGiftWndMediatorTest, MechAndEquipmentEntriesOpenTheirPreviewsOfNewCopies) {
    const auto window = show({gift(EnumGiftType::VEXAR, 1, mech), gift(EnumGiftType::EQUIP, 1, equip)});
    tapEntry(*window, 0);
    tapEntry(*window, 1);

    ASSERT_EQ(raised, (std::vector<std::string>{EnumEventType::SHOW_VIEWMS.name(),
                                                EnumEventType::SHOW_VIEWEQUIP.name()}));
    const auto& ms = payload<ViewMSParam>(EnumEventType::SHOW_VIEWMS.name());
    EXPECT_EQ(ms.idx, 0);
    EXPECT_EQ(ms.btnmiddle, GlobalString::BTNNAME_OK);
    ASSERT_TRUE(ms.target);
    EXPECT_EQ(ms.target->id, 7u);
    EXPECT_EQ(ms.target->dbID, 0u) << "unowned";
    const auto& piece = payload<ViewEquipParam>(EnumEventType::SHOW_VIEWEQUIP.name());
    ASSERT_TRUE(piece.data);
    EXPECT_NE(static_cast<const EquipBaseVO*>(piece.data.get()), equip.get());
    EXPECT_EQ(piece.data->name, "Blade");
    EXPECT_EQ(piece.btnmiddle, GlobalString::BTNNAME_OK);
}

TEST_F(ViewGiftWndMediatorTest, ItemsShowThemselvesAndFragmentsTheirItemPreviewNotTheMechs) {
    const auto window = show({gift(EnumGiftType::ITEM, 2, item), gift(EnumGiftType::CRISP, 3, crisp)});
    tapEntry(*window, 0);
    ASSERT_EQ(raised, std::vector<std::string>{EnumEventType::SHOW_VIEWITEM.name()});
    const auto& shown = payload<ViewItemParam>(EnumEventType::SHOW_VIEWITEM.name());
    // An item is passed on as the very record of the gift, not as a new copy like a pilot or a
    // piece of equipment. std::get throws if the variant holds a fragment instead, so the kind is
    // checked too.
    EXPECT_EQ(std::get<std::shared_ptr<ItemBaseVO>>(shown.item), item);
    EXPECT_EQ(shown.btnmiddle, GlobalString::BTNNAME_OK) << "as for the record alone";

    tapEntry(*window, 1);
    // The name stands twice because raised is not cleared between the two taps.
    ASSERT_EQ(raised, (std::vector<std::string>{EnumEventType::SHOW_VIEWITEM.name(),
                                                EnumEventType::SHOW_VIEWITEM.name()}));
    const auto& fragment = payload<ViewItemParam>(EnumEventType::SHOW_VIEWITEM.name());
    EXPECT_EQ(std::get<std::shared_ptr<CrispVO>>(fragment.item), crisp);
    EXPECT_EQ(fragment.btnmiddle, GlobalString::BTNNAME_OK);
}

TEST_F(ViewGiftWndMediatorTest, ARemovedWindowIsNoLongerMediated) {
    const auto window = show({gift(EnumGiftType::ITEM, 2, item)});
    harness.viewManager->removeView(window, TQViewManager::UI_LAYER);
    // Dispatched on the window itself, because a window off the stage cannot be reached by a tap.
    // The gift is an item, the kind that raises SHOW_VIEWITEM while the mediator is bound.
    window->dispatchEventWith(GiftItem::GIFT_ITEM_CLICK.name(), true, gift(EnumGiftType::ITEM, 2, item));
    EXPECT_TRUE(raised.empty());
}

} // namespace
} // namespace vexar
