// Character creation end to end: the sandbox's account "newcomer", whose one role has neither a
// name nor a head yet, logs in by taps and typing, gets the character-creation window, chooses a
// head and a name and enters the city as that player, whose portrait is the head's bust.
#include "SandboxClientTest.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/ui/TextInput.h"
#include "platform/display/Image.h"
#include "support/ChildPath.h"
#include "uis/common/IconProxy.h"
#include "uis/login/RegCharWnd.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

class CharacterCreationEndToEndTest : public apptest::SandboxClientTest {
protected:
    bool heard(const std::string& start) const {
        const auto lines = sandboxLog.lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); });
    }
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }
};

TEST_F(CharacterCreationEndToEndTest, TheNewcomersRoleIsNamedAndGivenAHeadBeforeTheCity) {
    ASSERT_NO_FATAL_FAILURE(logInAs("newcomer"));
    ASSERT_TRUE(runUntil([this] { return shown("btnrandom") != nullptr; })) << "character creation opens";
    EXPECT_FALSE(inCity);

    tap(shown("btnicon1"));
    // The name field comes filled with a random name; the player's own takes its place.
    const auto name = std::dynamic_pointer_cast<platform::TextInput>(shown("txtname"));
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->text().empty()) << "a random name to begin with";
    name->setText("");
    type(name, "Nova");
    tap(shown("btnstart"));
    ASSERT_TRUE(runUntil([this] { return inCity; })) << "the naming answer leads into the city";
    EXPECT_TRUE(heard("game <- 4380 ")) << "the choice went to the game server";
    EXPECT_EQ(player()->name, "Nova");
    EXPECT_EQ(player()->iconID, vexar::RegCharWnd::HEADS[1]);
    EXPECT_NE(player()->iconBustUrl.find("res/pilot/bust/bust1408.png"), std::string::npos) << player()->iconBustUrl;
    // The city's portrait shows the chosen head's bust.
    const auto portrait = [this] {
        const auto hud = shown("hud");
        const auto holder = hud ? apptest::visibleBelow(hud, "icon") : nullptr;
        return holder ? testsupport::firstOfType<vexar::IconProxy>(holder) : nullptr;
    };
    ASSERT_TRUE(runUntil([&] {
        const auto picture = portrait() ? testsupport::firstOfType<platform::Image>(portrait()) : nullptr;
        return picture && picture->visible();
    })) << "the bust of head 1408";
    runFor(300);
    ASSERT_TRUE(screenshot("newcomer-city.png"));
}

} // namespace
