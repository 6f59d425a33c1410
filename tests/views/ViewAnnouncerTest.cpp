/*
 * Drives a window manager over a small display tree and checks what a container bean hears about
 * the windows that come and go. The manager changes the tree below root, the announcer is built
 * over that stage, root and container, and the mediator writes each call it gets into an ordered
 * list. The tests mostly compare the whole list, so a repeated or missing announcement fails as
 * surely as a wrong one.
 */
#include "views/ViewAnnouncer.h"

#include "platform/container/Container.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexar {
namespace {

struct GuildWnd : platform::Sprite {};
struct TabGuildEvent : platform::Sprite {};

// Counts what the container tells it about the guild window and its tab.
class GuildWndMediator : public platform::Bean {
public:
    void wire(platform::Wiring& wiring) override {
        wiring.onViewAdded<GuildWnd>([this](const std::shared_ptr<GuildWnd>& wnd) {
            // Shares ownership, so the window stays alive at least until the removal call resets
            // this pointer.
            view = wnd;
            heard.push_back("added");
        });
        wiring.onViewRemoved<GuildWnd>([this](const std::shared_ptr<GuildWnd>&) {
            view.reset();
            heard.push_back("removed");
        });
        wiring.onViewAdded<TabGuildEvent>(
            [this](const std::shared_ptr<TabGuildEvent>&) { heard.push_back("tab"); });
    }

    std::shared_ptr<GuildWnd> view;
    std::vector<std::string> heard;
};

class ViewAnnouncerTest : public testing::Test {
protected:
    ViewAnnouncerTest() {
        stage->addChild(root);
        platform::ViewGroups groups({"uis", "uis.guild"});
        groups.registerView<GuildWnd>("uis.guild").registerView<TabGuildEvent>("uis.guild");
        // Built in the body because the groups must first name both view types. std::move gives
        // them up, so nothing may be registered through groups after this line.
        container.emplace(*root, std::move(groups), std::vector{platform::BeanAddition::of(mediator)});
        announcer.emplace(*stage, *root, *container);
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<GuildWndMediator> mediator = std::make_shared<GuildWndMediator>();
    TQViewManager manager{*root, std::make_shared<platform::Sprite>(), 960};
    std::optional<platform::Container> container;
    // Declared after the container it is given by reference, so it is destroyed first; optional
    // lets a test end it early.
    std::optional<ViewAnnouncer> announcer;
    std::shared_ptr<GuildWnd> guild = std::make_shared<GuildWnd>();
};

TEST_F(ViewAnnouncerTest, AWindowShownForTheFirstTimeReachesItsMediator) {
    manager.addView(guild, TQViewManager::UI_LAYER, {.modal = true});

    EXPECT_EQ(mediator->heard, (std::vector<std::string>{"added"}));
    EXPECT_EQ(mediator->view, guild);
}

TEST_F(ViewAnnouncerTest, AWindowClosedForReuseKeepsItsMediatorWhenShownAgain) {
    manager.addView(guild, TQViewManager::UI_LAYER, {.modal = true});
    manager.removeView(guild, TQViewManager::UI_LAYER, {.keepHidden = true});
    manager.addView(guild, TQViewManager::UI_LAYER, {.modal = true});
    manager.removeView(guild, TQViewManager::UI_LAYER, {.keepHidden = true});
    // Third showing, this time without layer or options. The list must still hold the single entry
    // from the first one, since both closings kept the window hidden.
    manager.addView(guild);

    EXPECT_EQ(mediator->heard, (std::vector<std::string>{"added"}));
    EXPECT_EQ(mediator->view, guild);
}

TEST_F(ViewAnnouncerTest, AWindowClosedForGoodIsWithdrawnAndAnnouncedAgainWhenShown) {
    manager.addView(guild, TQViewManager::UI_LAYER, {.modal = true});
    manager.removeView(guild, TQViewManager::UI_LAYER);
    // Checked here because the next showing fills the pointer again.
    EXPECT_EQ(mediator->view, nullptr);

    manager.addView(guild, TQViewManager::UI_LAYER, {.modal = true});
    manager.removeAll(TQViewManager::UI_LAYER);

    EXPECT_EQ(mediator->heard, (std::vector<std::string>{"added", "removed", "added", "removed"}));
}

TEST_F(ViewAnnouncerTest, ATabAddedInsideAnAttachedWindowIsAnnouncedToo) {
    manager.addView(guild, TQViewManager::UI_LAYER, {.modal = true});
    guild->addChild(std::make_shared<TabGuildEvent>());

    EXPECT_EQ(mediator->heard, (std::vector<std::string>{"added", "tab"}));
}

TEST_F(ViewAnnouncerTest, TheQuickAddAndObjectsOutsideTheRootAnnounceNothing) {
    manager.layer(TQViewManager::UI_LAYER)->addQuiackChild(guild);
    guild->removeFromParent();
    // This window hangs beside root on the stage, so it is attached yet outside the tree being
    // watched.
    stage->addChild(std::make_shared<GuildWnd>());

    EXPECT_TRUE(mediator->heard.empty());
}

TEST_F(ViewAnnouncerTest, NothingIsAnnouncedOnceTheAnnouncerIsGone) {
    // The container and mediator live on, so the silence comes from the announcer's end alone.
    announcer.reset();
    manager.addView(guild, TQViewManager::UI_LAYER, {.modal = true});

    EXPECT_TRUE(mediator->heard.empty());
}

} // namespace
} // namespace vexar
