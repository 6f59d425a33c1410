/*
 * Checks how windows are found in or added to the global cache and then put on a view manager's
 * layers. Opening takes the cached window of a type or makes one, runs the optional fill on it,
 * and shows it according to the options. The cache outlives a single test, so the fixture empties
 * it at the end, and the placement test reads the manager's stack to see what the options became.
 */
#include "views/WindowOpener.h"

#include "global/GlobalVar.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

struct GuildWnd : platform::Sprite {
    GuildWnd() = default;
    explicit GuildWnd(int openedOn) : openedOn(openedOn) {}
    // Doubles as the fill counter in the last test, where default-made windows start at 0.
    int openedOn = 0;
    // Whether the window was on show when it was filled.
    bool shownWhenFilled = true;
};
struct MarketWnd : platform::Sprite {};

class WindowOpenerTest : public testing::Test {
protected:
    WindowOpenerTest() { stage->addChild(root); }
    // Otherwise a window left under "GuildWnd" would be handed to the next test in place of a new
    // one.
    ~WindowOpenerTest() override { GlobalVar::g_Views.clear(); }

    platform::Sprite& layer(int index) const { return *manager->layer(index); }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::unique_ptr<TQViewManager> manager =
        std::make_unique<TQViewManager>(*root, std::make_shared<platform::Sprite>(), 960);
};

TEST_F(WindowOpenerTest, AWindowIsCachedUnderItsClassName) {
    EXPECT_EQ(windowCacheKey<GuildWnd>(), "GuildWnd");
    EXPECT_EQ(windowCacheKey(typeid(TQViewManager)), "TQViewManager") << "without its namespace";

    const auto made = cachedOrNewWindow<GuildWnd>(3);
    EXPECT_EQ(made->openedOn, 3);
    EXPECT_EQ(GlobalVar::g_Views.at("GuildWnd"), made);
    EXPECT_EQ(cachedOrNewWindow<GuildWnd>(4), made)
        << "the cached one is given; the arguments make new ones only";
    EXPECT_EQ(cachedWindow<GuildWnd>(), made);
    EXPECT_EQ(cachedWindow<MarketWnd>(), nullptr);

    forgetWindow<GuildWnd>();
    EXPECT_FALSE(GlobalVar::g_Views.contains("GuildWnd"));
}

TEST_F(WindowOpenerTest, ANullEntryCountsAsAbsentAndTheNewWindowTakesIt) {
    // The key exists but holds null, so looking for the key alone would count this as a hit.
    GlobalVar::g_Views["GuildWnd"] = nullptr;
    EXPECT_EQ(cachedWindow<GuildWnd>(), nullptr);

    const auto opened = openWindow<GuildWnd>(*manager, {.modal = true});
    EXPECT_EQ(GlobalVar::g_Views.at("GuildWnd"), opened);
    EXPECT_EQ(opened->parent(), manager->modalLayer().get());
}

TEST_F(WindowOpenerTest, TheOptionsPlaceTheWindowAsTheViewManagerWould) {
    // The last row gives no options: not modal, yet still hiding the others, so hideOthers starts
    // out true.
    const struct {
        OpenWindowOptions options;
        bool modal;
        bool hidesOthers;
    } cases[] = {
        {{.modal = true}, true, true},
        {{.modal = true, .hideOthers = false}, true, false},
        {{}, false, true},
    };
    for (const auto& c : cases) {
        // Both must be emptied for each case: the stack so that entry 0 is this case's window, the
        // cache so that the window is new.
        manager->removeAll(TQViewManager::UI_LAYER);
        GlobalVar::g_Views.clear();
        const auto window = openWindow<GuildWnd>(*manager, c.options);

        ASSERT_EQ(manager->stackView().size(), 1u);
        EXPECT_EQ(manager->stackView()[0].view, window);
        EXPECT_EQ(manager->stackView()[0].modal, c.modal);
        EXPECT_EQ(manager->stackView()[0].bhide, c.hidesOthers);
    }

    const auto toast = openWindow<MarketWnd>(*manager, {.layer = TQViewManager::SYSINFO_LAYER});
    EXPECT_EQ(toast->parent(), &layer(TQViewManager::SYSINFO_LAYER));
}

TEST_F(WindowOpenerTest, TheCachedWindowIsFilledBeforeItIsShownAgain) {
    const auto fill = [](GuildWnd& window) {
        // Needs both a parent and visibility, because having a parent alone does not put a window
        // on show.
        window.shownWhenFilled = window.parent() != nullptr && window.visible();
        ++window.openedOn;
    };
    const auto first = openWindow<GuildWnd>(*manager, {.modal = true}, fill);
    EXPECT_FALSE(first->shownWhenFilled) << "a new window is filled before its first showing";

    manager->removeView(first, TQViewManager::UI_LAYER, {.keepHidden = true});
    const auto again = openWindow<GuildWnd>(*manager, {.modal = true}, fill);
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->shownWhenFilled) << "and a cached one while it is still hidden";
    // One fill per opening on the same object: 0 to 1, then 1 to 2.
    EXPECT_EQ(again->openedOn, 2);
    EXPECT_TRUE(again->visible());
    EXPECT_EQ(again->parent(), manager->modalLayer().get());
}

} // namespace
} // namespace vexar
