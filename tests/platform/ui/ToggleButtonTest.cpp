/*
 * Taps and selects toggle buttons on the stage and checks the selected state, the skin in use and
 * the change signals. A skin counts as shown when it is inside the button's display tree, so the
 * tests look at the structure and not at pixels. The last test covers the check box, whose caption
 * belongs to the area that can be tapped.
 */
#include "platform/ui/ToggleButton.h"

#include "UiFixture.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Quad.h"
#include "platform/ui/CheckBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::ToggleButton;

class ToggleButtonTest : public uitest::UiTest {
protected:
    ToggleButtonTest() {
        button->setPosition(100, 100);
        stage->addChild(button);
        button->change.add([this](ToggleButton& changed) { states.push_back(changed.isSelected()); });
    }

    bool shows(const std::shared_ptr<platform::Quad>& skin) const { return skin->isInside(*button); }

    // Both skins have to be declared before the button: members are initialised in the order of
    // declaration, and the button's initialiser uses them.
    std::shared_ptr<platform::Quad> normal = std::make_shared<platform::Quad>(80, 40);
    std::shared_ptr<platform::Quad> selected = std::make_shared<platform::Quad>(80, 40, 0xFF0000);
    std::shared_ptr<ToggleButton> button = std::make_shared<ToggleButton>(normal, selected);
    std::vector<bool> states;
};

TEST_F(ToggleButtonTest, EachTapFlipsAToggleAndItsSkin) {
    tap(120, 120);
    EXPECT_TRUE(button->isSelected());
    EXPECT_TRUE(shows(selected));
    EXPECT_FALSE(shows(normal));
    tap(120, 120);
    EXPECT_FALSE(button->isSelected());
    EXPECT_TRUE(shows(normal));
    // One signal for each tap, carrying the state after the flip, not the one before.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(ToggleButtonTest, AButtonThatIsNotAToggleChangesOnlyWhenCodeSelectsIt) {
    button->setToggle(false);
    // Without the toggle mode a tap leaves the state alone and raises no change, so the only entry
    // recorded below comes from the calls.
    tap(120, 120);
    EXPECT_FALSE(button->isSelected());

    button->setSelected(true);
    button->setSelected(true);
    EXPECT_TRUE(shows(selected));
    EXPECT_EQ(states, (std::vector<bool>{true})) << "selecting it again is no change";
}

TEST_F(ToggleButtonTest, SwappingSkinsRaisesNoDisplayNotifications) {
    int notifications = 0;
    // The listeners are attached after the button was built, so only the two swaps below can be
    // counted. Both skins are watched for both events, since a swap takes one skin out and puts
    // the other in.
    for (const auto& skin : {normal, selected}) {
        for (const char* type : {platform::DisplayEvent::ADDED, platform::DisplayEvent::REMOVED}) {
            skin->addEventListener(type, [&notifications](const platform::Event&) { ++notifications; });
        }
    }
    button->setSelected(true);
    button->setSelected(false);
    EXPECT_EQ(notifications, 0);
}

TEST_F(ToggleButtonTest, WithoutASelectedSkinTheDefaultSkinShowsInBothStates) {
    // Built with one skin only, so selecting it must not leave the button empty.
    auto plain = std::make_shared<ToggleButton>(normal);
    plain->setSelected(true);
    EXPECT_TRUE(normal->isInside(*plain));
}

TEST_F(ToggleButtonTest, ACheckBoxTicksOnATapOnItsCaptionToo) {
    auto box = std::make_shared<platform::CheckBox>(std::make_shared<platform::Quad>(30, 30),
                                                    std::make_shared<platform::Quad>(30, 30), "Sound");
    box->setPosition(400, 400);
    stage->addChild(box);
    ASSERT_NE(box->labelField(), nullptr);
    // The skin is 30 wide, so the caption starts beyond it by the gap. A tap on the caption
    // therefore lies outside the skin.
    EXPECT_DOUBLE_EQ(box->labelField()->x(), 30 + platform::CheckBox::kLabelGap);

    const auto caption = box->labelField()->getBounds(nullptr);
    // Two pixels in from the caption's corner keeps the tap clear of its edge. The next tap hits
    // the skin, which covers 400 to 430, and flips the same state back.
    tap(caption.x + 2, caption.y + 2);
    EXPECT_TRUE(box->isSelected());
    tap(410, 410);
    EXPECT_FALSE(box->isSelected());
    // A check box made without a caption has no label field at all, so callers have to expect
    // null.
    EXPECT_EQ(platform::CheckBox(normal, selected).labelField(), nullptr);
}

} // namespace
