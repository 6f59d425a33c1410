// Chat end to end: the desktop edition logged in to the sandbox by taps and typing, the chat
// panel hosted on the user-interface layer as the city hosts it, and lines written, sent to the
// sandbox's game server, relayed back and shown in their channel, as a player uses it; the
// unfolded panel is drawn off screen.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "launcher/vxrGame.h"
#include "models/GuildModel.h"
#include "models/SelfModel.h"
#include "models/vo/ChatVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Container.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "uis/chat/ChatItemRenderer.h"
#include "uis/chat/ChatPanel.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace {

using testsupport::childAs;
using vexar::ChatPanel;
using vexar::EnumEventType;

class ChatEndToEndTest : public apptest::SandboxClientTest {
protected:
    // A commander of no guild: the sandbox's membership push at the login is left out.
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        useSampleScriptsWith(settings, "game/4102.txt", [](std::string& script) {
            const auto push = script.find("push 4296 ");
            ASSERT_NE(push, std::string::npos) << "the login's membership push";
            const auto end = script.find("\n}\n", push);
            ASSERT_NE(end, std::string::npos);
            script.erase(push, end + 3 - push);
        });
    }

    // The cached panel in a window of the user-interface layer, as entering the city hosts it.
    void hostThePanel() {
        const auto views = client->find<vexar::TQViewManager>();
        views->removeAll(vexar::TQViewManager::UI_LAYER, {.keepHidden = true});
        host = std::make_shared<platform::Sprite>();
        views->addView(host, vexar::TQViewManager::UI_LAYER);
        panel = vexar::cachedOrNewWindow<ChatPanel>();
        panel->setHasGuild(client->find<vexar::GuildModel>()->userGuildVO != nullptr);
        host->addChild(panel);
        panel->init();
    }

    std::shared_ptr<platform::DisplayObject> inPanel(const std::string& path) const {
        return childAs<platform::DisplayObject>(
            panel, (panel->isUnfolded() ? "mc_chat_hide." : "mc_chat_show.") + path);
    }
    std::shared_ptr<platform::DisplayObject> inInput(const std::string& name) const {
        return inPanel("chat.content.spr_chat_input." + name);
    }
    std::string typed() const {
        return std::dynamic_pointer_cast<platform::TextInput>(inInput("txtchat"))->text();
    }
    std::shared_ptr<platform::TabBar> tabBar() const {
        return std::dynamic_pointer_cast<platform::TabBar>(inPanel("mcchannel.channel.tabbar"));
    }
    std::shared_ptr<platform::List> list() const {
        return std::dynamic_pointer_cast<platform::List>(inPanel("chat.content.list"));
    }
    // The talker and the line of a row in view.
    std::pair<std::string, std::string> row(std::int32_t index) const {
        const auto renderer = list()->rendererAt(index);
        if (!renderer) {
            return {};
        }
        return {childAs<platform::TextField>(renderer, "spr_chat_item.txtname")->text(),
                childAs<platform::TextField>(renderer, "spr_chat_item.txtcontent")->text()};
    }
    void tab(int index) { tap(tabBar()->tabAt(index)); }
    void say(const std::string& text) {
        type(inInput("txtchat"), text);
        tap(inInput("btnsend"));
    }
    // The chat lines the sandbox's game server received, as its log writes them.
    std::vector<std::string> linesReceived() const {
        std::vector<std::string> lines;
        for (const auto& line : sandboxLog.lines()) {
            if (line.starts_with("game <- 20483 ")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::shared_ptr<platform::Sprite> host;
    std::shared_ptr<ChatPanel> panel;
};

TEST_F(ChatEndToEndTest, ALineGoesToTheGameServerComesBackAndShowsInItsChannel) {
    logIn();
    hostThePanel();
    EXPECT_EQ(tabBar()->numTabs(), 2) << "no guild: world and system";

    tap(inPanel("btnchatshow"));
    ASSERT_TRUE(runUntil([this] { return panel->isUnfolded(); }));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(inInput("txtfree"))->text(), "Free 10 time(s)");

    say("Hello, wingmen!");
    ASSERT_TRUE(runUntil([this] { return typed().empty(); })) << testing::PrintToString(sandboxLog.lines());
    ASSERT_EQ(linesReceived().size(), 1u);
    EXPECT_NE(linesReceived()[0].find("nmode: 1"), std::string::npos) << linesReceived()[0];
    EXPECT_NE(linesReceived()[0].find("strcontent: \"Hello, wingmen!\""), std::string::npos)
        << linesReceived()[0];
    EXPECT_EQ(row(0), std::make_pair(std::string("Commander"), std::string("Hello, wingmen!")));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(inInput("txtfree"))->text(), "Free 9 time(s)");

    // The other player's answer, two seconds later, with markup in the name shown as it is.
    ASSERT_TRUE(runUntil([this] { return list()->dataProvider()->length() >= 2; }));
    EXPECT_EQ(row(0), std::make_pair(std::string("<font color='#FF0000'>Wingman</font>"),
                                     std::string("Copy that, <b>Commander</b> & co.")));

    // Within five seconds of the first line the next is refused here; after them it goes out,
    // its banned word masked.
    say("idiot proof");
    EXPECT_EQ(alerts, std::vector<std::string>{"You have to wait a while to send this message"});
    EXPECT_EQ(typed(), "idiot proof") << "the refused line stays in the input";
    runFor(5000);
    EXPECT_EQ(linesReceived().size(), 1u);
    tap(inInput("btnsend"));
    ASSERT_TRUE(runUntil([this] { return typed().empty(); }));
    ASSERT_EQ(linesReceived().size(), 2u);
    EXPECT_NE(linesReceived()[1].find("strcontent: \"** proof\""), std::string::npos) << linesReceived()[1];
    EXPECT_EQ(row(0).second, "** proof");

    // The system tab lists the announcements and takes no input.
    tab(1);
    EXPECT_FALSE(inInput("txtchat")->visible());
    EXPECT_EQ(list()->dataProvider()->length(), 0);
    tab(0);

    runFor(200);
    const auto picture = screenshot("chat.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 8u);
    // The unfolded panel's frame at its top left, the selected world tab, the send button and
    // the own name in the world channel's cyan.
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(0, 49), 0x3A6EA5, 40));
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(12, 56), 0x3498DB, 40)) << "the selected world tab";
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(190, 56), 0x5D4A1F, 40))
        << "the system tab, not selected";
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(460, 124), 0x239B56, 40)) << "the send button";
    EXPECT_GT(testsupport::countNear(*picture, 0, 180, 520, 400, 0x00FFFF, 60), 20) << "names in cyan";
}

TEST_F(ChatEndToEndTest, TheGuildTabComesWithTheMembershipAndItsLinesStayInTheGuild) {
    logIn();
    hostThePanel();
    tap(inPanel("btnchatshow"));
    ASSERT_TRUE(runUntil([this] { return panel->isUnfolded(); }));

    const auto guild = client->find<vexar::GuildModel>();
    guild->userGuildVO = std::make_shared<vexar::UserGuildVO>();
    client->dispatcher().dispatch(EnumEventType::UPDATE_HAS_GUILD);
    ASSERT_EQ(tabBar()->numTabs(), 3);
    tab(1);
    EXPECT_FALSE(inInput("txtfree")->visible());
    say("Guild meeting at eight");
    ASSERT_TRUE(runUntil([this] { return typed().empty(); }));
    ASSERT_EQ(linesReceived().size(), 1u);
    EXPECT_NE(linesReceived()[0].find("nmode: 4"), std::string::npos) << linesReceived()[0];
    EXPECT_EQ(row(0), std::make_pair(std::string("Commander"), std::string("Guild meeting at eight")));
    const auto self = client->find<vexar::SelfModel>();
    EXPECT_EQ(self->lstChatWorld.length(), 0) << "the guild line stays in the guild";
    EXPECT_EQ(self->chatCount, 0) << "guild lines are free";

    guild->quitGuild();
    client->dispatcher().dispatch(EnumEventType::UPDATE_HAS_GUILD);
    EXPECT_EQ(tabBar()->numTabs(), 2);
    EXPECT_FALSE(inInput("txtchat")->visible()) << "the system tab took the guild tab's place";
}

} // namespace
