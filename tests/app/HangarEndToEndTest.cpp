// The hangar end to end: the desktop edition logged in to the sandbox by taps and typing, the
// mechs and troop the sandbox's game server pushes after the login taken into the player's state,
// the city's troop power taken from them, and the hangar opened from the city's mech button with
// the mechs in power order, paged by swiping and drawn off screen.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "uis/common/ViewMSParam.h"
#include "uis/hangar/HangarWnd.h"
#include "uis/mechpicker/ViewMSWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace {

using testsupport::childAs;
using vexar::EnumEventType;

// The listener records which mech each preview request carries, while the helpers read the names
// on show from the display tree and the expected ones from the player's state. The test compares
// the two, so the mechs' names need not be written down here.
class HangarEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        container.dispatcher().addEventListener(EnumEventType::SHOW_VIEWMS.name(),
                                                [this](const platform::Event& event) {
                                                    // dataAs() yields null for data of another type, so
                                                    // such an event adds nothing to the list.
                                                    if (const auto* request = event.dataAs<vexar::ViewMSParam>()) {
                                                        previewed.push_back(request->target);
                                                    }
                                                });
    }

    // Looks the model up on every call and dereferences it at once, so it is for use after
    // logIn().
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }
    // The names on the cards of the page on show, empty places left out.
    std::vector<std::string> cardNames() const {
        std::vector<std::string> names;
        for (int k = 1; k <= 4; ++k) {
            // A cast from null is null, so a card that is not on show and one without a text field
            // are passed over alike.
            const auto field = std::dynamic_pointer_cast<platform::TextField>(shown("txtname" + std::to_string(k)));
            if (field) {
                names.push_back(field->text());
            }
        }
        return names;
    }
    std::vector<std::string> expectedNames(std::size_t first, std::size_t count) const {
        std::vector<std::string> names;
        const auto& mechs = player()->vexarVec;
        // The end is clamped to the list: with ten mechs, first 8 and count 4 give the names at 8
        // and 9 only, and a start past the end gives none.
        for (std::size_t i = first; i < std::min(mechs.size(), first + count); ++i) {
            names.push_back(mechs[i]->name);
        }
        return names;
    }
    static std::shared_ptr<platform::TabBar> tabBarBelow(const std::shared_ptr<platform::DisplayObject>& object) {
        return testsupport::firstOfType<platform::TabBar>(object);
    }
    void swipeLeft() {
        const auto frame = shown("spr_all_ms");
        ASSERT_TRUE(frame);
        platform::Stage* stage = frame->stage();
        ASSERT_NE(stage, nullptr);
        // One finger moves 400 units to the left with y held at 300. The 800 ms that follow let
        // the page settle before the cards are read.
        stage->handleTouch(0, platform::TouchPhase::Began, {700, 300});
        stage->handleTouch(0, platform::TouchPhase::Moved, {400, 300});
        stage->handleTouch(0, platform::TouchPhase::Ended, {300, 300});
        runFor(800);
    }

    // Shared pointers rather than names, so that a test can tell the player's own mech from an
    // equal copy.
    std::vector<std::shared_ptr<vexar::VexarVO>> previewed;
};

TEST_F(HangarEndToEndTest, TheHangarShowsTheListedMechsInPowerOrderAndTheCityTheTroopsPower) {
    logIn();
    // The pushes may still be under way when logIn() returns, so the state is polled before
    // anything is read from it.
    ASSERT_TRUE(runUntil([this] {
        return player()->vexarWithPilotVec.size() == 6 && !client->find<vexar::SelfModel>()->arrOwnedMS.empty();
    })) << "the mechs, the troop and the book the sandbox pushes after the login";
    const auto mechs = player()->vexarVec;
    // The count is asserted because the pages below rest on it: ten mechs make pages of 4, 4 and
    // 2.
    ASSERT_EQ(mechs.size(), 10u);
    for (std::size_t i = 1; i < mechs.size(); ++i) {
        const bool mainBefore = player()->checkVexarInMainTroop(mechs[i - 1]->dbID);
        const bool mainAfter = player()->checkVexarInMainTroop(mechs[i]->dbID);
        // Fails only where a mech outside the main troop stands before one inside it. Checked for
        // each neighbouring pair, this proves that the troop's mechs come first without a gap.
        EXPECT_TRUE(mainBefore || !mainAfter) << "main-troop mechs first, at " << i;
        // Power is compared only within a group, because a strong mech outside the troop may
        // rightly follow a weaker one inside it. Equal power passes.
        if (mainBefore == mainAfter) {
            EXPECT_GE(mechs[i - 1]->getZhanli(player().get()), mechs[i]->getZhanli(player().get())) << i;
        }
    }
    const std::int32_t power = player()->getTroopPower();
    EXPECT_GT(power, 0);
    const auto zhanli = std::dynamic_pointer_cast<platform::TextField>(shown("txtZhanli"));
    ASSERT_TRUE(zhanli);
    EXPECT_EQ(zhanli->text(), std::to_string(power)) << "the city shows the main troop's power";

    tap(shown("btnms"));
    // The frame alone is not enough, as the names are compared right after this, so the wait also
    // asks for at least one filled card.
    ASSERT_TRUE(runUntil([this] { return shown("spr_all_ms") != nullptr && !cardNames().empty(); }));
    EXPECT_EQ(cardNames(), expectedNames(0, 4));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(shown("txtpage"))->text(), "1/3");

    tap(shown("btnview2"));
    ASSERT_EQ(previewed.size(), 1u);
    // Buttons count from 1 and the list from 0, so card 2 of the first page is mechs[1].
    EXPECT_EQ(previewed[0], mechs[1]) << "the preview gets the card's mech itself";
    const auto preview = vexar::cachedWindow<vexar::ViewMSWnd>();
    ASSERT_TRUE(preview && preview->visible());
    tap(childAs<platform::DisplayObject>(preview, "spr_ms_dlg_en.btnclose"));
    runFor(200);
    ASSERT_FALSE(preview->visible()) << "the preview closed, the hangar shows again";

    const auto picture = screenshot("hangar.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 16u);
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(52, 300), 0x4A78A8, 40)) << "the first card's frame";
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(62, 250), 0x0A121E, 40)) << "the picture's frame";
    // Lettering is checked by counting near-white pixels over the card area, so the check does not
    // hang on where a single glyph falls.
    EXPECT_GT(testsupport::countNear(*picture, 50, 100, 880, 420, 0xFFFFFF, 30), 100) << "names and digits";

    swipeLeft();
    EXPECT_EQ(cardNames(), expectedNames(4, 4));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(shown("txtpage"))->text(), "2/3");
    swipeLeft();
    // Only two names are expected here, so equality also shows that places 3 and 4 carry none.
    EXPECT_EQ(cardNames(), expectedNames(8, 4));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(shown("txtpage"))->text(), "3/3");
    EXPECT_TRUE(shown("spr_list_empty_en") != nullptr) << "the third page's empty places";

    const auto tabs = tabBarBelow(vexar::cachedWindow<vexar::HangarWnd>());
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->numTabs(), 3);
    // Tabs count from 0, so this is the last of the three asserted above.
    tap(tabs->tabAt(2));
    ASSERT_TRUE(runUntil([this] { return shown("spr_book") != nullptr; }));
    runFor(200);
    // Unlike cardNames(), this keeps the place of a missing name, so the book's cells can be
    // checked one by one.
    const auto name = [this](int k) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown("txtname" + std::to_string(k)));
        return field ? field->text() : std::string("(hidden)");
    };
    EXPECT_EQ(name(1), "Sentry") << "series 1 of the sandbox's book, higher quality first";
    EXPECT_EQ(name(2), "Iron Guard");
    EXPECT_EQ(name(3), "(hidden)") << "series 1 holds two mechs";
    const auto book = screenshot("book.png");
    ASSERT_TRUE(book);
    EXPECT_TRUE(testsupport::colourNear(book->pixel(51, 200), 0x3E5C86, 40)) << "the first cell's frame";
}

} // namespace
