/*
 * Sends raw touches to the stage and checks whether an icon treats them as a tap, a drag or
 * nothing. Two icons sit in two slots; their listeners record clicks and drops by icon name, and
 * the last drop record is kept for inspection. Most tests load the pictures first, because an icon
 * without one cannot be dragged. The running drag belongs to the static DragDropManager, so the
 * fixture cancels it when a test ends.
 */
#include "uis/common/DragableIcon.h"

#include "platform/display/Stage.h"
#include "platform/ui/DragDropManager.h"
#include "support/IconFixture.h"
#include "uis/common/uiUtils.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

using Icon = icontest::Probe<DragableIcon>;

// Two slots of a troop grid, A at (100, 100) and B at (400, 100), each holding a dragable icon
// with a 134 x 140 touch area; the icon of A is "S" and that of B is "T".
class DragableIconTest : public icontest::IconTest {
protected:
    // With the icons at the origin of their slots, S covers x 100 to 234 and T covers x 400 to
    // 534, both y 100 to 240. Touches at (150, 150) therefore hit S, and those at (450, 150) or
    // (460, 160) hit T.
    DragableIconTest() {
        slotA->setPosition(100, 100);
        slotB->setPosition(400, 100);
        harness.root->addQuiackChild(slotA);
        harness.root->addQuiackChild(slotB);
        slotA->addQuiackChild(s);
        slotB->addQuiackChild(t);
        // The listeners know their icon by a plain pointer: an icon owns its listeners.
        for (Icon* icon : {s.get(), t.get()}) {
            // The event carries a shared_ptr<DragableIcon>, and any_cast needs exactly that type:
            // asking for a shared_ptr<Icon> would throw.
            icon->addEventListener(DragableIcon::CLICK, [this, icon](const platform::Event& event) {
                EXPECT_EQ(std::any_cast<std::shared_ptr<DragableIcon>>(event.data).get(), icon);
                clicks.push_back(icon->name());
            });
            // Records the icon that raised the event, which is the one that took the drop; the
            // dragged icon is found in the record.
            icon->addEventListener(DragableIcon::DRAG_DROP, [this, icon](const platform::Event& event) {
                drops.push_back(icon->name());
                dropped = std::any_cast<std::shared_ptr<DragableIcon::DragRecord>>(event.data);
            });
        }
    }
    // The manager is static, so a drag left running, as in the three-pixel test, would otherwise
    // reach into the next test.
    ~DragableIconTest() override { platform::DragDropManager::cancelDrag(); }

    std::shared_ptr<Icon> makeIcon(const char* name) {
        auto icon = std::make_shared<Icon>(uiUtils::createRect(134, 140, 0xFFFFFF, 0));
        icon->setName(name);
        return icon;
    }
    // Both icons use one location and one name, so they wait on the same load.
    void showPictures() {
        const std::string url = picture("icons/big.png", 120, 120);
        s->setUrl(url, "VexarBigIcon_vexar1");
        t->setUrl(url, "VexarBigIcon_vexar1");
        completeLoads();
        ASSERT_TRUE(s->showsPicture() && t->showsPicture());
    }
    // The id tells fingers apart: calls with the default id form one touch from Began to Ended,
    // and a second finger needs another id.
    void touch(platform::TouchPhase phase, double x, double y, int id = 1) {
        harness.stage->handleTouch(id, phase, {x, y});
    }

    std::shared_ptr<platform::Sprite> slotA = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> slotB = std::make_shared<platform::Sprite>();
    std::shared_ptr<Icon> s = makeIcon("S");
    std::shared_ptr<Icon> t = makeIcon("T");
    std::vector<std::string> clicks;
    std::vector<std::string> drops;
    std::shared_ptr<DragableIcon::DragRecord> dropped;
};

TEST_F(DragableIconTest, ATouchLiftedWithoutMovingIsATap) {
    showPictures();
    touch(platform::TouchPhase::Began, 150, 150);
    touch(platform::TouchPhase::Ended, 150, 150);

    EXPECT_EQ(clicks, std::vector<std::string>{"S"});
    EXPECT_FALSE(platform::DragDropManager::isDragging());
}

// The first move decides for the whole touch. Going 2 right and 2 up stays below the limit, so the
// later move to (200, 200) starts no drag, and lifting over slot B drops nothing.
TEST_F(DragableIconTest, AFirstMoveOfTwoPixelsIsATapAndNoDragFollowsForThatTouch) {
    showPictures();
    touch(platform::TouchPhase::Began, 150, 150);
    touch(platform::TouchPhase::Moved, 152, 148);
    touch(platform::TouchPhase::Moved, 200, 200);
    touch(platform::TouchPhase::Ended, 420, 150);

    EXPECT_EQ(clicks, std::vector<std::string>{"S"});
    EXPECT_FALSE(platform::DragDropManager::isDragging());
    EXPECT_EQ(s->parent(), slotA.get());
    EXPECT_TRUE(drops.empty());
}

// The touch began left of and above the icon's middle, at (167, 170), so a centre at (153, 150)
// shows that the icon jumped to the finger and did not keep its offset.
TEST_F(DragableIconTest, AFirstMoveOfThreePixelsDragsTheIconCentredUnderTheFinger) {
    showPictures();
    touch(platform::TouchPhase::Began, 150, 150);
    touch(platform::TouchPhase::Moved, 153, 150);

    ASSERT_TRUE(platform::DragDropManager::isDragging());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(s->parent(), harness.stage.get()) << "the icon itself follows the finger";
    const platform::Rect covered = s->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(covered.x + covered.width / 2, 153);
    EXPECT_DOUBLE_EQ(covered.y + covered.height / 2, 150);
}

// The pictures are left out on purpose: a move of 30 pixels, well past the limit, is then neither
// a drag nor a tap.
TEST_F(DragableIconTest, AnIconWithoutAPictureCannotBeDragged) {
    touch(platform::TouchPhase::Began, 150, 150);
    touch(platform::TouchPhase::Moved, 180, 150);
    touch(platform::TouchPhase::Ended, 420, 150);

    EXPECT_FALSE(platform::DragDropManager::isDragging());
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(s->parent(), slotA.get());
}

// The move to (160, 150) starts the drag and the next one carries S over T. Afterwards S lies at
// the origin of slot B and T in slot A, and the record raised by T names slot B and S.
TEST_F(DragableIconTest, ADropSwapsTheTwoIconsAndTheTargetNamesWhereTheDraggedOneLanded) {
    showPictures();
    touch(platform::TouchPhase::Began, 150, 150);
    touch(platform::TouchPhase::Moved, 160, 150);
    touch(platform::TouchPhase::Moved, 460, 160);
    touch(platform::TouchPhase::Ended, 460, 160);

    EXPECT_FALSE(platform::DragDropManager::isDragging());
    EXPECT_EQ(s->parent(), slotB.get());
    EXPECT_EQ(s->x(), 0);
    EXPECT_EQ(s->y(), 0);
    EXPECT_EQ(t->parent(), slotA.get());
    EXPECT_EQ(drops, std::vector<std::string>{"T"}) << "raised on the icon that took the drop only";
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->parent, slotB);
    EXPECT_EQ(dropped->icon, s);
    EXPECT_TRUE(clicks.empty());
}

// (700, 500) lies outside both slots. The icon has to come back to its old parent and its old
// position there, since it had been moved to the stage.
TEST_F(DragableIconTest, ADragThatNobodyTakesReturnsTheIconToItsSlot) {
    showPictures();
    s->setPosition(0, 0);
    touch(platform::TouchPhase::Began, 150, 150);
    touch(platform::TouchPhase::Moved, 160, 150);
    touch(platform::TouchPhase::Moved, 700, 500);
    touch(platform::TouchPhase::Ended, 700, 500);

    EXPECT_EQ(s->parent(), slotA.get());
    EXPECT_EQ(s->x(), 0);
    EXPECT_EQ(s->y(), 0);
    EXPECT_EQ(t->parent(), slotB.get());
    EXPECT_TRUE(drops.empty());
}

// The hit is a child of the icon but not its picture, so the touch area stays the same whatever
// the size of the picture.
TEST_F(DragableIconTest, OnlyTheDragAreaTakesTouches) {
    showPictures();
    EXPECT_FALSE(s->picture()->touchable());
    const auto hit = harness.stage->hitTest({150, 150});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->parent(), s.get());
    EXPECT_NE(hit, s->picture());
}

TEST_F(DragableIconTest, TouchesOnIconsAreIgnoredWhileADragRuns) {
    showPictures();
    touch(platform::TouchPhase::Began, 150, 150);
    touch(platform::TouchPhase::Moved, 160, 150);
    ASSERT_TRUE(platform::DragDropManager::isDragging());

    // The same Began and Ended without a drag would be a tap on T.
    touch(platform::TouchPhase::Began, 450, 150, 2);
    touch(platform::TouchPhase::Ended, 450, 150, 2);

    EXPECT_TRUE(clicks.empty());
}

} // namespace
} // namespace vexar
