/*
 * Exercises the window stack on a bare stage, with named sprites as windows and no running client.
 * Windows added to UI_LAYER get a stack record; a modal one is placed in the modal layer above the
 * dim picture, and a modal window it covers moves down into the window layer until it is on top
 * again. The tests read the result from the stack order, from a window's parent, and from the
 * visible and touchable flags of the layers. Many set those flags by hand first, to separate what
 * a call writes from what it leaves alone.
 */
#include "views/TQViewManager.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

using platform::DisplayObject;
using platform::LogLevel;

// Counts dispose() calls, which separates a window that was merely detached or hidden (0) from one
// that was released (1). The base call still has to run so that the sprite does its own clean-up.
struct Window : platform::Sprite {
    explicit Window(std::string windowName) { setName(std::move(windowName)); }
    int disposals = 0;
    void dispose() override {
        ++disposals;
        platform::Sprite::dispose();
    }
};
struct CityWnd : Window {
    CityWnd() : Window("city") {}
};
// Adds nothing to its base, so the class itself is all that can distinguish the two in a getView
// lookup.
struct VipCityWnd : CityWnd {};

class ViewManagerTest : public testing::Test {
protected:
    // Just the width varies; the height stays 640. The default initialisers of root and dimPicture
    // run before this body, so both exist here. The root joins the stage so that bounds taken with
    // nullptr come out in stage coordinates.
    explicit ViewManagerTest(double stageWidth = 960)
        : stage(std::make_shared<platform::Stage>(stageWidth, 640)) {
        stage->addChild(root);
        manager = std::make_unique<TQViewManager>(*root, dimPicture, stageWidth);
    }

    // Gives a new object on each call, so two windows of the same name are still different views
    // to the manager, and a test must keep the pointer it wants to remove later.
    std::shared_ptr<Window> window(const std::string& name) { return std::make_shared<Window>(name); }
    // The city, the full-screen mine map over it, and a dialog over the map that hides nothing.
    std::array<std::shared_ptr<Window>, 3> dialogOverTheMines() {
        const auto city = window("city");
        manager->addView(city);
        const auto mines = window("mines");
        manager->addView(mines, TQViewManager::UI_LAYER, {.modal = true});
        const auto box = window("box");
        manager->addView(box, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
        return {city, mines, box};
    }

    platform::Sprite& ui() const { return *manager->layer(TQViewManager::UI_LAYER); }
    bool uiTouchable() const { return ui().touchable(); }
    bool uiVisible() const { return ui().visible(); }
    bool dimShown() const { return manager->dimLayer()->visible(); }
    // The first name is the bottom of the stack and the last one is the top. This is the order of
    // the records, which need not match the layers the windows are in.
    std::vector<std::string> stackNames() const {
        std::vector<std::string> names;
        for (const auto& record : manager->stackView()) {
            names.push_back(record.view->name());
        }
        return names;
    }
    bool inModalLayer(const DisplayObject& view) const {
        return view.parent() == manager->modalLayer().get();
    }
    bool inUiLayer(const DisplayObject& view) const { return view.parent() == &ui(); }

    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Quad> dimPicture = std::make_shared<platform::Quad>(100, 100, 0x000000);
    // Declared last and so destroyed first, while the root and the picture it was given still
    // exist.
    std::unique_ptr<TQViewManager> manager;
};

class WideViewManagerTest : public ViewManagerTest {
protected:
    WideViewManagerTest() : ViewManagerTest(1136) {}
};

TEST_F(ViewManagerTest, TheRootHoldsTheSixLayersInDrawingOrder) {
    // Later children are drawn over earlier ones. The dim layer therefore darkens the scene and
    // the window layer but not a modal window, while system messages and the mask lie above them
    // all.
    std::vector<std::string> names;
    for (const auto& child : root->children()) {
        names.push_back(child->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"SCENE_LAYER", "UI_LAYER", "dimLayer", "modalLayer",
                                               "SYSINFO_LAYER", "MASK_LAYER"}));
    // The scene layer starts without touch; emptying it is what turns touch on, as the test of the
    // fight library shows.
    EXPECT_FALSE(manager->layer(TQViewManager::SCENE_LAYER)->touchable());
    EXPECT_TRUE(manager->dimLayer()->visible()) << "the dim layer starts visible";
    EXPECT_FALSE(manager->dimLayer()->touchable());
    EXPECT_FALSE(dimPicture->touchable());
    // The picture was made 100 by 100, so these sizes show that the manager stretched it to the
    // stage.
    EXPECT_DOUBLE_EQ(dimPicture->width(), 960);
    EXPECT_DOUBLE_EQ(dimPicture->height(), 640);
    for (const auto& child : root->children()) {
        EXPECT_DOUBLE_EQ(child->x(), 0) << child->name();
    }
}

TEST_F(WideViewManagerTest, OnAWideStageTheDimPictureCoversTheStageWhileWindowsStartAt88) {
    const auto city = window("city");
    // Gives the window an extent, since a sprite without content has nothing from which bounds
    // could be measured.
    city->addQuiackChild(std::make_shared<platform::Quad>(960, 640));
    manager->addView(city);

    const platform::Rect dim = dimPicture->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(dim.x, 0);
    EXPECT_DOUBLE_EQ(dim.width, 1136);
    // The windows are laid out for 960, so they are centred: (1136 - 960) / 2 = 88. The layers
    // carry that offset, and the dim picture has to reach back over it to start at the stage's
    // left edge.
    EXPECT_DOUBLE_EQ(city->getBounds(nullptr).x, 88);
    for (const auto& child : root->children()) {
        EXPECT_DOUBLE_EQ(child->x(), 88) << child->name();
    }
}

TEST_F(ViewManagerTest, AWindowThatIsNotModalGoesOnTheStackInTheWindowLayer) {
    // Hidden beforehand to show that a plain add gives the layer its touch back but does not make
    // it visible.
    ui().setVisible(false);
    manager->addView(window("city"));

    EXPECT_EQ(stackNames(), (std::vector<std::string>{"city"}));
    EXPECT_TRUE(inUiLayer(*manager->stackView().back().view));
    EXPECT_TRUE(uiTouchable());
    EXPECT_FALSE(uiVisible()) << "the layer's visibility is left as it was";
    EXPECT_TRUE(dimShown());
}

TEST_F(ViewManagerTest, AWindowThatIsNotModalIsRefusedWhileTheTopIsModal) {
    // Has to exist before the call whose error it is to catch.
    testsupport::LogCapture log;
    const auto dialog = window("dialog");
    manager->addView(dialog, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
    const auto city = window("city");
    manager->addView(city);

    EXPECT_TRUE(
        log.contains(LogLevel::Error, "Can not add the view, because the last view is a modal view."));
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"dialog"}));
    // The refusal happens before the window is attached or recorded, so the same object can be
    // added without trouble once the modal window has gone.
    EXPECT_EQ(city->parent(), nullptr);
    EXPECT_FALSE(uiTouchable());
    EXPECT_TRUE(dimShown());

    manager->removeAll(TQViewManager::UI_LAYER);
    manager->addView(city);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"city"}));
}

TEST_F(ViewManagerTest, AModalWindowHidingTheOthersHidesTheWindowLayer) {
    manager->addView(window("city"));
    // The dim layer starts visible, so it is switched off here. A full-screen window hides the
    // layer below by itself and has no need of the dimming.
    manager->dimLayer()->setVisible(false);
    const auto guild = window("guild");
    manager->addView(guild, TQViewManager::UI_LAYER, {.modal = true});

    EXPECT_EQ(stackNames(), (std::vector<std::string>{"city", "guild"}));
    EXPECT_TRUE(inModalLayer(*guild));
    EXPECT_TRUE(guild->visible());
    EXPECT_FALSE(uiTouchable());
    EXPECT_FALSE(uiVisible());
    EXPECT_FALSE(dimShown()) << "the dim layer is left as it was";
}

TEST_F(ViewManagerTest, AModalWindowWithoutHidingShowsTheDimLayerAndTheWindowsBelow) {
    // Both layers are switched off so that the add has to turn them on: the windows below should
    // be seen, but darkened and out of reach of touches.
    ui().setVisible(false);
    manager->dimLayer()->setVisible(false);
    const auto box = window("box");
    manager->addView(box, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});

    EXPECT_TRUE(inModalLayer(*box));
    EXPECT_FALSE(uiTouchable());
    EXPECT_TRUE(uiVisible());
    EXPECT_TRUE(dimShown());
}

// A message box over a full-screen window: the window waits, visible, in the window layer
// behind the dim picture, and returns to the modal layer when the box closes.
TEST_F(ViewManagerTest, AMessageBoxOverAFullScreenWindowAndBack) {
    const auto guild = window("guild");
    manager->addView(guild, TQViewManager::UI_LAYER, {.modal = true});
    const auto box = window("box");
    manager->addView(box, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});

    // Modal windows do not share the modal layer. The guild moves down so that the dim picture,
    // which is drawn between the two layers, darkens it; the layer's missing touch keeps taps from
    // it.
    EXPECT_TRUE(inUiLayer(*guild));
    EXPECT_TRUE(guild->visible());
    EXPECT_TRUE(inModalLayer(*box));
    EXPECT_TRUE(dimShown());
    EXPECT_TRUE(uiVisible());
    EXPECT_FALSE(uiTouchable());

    manager->removeView(box, TQViewManager::UI_LAYER);

    EXPECT_EQ(stackNames(), (std::vector<std::string>{"guild"}));
    EXPECT_TRUE(inModalLayer(*guild));
    EXPECT_TRUE(guild->visible());
    // With the guild on top again its own flag decides: it hides the others, so the window layer
    // and the dimming both go off. Touch stays off because the guild is modal.
    EXPECT_FALSE(uiVisible());
    EXPECT_FALSE(uiTouchable());
    EXPECT_FALSE(dimShown());
    EXPECT_EQ(box->parent(), nullptr);
}

TEST_F(ViewManagerTest, ADialogOverAFullScreenWindowKeepsTheWindowsBelowThatWindowHidden) {
    const auto [city, mines, box] = dialogOverTheMines();

    // The layer must be visible here because the mines now wait in it. The city sits in the same
    // layer, so it has to be hidden by its own flag or it would show around the mines.
    EXPECT_TRUE(uiVisible());
    EXPECT_TRUE(mines->visible());
    EXPECT_FALSE(city->visible());

    manager->removeView(box, TQViewManager::UI_LAYER);
    EXPECT_FALSE(uiVisible());
    // With the mines back in the modal layer, the whole window layer is off and the city's own
    // flag is restored. Otherwise the city would stay invisible when the mines close and the layer
    // comes back.
    EXPECT_TRUE(city->visible()) << "hidden with the whole window layer, as without the dialog";

    manager->removeView(mines, TQViewManager::UI_LAYER, {.keepHidden = true});
    EXPECT_TRUE(uiVisible());
    EXPECT_TRUE(city->visible());
    EXPECT_FALSE(mines->visible());
}

TEST_F(ViewManagerTest, AWindowUnderAFullScreenWindowComesBackWhenThatWindowClosesBelowADialog) {
    const auto [city, mines, box] = dialogOverTheMines();

    // Closes the middle window while the box stays on top. The box hides nothing, so after this no
    // window on the stack covers the city and its flag must be restored at once.
    manager->removeView(mines, TQViewManager::UI_LAYER, {.keepHidden = true});

    EXPECT_TRUE(city->visible());
    EXPECT_FALSE(mines->visible());
    EXPECT_TRUE(box->visible());
}

TEST_F(ViewManagerTest, ADialogShownAgainOverAFullScreenWindowAboveItStaysVisible) {
    const auto guild = window("guild");
    manager->addView(guild, TQViewManager::UI_LAYER, {.modal = true});
    const auto menu = window("menu");
    manager->addView(menu, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
    const auto applicants = window("applicants");
    manager->addView(applicants, TQViewManager::UI_LAYER, {.modal = true});

    // The menu already has a record below the applicants, so the order stays and the menu just
    // moves into the modal layer. Judged by record order it would be covered by the full-screen
    // applicants, yet the window now in front must not be hidden. The guild, below both, stays
    // covered.
    manager->addView(menu, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});

    EXPECT_EQ(stackNames(), (std::vector<std::string>{"guild", "menu", "applicants"}));
    EXPECT_TRUE(inModalLayer(*menu));
    EXPECT_TRUE(menu->visible());
    EXPECT_TRUE(applicants->visible());
    EXPECT_FALSE(guild->visible());
}

TEST_F(ViewManagerTest, AWindowClosedWhileCoveredStaysHidden) {
    const auto [city, mines, box] = dialogOverTheMines();

    // The city loses its record while its own flag is off. The two closes that follow bring
    // covered windows back, but they may do so only for windows still on the stack.
    manager->removeView(city, TQViewManager::UI_LAYER, {.keepHidden = true});
    manager->removeView(box, TQViewManager::UI_LAYER);
    manager->removeView(mines, TQViewManager::UI_LAYER, {.keepHidden = true});

    EXPECT_FALSE(city->visible());
    EXPECT_TRUE(inUiLayer(*city));
}

TEST_F(ViewManagerTest, ClosingTheTopSetsTheLayersByItsFlags) {
    // The first two flags belong to the closing window, the last two are the expected layers. Read
    // as a rule: the window layer is shown again when the window hid the others, and the dim layer
    // goes off unless the window was neither modal nor hiding. That last kind changes neither
    // layer, so row two keeps the preset hidden and shown.
    struct Case {
        const char* name;
        bool modal;
        bool hideOthers;
        bool uiVisibleAfter;
        bool dimShownAfter;
    };
    // The layer starts hidden and the dim layer shown before the close, whatever the add did.
    const Case cases[] = {
        {"plain, hiding", false, true, true, false},
        {"plain, not hiding", false, false, false, true},
        {"modal, hiding", true, true, true, false},
        {"modal, not hiding", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->removeAll(TQViewManager::UI_LAYER);
        const auto view = window("view");
        manager->addView(view, TQViewManager::UI_LAYER, {.modal = c.modal, .hideOthers = c.hideOthers});
        // Set after the add, which may change both flags itself, so that what is seen after the
        // close was written by the close.
        ui().setVisible(false);
        manager->dimLayer()->setVisible(true);

        manager->removeView(view, TQViewManager::UI_LAYER);

        EXPECT_TRUE(manager->stackView().empty());
        EXPECT_TRUE(uiTouchable());
        EXPECT_EQ(uiVisible(), c.uiVisibleAfter);
        EXPECT_EQ(dimShown(), c.dimShownAfter);
    }
}

TEST_F(ViewManagerTest, ClosingTheTopShowsAModalWindowBelowAgain) {
    // Here the window below decides, not the one that closes: the top is the same in both rows. A
    // hiding window below turns both layers off; one that does not hide needs both on, since the
    // windows under it should be seen dimmed.
    struct Case {
        const char* name;
        bool belowHides;
        bool uiVisibleAfter;
        bool dimShownAfter;
    };
    const Case cases[] = {{"below hides the others", true, false, false},
                          {"below does not hide", false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row leaves its lower window on the stack, so without this the second row
        // would start with two records.
        manager->removeAll(TQViewManager::UI_LAYER);
        const auto below = window("below");
        const auto top = window("top");
        manager->addView(below, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = c.belowHides});
        manager->addView(top, TQViewManager::UI_LAYER, {.modal = true});
        // Hidden by hand so that the close has to make it visible, whatever state covering had
        // left it in.
        below->setVisible(false);

        manager->removeView(top, TQViewManager::UI_LAYER, {.keepHidden = true});

        EXPECT_EQ(stackNames(), (std::vector<std::string>{"below"}));
        EXPECT_TRUE(inModalLayer(*below));
        EXPECT_TRUE(below->visible());
        EXPECT_FALSE(uiTouchable());
        EXPECT_EQ(uiVisible(), c.uiVisibleAfter);
        EXPECT_EQ(dimShown(), c.dimShownAfter);
    }
}

TEST_F(ViewManagerTest, ClosingAWindowBelowTheTopLeavesTheLayersAsTheyWere) {
    const auto city = window("city");
    const auto hangar = window("hangar");
    const auto box = window("box");
    manager->addView(city);
    manager->addView(hangar, TQViewManager::UI_LAYER, {.modal = true});
    manager->addView(box, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});

    // The hangar has a record between the other two. Its removal must not hand the layers to the
    // city, because the box is still on top and still needs the dimming and the blocked touch.
    manager->removeView(hangar, TQViewManager::UI_LAYER);

    EXPECT_EQ(stackNames(), (std::vector<std::string>{"city", "box"}));
    EXPECT_FALSE(uiTouchable()) << "the top is still modal";
    EXPECT_TRUE(uiVisible());
    EXPECT_TRUE(dimShown());
    EXPECT_TRUE(inModalLayer(*box));

    manager->removeView(box, TQViewManager::UI_LAYER, {.keepHidden = true});
    const auto shop = window("shop");
    // Accepted because closing the box has left the city on top, which is not modal. The next
    // removal then repeats the check with a top that allows touches.
    manager->addView(shop);
    manager->removeView(city, TQViewManager::UI_LAYER);
    EXPECT_TRUE(uiTouchable()) << "the top is not modal";
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"shop"}));
}

TEST_F(ViewManagerTest, AWindowAlreadyOnTheStackKeepsItsRecordAndIsShownAgain) {
    const auto guild = window("guild");
    const auto box = window("box");
    manager->addView(guild, TQViewManager::UI_LAYER, {.modal = true});
    manager->addView(box, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
    guild->setVisible(false);

    // Asks for a different hideOthers than the first add did. The existing record wins: its flags
    // and its place stay, and the call merely brings the window into view.
    manager->addView(guild, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});

    ASSERT_EQ(stackNames(), (std::vector<std::string>{"guild", "box"}));
    EXPECT_TRUE(manager->stackView().front().bhide) << "the old flags stay";
    EXPECT_TRUE(inModalLayer(*guild));
    EXPECT_TRUE(guild->visible());
    // After showing a window again, the last record and the modal layer can disagree: the box is
    // still the top record while the guild is in front.
    EXPECT_TRUE(inUiLayer(*box)) << "the modal top moved down into the window layer";
    EXPECT_TRUE(dimShown());
}

TEST_F(ViewManagerTest, ClosingForReuseKeepsTheWindowAttachedAndHidden) {
    const auto guild = window("guild");
    manager->addView(guild, TQViewManager::UI_LAYER, {.modal = true});

    manager->removeView(guild, TQViewManager::UI_LAYER, {.keepHidden = true});

    EXPECT_TRUE(manager->stackView().empty());
    // The guild was in the modal layer while open. Parking it in the window layer leaves the modal
    // layer empty, and its own flag keeps it unseen there even though that layer is visible.
    EXPECT_TRUE(inUiLayer(*guild));
    EXPECT_FALSE(guild->visible());
    EXPECT_EQ(guild->disposals, 0);
}

TEST_F(ViewManagerTest, ClosingWithReleaseDisposesTheWindow) {
    const auto guild = window("guild");
    manager->addView(guild, TQViewManager::UI_LAYER, {.modal = true});
    manager->removeView(guild, TQViewManager::UI_LAYER, {.release = true});
    EXPECT_EQ(guild->parent(), nullptr);
    EXPECT_EQ(guild->disposals, 1);

    const auto detachedByCaller = window("detached");
    manager->addView(detachedByCaller);
    // Detaching a window directly bypasses the manager, so the stack does not notice. The later
    // removeView has to go by the record, not the parent, to drop the entry and dispose the
    // window.
    detachedByCaller->removeFromParent();
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"detached"})) << "the record stays until removeView";
    manager->removeView(detachedByCaller, TQViewManager::UI_LAYER, {.release = true});
    EXPECT_EQ(detachedByCaller->disposals, 1);
    EXPECT_TRUE(manager->stackView().empty());
}

TEST_F(ViewManagerTest, RemovingAViewThatIsNotThereTouchesNothing) {
    const auto stray = window("stray");
    manager->layer(TQViewManager::SYSINFO_LAYER)->addQuiackChild(stray);
    manager->addView(window("box"), TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});

    // The stray is attached, but to another layer than the ones named, and it has no record.
    // Release is requested so that a wrong match would show up as a disposal. A null view is
    // tolerated as well.
    manager->removeView(stray, TQViewManager::UI_LAYER, {.release = true});
    manager->removeView(stray, TQViewManager::MASK_LAYER, {.release = true});
    manager->removeView(nullptr, TQViewManager::UI_LAYER);

    EXPECT_EQ(stray->parent(), manager->layer(TQViewManager::SYSINFO_LAYER).get());
    EXPECT_EQ(stray->disposals, 0);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"box"}));
    EXPECT_FALSE(uiTouchable());
}

TEST_F(ViewManagerTest, OtherLayersTakeViewsWithoutStackOrFlags) {
    const auto toast = window("toast");
    const auto wait = window("wait");
    // The modal flag has no effect outside the window layer: no record is made, the toast goes
    // straight to its layer and the window layer stays visible.
    manager->addView(toast, TQViewManager::SYSINFO_LAYER, {.modal = true});
    manager->addView(wait, TQViewManager::MASK_LAYER);

    EXPECT_TRUE(manager->stackView().empty());
    EXPECT_EQ(toast->parent(), manager->layer(TQViewManager::SYSINFO_LAYER).get());
    EXPECT_EQ(wait->parent(), manager->layer(TQViewManager::MASK_LAYER).get());
    EXPECT_TRUE(uiVisible());

    manager->removeView(wait, TQViewManager::MASK_LAYER, {.release = true});
    EXPECT_EQ(wait->parent(), nullptr);
    EXPECT_EQ(wait->disposals, 1);
}

TEST_F(ViewManagerTest, ALayerThatDoesNotExistIsLoggedAndIgnored) {
    testsupport::LogCapture log;
    const auto view = window("view");
    // The indices 4, -1, 7 and 9 lie outside the layers, and all four entry points must log one
    // error apiece, which gives the count of 4. getView answers with null besides.
    manager->addView(view, 4);
    manager->removeView(view, -1);
    manager->removeAll(7);
    EXPECT_EQ(manager->getView<Window>(9), nullptr);

    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 4u);
}

TEST_F(ViewManagerTest, EmptyingTheWindowLayerForReuseKeepsEveryWindowHiddenInIt) {
    const auto city = window("city");
    const auto guild = window("guild");
    const auto box = window("box");
    manager->addView(city);
    manager->addView(guild, TQViewManager::UI_LAYER, {.modal = true});
    manager->addView(box, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});

    // The box starts in the modal layer and the other two in the window layer. All end up in the
    // window layer, hidden one by one, because the layer itself must be visible and touchable for
    // the next window.
    manager->removeAll(TQViewManager::UI_LAYER, {.keepHidden = true});

    EXPECT_TRUE(manager->stackView().empty());
    for (const auto& view : {city, guild, box}) {
        EXPECT_TRUE(inUiLayer(*view)) << view->name();
        EXPECT_FALSE(view->visible()) << view->name();
    }
    EXPECT_TRUE(uiTouchable());
    EXPECT_TRUE(uiVisible());
    EXPECT_FALSE(dimShown());
}

TEST_F(ViewManagerTest, EmptyingTheWindowLayerDetachesTheStackAndLeavesHiddenWindows) {
    const auto hidden = window("hidden");
    manager->addView(hidden, TQViewManager::UI_LAYER, {.modal = true});
    // Leaves a window in the layer without a record. Emptying goes by the stack, so this one is
    // neither detached nor disposed, even though release is requested.
    manager->removeView(hidden, TQViewManager::UI_LAYER, {.keepHidden = true});
    const auto city = window("city");
    const auto guild = window("guild");
    manager->addView(city);
    manager->addView(guild, TQViewManager::UI_LAYER, {.modal = true});

    manager->removeAll(TQViewManager::UI_LAYER, {.release = true});

    EXPECT_EQ(city->parent(), nullptr);
    EXPECT_EQ(guild->parent(), nullptr);
    EXPECT_EQ(city->disposals, 1);
    EXPECT_EQ(guild->disposals, 1);
    EXPECT_TRUE(inUiLayer(*hidden)) << "a window without a record stays";
    EXPECT_EQ(hidden->disposals, 0);
    EXPECT_TRUE(uiTouchable());
    EXPECT_TRUE(uiVisible());
    EXPECT_FALSE(dimShown());
}

TEST_F(ViewManagerTest, EmptyingTheSceneWithReleaseClearsTheFightLibrary) {
    platform::Sprite& scene = *manager->layer(TQViewManager::SCENE_LAYER);
    const auto background = window("background");
    const auto units = window("units");
    manager->addView(background, TQViewManager::SCENE_LAYER);
    manager->addView(units, TQViewManager::SCENE_LAYER);
    // Any object would do here, since just its ownership matters. The use count of 1 at the end
    // shows that the manager gave up its share and the test holds the last one.
    const auto library = std::make_shared<int>(15);
    manager->fightSwf = library;
    scene.setVisible(false);

    // The scene has no stack to go by, so its children themselves are removed and disposed. Hiding
    // the layer beforehand shows that emptying also makes it visible again.
    manager->removeAll(TQViewManager::SCENE_LAYER, {.release = true});

    EXPECT_EQ(scene.numChildren(), 0);
    EXPECT_EQ(background->disposals, 1);
    EXPECT_EQ(units->disposals, 1);
    EXPECT_EQ(manager->fightSwf, nullptr);
    EXPECT_EQ(library.use_count(), 1);
    EXPECT_TRUE(scene.visible());
    EXPECT_TRUE(scene.touchable()) << "the scene layer ends touchable too";
}

TEST_F(ViewManagerTest, GetViewMatchesTheExactClassInTheLayerThenInTheModalLayer) {
    const auto vip = std::make_shared<VipCityWnd>();
    // Not modal, so it sits in the window layer, where the search starts. Asking for its base
    // class must give null, or a caller could receive a window of a kind it did not ask for.
    manager->addView(vip);
    EXPECT_EQ(manager->getView<CityWnd>(), nullptr) << "a derived class does not match";
    EXPECT_EQ(manager->getView<VipCityWnd>(), vip);

    manager->removeAll(TQViewManager::UI_LAYER);
    const auto city = std::make_shared<CityWnd>();
    manager->addView(city, TQViewManager::UI_LAYER, {.modal = true});
    EXPECT_EQ(manager->getView<CityWnd>(), city) << "found in the modal layer";
    // The city is still open in the modal layer, yet a search in the system layer does not find
    // it: the modal layer is searched on behalf of the window layer, not for this one.
    EXPECT_EQ(manager->getView<CityWnd>(TQViewManager::SYSINFO_LAYER), nullptr);
}

TEST_F(ViewManagerTest, WithoutADimPictureTheLayersStillStackUp) {
    testsupport::LogCapture log;
    auto otherRoot = std::make_shared<platform::Sprite>();
    // A missing picture costs a warning and nothing more. The dim layer is still created in its
    // place, index 2, so that the drawing order and the calls that switch it keep working.
    TQViewManager withoutPicture(*otherRoot, nullptr, 960);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no dim picture"));
    EXPECT_EQ(otherRoot->numChildren(), 6);
    EXPECT_EQ(otherRoot->getChildAt(2), withoutPicture.dimLayer());
}

} // namespace
} // namespace vexar
