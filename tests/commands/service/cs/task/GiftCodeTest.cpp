// The gift codes in the whole client over the sample tables: the window that sends a code exactly
// as typed (and nothing while it is empty), the code's frame, the answer that shows the named
// row's rewards or the refusal's text, and closing that forgets the window.
#include "common/ClickVO.h"
#include "configs/CDKeyItemConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGiftType.h"
#include "global/GlobalVar.h"
#include "models/vo/CDKeyItemVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/TextInput.h"
#include "protocol/task.pb.h"
#include "support/ChildPath.h"
#include "support/client/GameServerMessages.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/task/ExchangeCodeWnd.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tasktest {
namespace {

using vexar::EnumEventType;
using Bytes = std::vector<std::uint8_t>;

// The server names a row of the code table and not the rewards themselves, so the client has to
// look them up. The count is 1 in every answer built here.
protocol::Channel2U_CDKey answerOf(std::int32_t result, std::int32_t row) {
    protocol::Channel2U_CDKey answer;
    answer.set_nret(result);
    answer.set_nawarditemid(row);
    answer.set_ncount(1);
    return answer;
}

// Drives the window through its named controls and keeps the content of the SHOW_VIEWGIFT events,
// as the event names alone don't tell which rewards are shown.
class GiftCodeTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                EnumEventType::SHOW_VIEWGIFT.name()};
    }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        dispatcher().addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
            // Stores a copy of the event's value, so that it can be read after the event has gone.
            gifts.push_back(*event.as(EnumEventType::SHOW_VIEWGIFT));
        });
    }

    // Opens the window by its event, as the game does, and fetches it from the views by name. The
    // result is null when no such window is registered, so callers check it first.
    std::shared_ptr<vexar::ExchangeCodeWnd> open() {
        raise(EnumEventType::SHOW_EXCHANGECODE);
        return std::dynamic_pointer_cast<vexar::ExchangeCodeWnd>(vexar::GlobalVar::g_Views["ExchangeCodeWnd"]);
    }
    // The controls are children of the window's first child, not of the window itself.
    std::shared_ptr<platform::TextInput> input(const std::shared_ptr<vexar::ExchangeCodeWnd>& window) {
        return testsupport::childAs<platform::TextInput>(window->getChildAt(0), "txtname");
    }
    // Hands the button straight to the window's click handler and then runs one frame, so that the
    // client has worked once before the checks. A button that isn't found ends this helper but not
    // the test calling it.
    void press(const std::shared_ptr<vexar::ExchangeCodeWnd>& window, const std::string& name) {
        const auto button = testsupport::childAs<platform::Button>(window->getChildAt(0), name);
        ASSERT_NE(button, nullptr) << name;
        window->onClick(*button);
        client.runFrame();
    }

    std::vector<vexar::ViewGiftParam> gifts;
};

TEST_F(GiftCodeTest, TheCodeLeavesExactlyAsTypedAndAnEmptyOneSendsNothing) {
    const auto window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->stage(), nullptr);
    // The input hasn't been touched yet, so this press meets an empty code.
    press(window, "btnok");
    EXPECT_TRUE(sentBytes().empty()) << "an empty input sends nothing";
    // Not even the wait window shows, which would otherwise stay open with no answer to close it.
    EXPECT_TRUE(events().empty());
    ASSERT_NE(input(window), nullptr);
    input(window)->insertText("AB12cd34EF");
    press(window, "btnok");
    // The length 0x0E = 14 counts 2 bytes of id, 1 of tag, 1 of text length and 10 of text. The id
    // 0xE9 0x10 is 0x10E9 = 4329, low byte first. The first 0x0A is the tag of field 1, the second
    // is the text length, 10.
    EXPECT_EQ(sentBytes(), (Bytes{0x0E, 0x00, 0xE9, 0x10, 0x0A, 0x0A, 'A', 'B', '1', '2', 'c', 'd', '3', '4', 'E', 'F'}))
        << "no trimming, no change of case";
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_WAIT"});
    EXPECT_EQ(input(window)->text(), "AB12cd34EF") << "kept for another try";
}

TEST_F(GiftCodeTest, AGrantedCodeShowsGoldSilverAndTheRowsRewardsInTableOrder) {
    receive(4330, answerOf(0, 1));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SHOW_VIEWGIFT"}));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].title, "Receive Item");
    const auto& rewards = gifts[0].gift->vecGift;
    ASSERT_EQ(rewards.size(), 5u);
    // Gold and silver come first, then the pilot and the items of the row.
    EXPECT_EQ(rewards[0]->type, vexar::EnumGiftType::GOLD);
    EXPECT_EQ(rewards[0]->count, 50);
    EXPECT_EQ(rewards[1]->type, vexar::EnumGiftType::SILVER);
    EXPECT_EQ(rewards[1]->count, 10000);
    EXPECT_EQ(rewards[2]->type, vexar::EnumGiftType::PILOT);
    EXPECT_EQ(rewards[3]->type, vexar::EnumGiftType::ITEM);
    EXPECT_EQ(rewards[3]->count, 5);
    EXPECT_EQ(rewards[4]->type, vexar::EnumGiftType::ITEM) << "a fragment id is looked up as an item here";
    // The record behind the reward must be an item as well, not just its type; the cast gives null
    // otherwise.
    ASSERT_NE(rewards[4]->itemAs<vexar::ItemBaseVO>(), nullptr);
    EXPECT_EQ(rewards[4]->itemAs<vexar::ItemBaseVO>()->id, 6101);
}

TEST_F(GiftCodeTest, AnEmptyRowShowsAnEmptyListAndAnUnknownRowNothing) {
    // Row 2 exists but holds no rewards, and the gift event is raised all the same.
    receive(4330, answerOf(0, 2));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_TRUE(gifts[0].gift->vecGift.empty());
    events();
    // The table has no row 99. The wait window is still closed, but no gift event follows and the
    // number of gifts stays 1.
    receive(4330, answerOf(0, 99));
    EXPECT_EQ(events(), std::vector<std::string>{"REMOVE_WAIT"});
    EXPECT_EQ(gifts.size(), 1u);
}

TEST_F(GiftCodeTest, ARefusalShowsItsCodeAndNoGift) {
    // Row 1 has rewards, as the granted code shows, so the result 11 alone keeps them back.
    receive(4330, answerOf(11, 1));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_TRUE(gifts.empty());
}

TEST_F(GiftCodeTest, CancellingOrClosingForgetsTheWindowSoTheNextOpeningStartsEmpty) {
    for (const char* button : {"btncannel", "btnclose"}) {
        const auto window = open();
        ASSERT_NE(window, nullptr);
        // Text is left in the input so that a window used again would give itself away.
        input(window)->insertText("XYZ");
        press(window, button);
        // Two things must happen: the window leaves the stage, and the views drop their reference
        // to it.
        EXPECT_EQ(window->stage(), nullptr) << button;
        EXPECT_EQ(vexar::GlobalVar::g_Views["ExchangeCodeWnd"], nullptr) << button;
        const auto again = open();
        ASSERT_NE(again, nullptr);
        // The old window is still held here, so a different pointer really means a new window.
        EXPECT_NE(again, window) << button;
        EXPECT_TRUE(input(again)->text().empty()) << button;
        // Closes the second window, so the next round begins with none open.
        press(again, "btnclose");
    }
    EXPECT_TRUE(sentBytes().empty());
}

} // namespace
} // namespace tasktest
