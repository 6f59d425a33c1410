/*
 * Drives drags through simulated touches on a stage with three slots, each holding one icon. An
 * icon starts a drag from its own touch listener, and the manager then sends enter, exit and drop
 * to the targets and start and complete to the source. The handlers write to a shared journal, so
 * the tests can compare the order of events as well as the final parents. The drag itself is
 * static state of the manager, shared by all tests, and must be ended before the next one begins.
 */
#include "platform/ui/DragDropManager.h"

#include "UiFixture.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/DragDropEvent.h"
#include "platform/ui/IDropTarget.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::DragData;
using platform::DragDropEvent;
using platform::DragDropManager;
using platform::TouchPhase;

constexpr const char* kFormat = "DRAGABLE_ICON";

// The payload of a drag: the icon and the container it belongs in. A drop rewrites the parent, and
// the complete handler then puts the icon into whatever parent the record names, so one handler
// serves both a swap and a return home.
struct DragRecord {
    DisplayObjectContainer* parent = nullptr;
    std::shared_ptr<DisplayObject> icon;
};

// An icon of a slot, as the formation grid has them: dragged by its picture after a move of
// more than 2 pixels, it swaps places with the icon it is dropped on and goes back home when
// nobody takes it.
class SlotIcon : public platform::Sprite, public platform::IDropTarget {
public:
    explicit SlotIcon(std::string iconName, std::vector<std::string>& journal) : m_journal(journal) {
        setName(std::move(iconName));
        addQuiackChild(std::make_shared<platform::Quad>(100, 100));
        addEventListener(platform::TouchEvent::TOUCH,
                         [this](const platform::Event& event) { onTouch(event); });
        addEventListener(DragDropEvent::DRAG_ENTER, [this](const platform::Event& event) {
            note("enter");
            // Acceptance is given on entering; a target that stays silent here gets an exit and no
            // drop.
            if (acceptsFormat && DragDropEvent::from(event)->dragData->hasDataForFormat(kFormat)) {
                DragDropManager::acceptDrag(*this);
            }
        });
        addEventListener(DragDropEvent::DRAG_EXIT, [this](const platform::Event&) { note("exit"); });
        addEventListener(DragDropEvent::DRAG_DROP, [this](const platform::Event& event) {
            note("drop");
            // The event hands its data out as const, but the source must later find its new parent
            // in this same record, so the handler writes through the const.
            auto* record = const_cast<DragRecord*>(
                DragDropEvent::from(event)->dragData->dataForFormatAs<DragRecord>(kFormat));
            // The own parent is read before anything moves, because adding this icon to the other
            // slot changes what parent() returns. With icon0 dropped on icon2, mine is slot2:
            // icon0 goes into slot2, icon2 into slot0, and the record ends up naming slot2.
            DisplayObjectContainer* const mine = parent();
            record->icon->setPosition(0, 0);
            mine->addChild(record->icon);
            record->parent->addChild(protect());
            // Without this the complete handler would carry the dragged icon back to its old slot,
            // next to the icon that has just moved there.
            record->parent = mine;
        });
        addEventListener(DragDropEvent::DRAG_START, [this](const platform::Event&) { note("start"); });
        // Runs on the source after a drop as well as without one. The position is set back to zero
        // because the drag left the icon at stage coordinates, which mean nothing inside a slot.
        addEventListener(DragDropEvent::DRAG_COMPLETE, [this](const platform::Event& event) {
            const auto* done = DragDropEvent::from(event);
            note(done->isDropped ? "complete dropped" : "complete");
            const auto* record = done->dragData->dataForFormatAs<DragRecord>(kFormat);
            setPosition(0, 0);
            record->parent->addChild(protect());
        });
    }

    bool acceptsFormat = true;

private:
    void note(const std::string& what) { m_journal.push_back(name() + " " + what); }

    void onTouch(const platform::Event& event) {
        const auto* touches = platform::TouchEvent::from(event);
        // The touch that started the drag goes on moving; without this return each further move
        // would ask for another drag.
        if (DragDropManager::isDragging()) {
            return;
        }
        if (const auto* began = touches->getTouch(*this, TouchPhase::Began)) {
            m_start = began->global;
            return;
        }
        const auto* moved = touches->getTouch(*this, TouchPhase::Moved);
        // A move of exactly 2 pixels on both axes still counts as resting; 3 pixels on either axis
        // is enough to start.
        if (moved == nullptr ||
            (std::abs(moved->global.x - m_start.x) <= 2 && std::abs(moved->global.y - m_start.y) <= 2)) {
            return;
        }
        auto data = std::make_shared<DragData>();
        // The parent has to be recorded before startDrag, which moves the icon to the stage.
        data->setDataForFormat(kFormat, DragRecord{parent(), protect()});
        // The icon is both source and avatar. Half its size as a negative offset puts its centre
        // under the touch, so a 100 pixel icon is shifted by -50 on each axis.
        DragDropManager::startDrag(protect(), *moved, data, protect(), -width() / 2, -height() / 2);
    }

    std::vector<std::string>& m_journal;
    platform::Point m_start;
};

class DragDropManagerTest : public uitest::UiTest {
protected:
    // The slots start at x 100, 300 and 500 and the icons are 100 pixels wide, so their centres
    // are at x 150, 350 and 550 with y 150, and 100 empty pixels lie between neighbours.
    DragDropManagerTest() {
        for (int i = 0; i < 3; ++i) {
            auto slot = std::make_shared<platform::Sprite>();
            slot->setName("slot" + std::to_string(i));
            slot->setPosition(100 + i * 200.0, 100);
            stage->addChild(slot);
            slots.push_back(slot);
            auto icon = std::make_shared<SlotIcon>("icon" + std::to_string(i), journal);
            slot->addChild(icon);
            icons.push_back(icon);
        }
    }
    // A drag left open would reach the next test. Cancelling also calls the source's complete
    // handler, which writes to the journal; the destructor body runs while that member still
    // exists.
    ~DragDropManagerTest() override { DragDropManager::cancelDrag(); }

    std::vector<std::shared_ptr<platform::Sprite>> slots;
    std::vector<std::shared_ptr<SlotIcon>> icons;
    std::vector<std::string> journal;
};

TEST_F(DragDropManagerTest, ADropOnAnAcceptingIconSwapsTheTwoSlots) {
    // The path runs level at y 150 and crosses icon1, which is why the journal shows icon1 being
    // entered and left.
    drag(150, 150, 550, 150); // from icon0 in slot0 onto icon2 in slot2

    EXPECT_EQ(icons[0]->parent(), slots[2].get());
    EXPECT_EQ(icons[2]->parent(), slots[0].get());
    EXPECT_EQ(icons[0]->x(), 0);
    EXPECT_EQ(icons[0]->y(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"icon0 start", "icon1 enter", "icon1 exit", "icon2 enter",
                                                 "icon2 drop", "icon0 complete dropped"}));
    EXPECT_FALSE(DragDropManager::isDragging());
    EXPECT_TRUE(icons[0]->touchable()) << "the avatar takes touches again";
}

TEST_F(DragDropManagerTest, TheAvatarFollowsTheTouchAboveEverythingWithoutTakingTouches) {
    // Two moves and no release, so the drag is still open for the checks below.
    drag(150, 150, 320, 420, 2, false);

    ASSERT_TRUE(DragDropManager::isDragging());
    EXPECT_EQ(icons[0]->parent(), stage.get());
    // The last child is drawn on top, so the highest index means above everything else on the
    // stage.
    EXPECT_EQ(stage->getChildIndex(icons[0].get()), stage->numChildren() - 1);
    EXPECT_DOUBLE_EQ(icons[0]->x(), 320 - 50);
    EXPECT_DOUBLE_EQ(icons[0]->y(), 420 - 50);
    EXPECT_FALSE(icons[0]->touchable());
    EXPECT_EQ(DragDropManager::dragSource(), icons[0]);
    EXPECT_TRUE(DragDropManager::dragData()->hasDataForFormat(kFormat));
}

TEST_F(DragDropManagerTest, ADropThatNobodyTakesSendsTheIconHome) {
    // The release point lies below all slots, so no target is entered and the complete event
    // reports no drop.
    drag(150, 150, 450, 500);

    EXPECT_EQ(icons[0]->parent(), slots[0].get());
    EXPECT_EQ(journal, (std::vector<std::string>{"icon0 start", "icon0 complete"}));
}

TEST_F(DragDropManagerTest, AnIconThatRefusesTheFormatTakesNoDrop) {
    icons[1]->acceptsFormat = false;
    drag(150, 150, 350, 150);

    EXPECT_EQ(icons[0]->parent(), slots[0].get());
    EXPECT_EQ(icons[1]->parent(), slots[1].get());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"icon0 start", "icon1 enter", "icon1 exit", "icon0 complete"}));
}

TEST_F(DragDropManagerTest, LeavingATargetWithdrawsItsAcceptance) {
    touch(TouchPhase::Began, 150, 150);
    // Ten pixels are past the threshold of 2, so this move starts the drag while the touch is
    // still over icon0.
    touch(TouchPhase::Moved, 160, 150);
    touch(TouchPhase::Moved, 350, 150); // over icon1, which accepts
    touch(TouchPhase::Moved, 350, 450); // over nothing
    touch(TouchPhase::Ended, 350, 450);

    EXPECT_EQ(icons[1]->parent(), slots[1].get());
    EXPECT_EQ(journal.back(), "icon0 complete");
}

TEST_F(DragDropManagerTest, OnlyTheTargetUnderTheDragMayAcceptIt) {
    testsupport::LogCapture log;
    drag(150, 150, 170, 450, 2, false);
    // The drag hangs over empty stage here, so the acceptance by icon2 must be ignored, and the
    // release that follows must not drop on it.
    DragDropManager::acceptDrag(*icons[2]);
    touch(TouchPhase::Ended, 170, 450);

    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "\"icon2\" is not under the drag"));
    EXPECT_EQ(icons[2]->parent(), slots[2].get());
}

TEST_F(DragDropManagerTest, ASecondDragOrOneFromOffTheStageIsRefused) {
    testsupport::LogCapture log;
    drag(150, 150, 170, 450, 2, false);
    platform::Touch other;
    other.id = 2;
    EXPECT_FALSE(DragDropManager::startDrag(icons[1], other, nullptr));
    // The first drag has to end before the next attempt; otherwise the icon without a stage would
    // be refused merely because a drag is running.
    DragDropManager::cancelDrag();

    auto loose = std::make_shared<SlotIcon>("loose", journal);
    EXPECT_FALSE(DragDropManager::startDrag(loose, other, nullptr));
    EXPECT_FALSE(DragDropManager::isDragging());
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 2u);
}

TEST_F(DragDropManagerTest, CancellingEndsTheDragAsOneThatNobodyTook) {
    drag(150, 150, 350, 150, 2, false);
    DragDropManager::cancelDrag();

    EXPECT_FALSE(DragDropManager::isDragging());
    EXPECT_EQ(icons[0]->parent(), slots[0].get());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"icon0 start", "icon1 enter", "icon1 exit", "icon0 complete"}));
    // The touch outlives the cancelled drag, and its release over icon1 must find nothing to drop.
    touch(TouchPhase::Ended, 350, 150);
    EXPECT_EQ(icons[1]->parent(), slots[1].get()) << "the rest of the touch drops nothing";
}

TEST_F(DragDropManagerTest, AnotherTouchDoesNotMoveTheDrag) {
    drag(150, 150, 170, 450, 2, false);
    // A second touch presses icon2 and moves 10 pixels, enough to start a drag of its own if none
    // were running.
    stage->handleTouch(2, TouchPhase::Began, {550, 150});
    stage->handleTouch(2, TouchPhase::Moved, {560, 160});
    stage->handleTouch(2, TouchPhase::Ended, {560, 160});

    EXPECT_TRUE(DragDropManager::isDragging());
    EXPECT_DOUBLE_EQ(icons[0]->x(), 170 - 50);
}

TEST_F(DragDropManagerTest, ANewDragMayStartWhenTheLastOneCompletes) {
    platform::Touch second;
    second.id = 7;
    second.global = {550, 150};
    auto data = std::make_shared<DragData>();
    data->setDataForFormat(kFormat, DragRecord{slots[2].get(), icons[2]});
    // The manager must have cleared its state before it sends this event; if it cleared it
    // afterwards, the new drag would be refused or wiped out. The captured references hold because
    // the drag below ends inside this test.
    icons[0]->addEventListener(DragDropEvent::DRAG_COMPLETE, [&second, &data, this](const platform::Event&) {
        EXPECT_FALSE(DragDropManager::isDragging());
        EXPECT_TRUE(DragDropManager::startDrag(icons[2], second, data));
    });

    drag(150, 150, 450, 500);

    EXPECT_EQ(DragDropManager::dragSource(), icons[2]);
}

struct Basket : platform::Sprite, platform::IDropTarget {};

TEST_F(DragDropManagerTest, AnAvatarThatADropTookInStaysWhereItWasPut) {
    auto basket = std::make_shared<Basket>();
    basket->addQuiackChild(std::make_shared<platform::Quad>(100, 100));
    basket->setPosition(700, 400);
    stage->addChild(basket);
    // Accepts without asking for a format, since this drag carries no data at all.
    basket->addEventListener(DragDropEvent::DRAG_ENTER,
                             [&basket](const platform::Event&) { DragDropManager::acceptDrag(*basket); });
    auto avatar = std::make_shared<platform::Quad>(10, 10);
    // The handler moves the avatar off the stage during the drop, and the manager must then leave
    // it with its new parent.
    basket->addEventListener(DragDropEvent::DRAG_DROP,
                             [&basket, &avatar](const platform::Event&) { basket->addChild(avatar); });
    platform::Touch touch;
    // The hand-made touch needs the same id as the one sent to the stage, because the drag follows
    // only its own touch.
    touch.id = 3;
    touch.global = {20, 600};
    stage->handleTouch(3, TouchPhase::Began, touch.global);
    ASSERT_TRUE(DragDropManager::startDrag(slots[0], touch, nullptr, avatar));
    EXPECT_EQ(avatar->parent(), stage.get());

    // The basket covers x 700 to 800 and y 400 to 500, so this is its centre.
    stage->handleTouch(3, TouchPhase::Moved, {750, 450});
    stage->handleTouch(3, TouchPhase::Ended, {750, 450});

    EXPECT_EQ(avatar->parent(), basket.get());
}

} // namespace
