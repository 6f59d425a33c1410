/*
 * Puts a window with four buttons under a mediator and follows clicks, failed checks and closings
 * between the two. A press runs through the window's clickHandler, which sends a typed click on;
 * the mediator picks its handler by the click's kind, and the handler notes itself in a journal
 * with the window bound at that moment. The journal thus proves order and binding together.
 * Showing a window binds the mediator and removing it for good lets go, so the tests register the
 * window class and add the mediator before they show anything. Which handlers a route accepts is
 * checked at compile time.
 */
#include "mediators/WndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "support/EventLog.h"
#include "support/LogCapture.h"
#include "support/WindowHarness.h"
#include "uis/common/MySwf.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

using platform::BeanAddition;
using testsupport::WindowHarness;

// A window with a close button and three of its own: "btnbuy" raises CLICK_BUY with its count,
// "btnask" CLICK_ASK, "btnsell" CLICK_SELL, which no mediator routes.
class ShopWnd : public BaseWnd {
public:
    // The template argument is the type of the data a click carries; an empty list means none. The
    // mediator's handlers must match it, as the static_asserts below show.
    static constexpr ClickKind<int> CLICK_BUY{"CLICK_BUY"};
    static constexpr ClickKind<> CLICK_ASK{"CLICK_ASK"};
    static constexpr ClickKind<> CLICK_SELL{"CLICK_SELL"};

    explicit ShopWnd(std::string windowName) {
        setName(std::move(windowName));
        double x = 0;
        for (const char* name : {"btnclose", "btnbuy", "btnask", "btnsell"}) {
            auto button = s_commSwf().createButton("btn_blue");
            button->setName(name);
            // The positions run 0, 200, 400, 600, so no two buttons share a place.
            button->setX(x);
            button->triggered.add(clickListener());
            addQuiackChild(button);
            x += 200;
        }
    }

    // A tap on the button, wherever the window is.
    void press(const std::string& name) {
        // Skips touch handling and calls the window's click entry directly. The cast is
        // dereferenced unchecked, so the name must be one of the four given in the constructor.
        onClick(*std::dynamic_pointer_cast<platform::Button>(getChildByName(name)));
    }

    void dispose() override {
        // Counted before the base disposes, so a test can tell a released window from one merely
        // taken off the stage.
        ++disposals;
        BaseWnd::dispose();
    }

    int count = 7;
    int disposals = 0;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override {
        // The base must run first and for every click: no branch below names "btnclose", so
        // CLICK_CLOSE comes from there.
        BaseWnd::clickHandler(click);
        if (click->targetName == "btnbuy") {
            // The count is read at the press, so a test can change it between two clicks and see
            // the new value arrive.
            dispatchClick(click, CLICK_BUY, count);
        } else if (click->targetName == "btnask") {
            dispatchClick(click, CLICK_ASK);
        } else if (click->targetName == "btnsell") {
            dispatchClick(click, CLICK_SELL);
        }
    }
};

// Notes what reaches it, naming the window it is bound to at that moment.
class ShopWndMediator : public WndMediator<ShopWnd> {
public:
    // The routes are set once, before any window exists, and serve whichever window is bound when
    // a click comes. The handlers therefore ask for view() when they run and never keep a window.
    ShopWndMediator() {
        onClick(ShopWnd::CLICK_BUY, [this](const int& count) { note("buy " + std::to_string(count)); });
        // The count must be above 10: the initial 7 raises the alert, 11 passes silently.
        onClick(ShopWnd::CLICK_ASK, [this] { check(view()->count > 10, "Too few to ask for"); });
        // Reads closeOptions at the click, not here, so a test may set them after the mediator is
        // built.
        onClick(ShopWnd::CLICK_CLOSE, [this] { closeView(closeOptions); });
    }

    static constexpr platform::EventKey<platform::NoData> CLOSE_SHOP{"CLOSE_SHOP"};

    const std::shared_ptr<ShopWnd>& bound() const { return view(); }

    RemoveViewOptions closeOptions;
    bool injectedAfterTheBase = false;
    std::vector<std::string> journal;

protected:
    // True only if the base had its dispatcher and view manager before this hook ran, which a
    // derived mediator may then rely on.
    void onInject(platform::Injector&) override { injectedAfterTheBase = m_dispatcher && m_viewManager; }
    void onWire(platform::Wiring& wiring) override {
        wiring.on(CLOSE_SHOP, [this] { closeView(closeOptions); });
    }
    void onRegister() override { note("register"); }
    void onRemove() override { note("remove"); }

private:
    // Adds the window's name only while one is bound. A "remove shop" in the journal thus proves
    // that the window was still known during onRemove.
    void note(const std::string& what) { journal.push_back(what + (view() ? " " + view()->name() : "")); }
};

// A mediator routes only what the kind's data can be handed to.
struct RoutingMediator : WndMediator<ShopWnd> {
    using WndMediator<ShopWnd>::onClick;
};
// The requires expression sits in a template, so a call that does not fit makes routes false
// instead of stopping the build. RoutingMediator lifts onClick to public, or the probe would fail
// on access alone.
struct RoutingProbe {
    template <typename Kind, typename Handler>
    static constexpr bool routes = requires(RoutingMediator& mediator, Kind kind, Handler handler) {
        mediator.onClick(kind, handler);
    };
};
static_assert(RoutingProbe::routes<ClickKind<int>, void (*)(const int&)>);
static_assert(!RoutingProbe::routes<ClickKind<int>, void (*)(const std::string&)>, "data of another type");
static_assert(!RoutingProbe::routes<ClickKind<int>, void (*)()>, "a handler that drops the data");
static_assert(RoutingProbe::routes<ClickKind<>, void (*)()>);
static_assert(!RoutingProbe::routes<ClickKind<>, void (*)(const int&)>, "data where the kind has none");

class WndMediatorTest : public testing::Test {
protected:
    // The mediator member is already built when this body runs, because its initialiser comes
    // before it. The window class is registered first, then the mediator is added.
    WndMediatorTest() {
        harness.container->viewGroups().registerView<ShopWnd>("uis");
        harness.add(BeanAddition::of(mediator));
    }

    void show(const std::shared_ptr<ShopWnd>& window) {
        harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});
    }

    WindowHarness harness;
    std::shared_ptr<ShopWndMediator> mediator = std::make_shared<ShopWndMediator>();
    std::shared_ptr<ShopWnd> shop = std::make_shared<ShopWnd>("shop");
};

TEST_F(WndMediatorTest, TheShownWindowsClicksReachTheirHandlersByKindWithTheirData) {
    EXPECT_TRUE(mediator->injectedAfterTheBase);
    EXPECT_EQ(mediator->bound(), nullptr);
    show(shop);
    EXPECT_EQ(mediator->bound(), shop);

    shop->press("btnbuy");
    shop->count = 12;
    // Goes through the harness's tap rather than press(), so the button's own triggered signal is
    // covered too.
    harness.tap(*shop->getChildByName("btnbuy"));
    shop->press("btnsell");
    // A bare int on the click signal must not pass for CLICK_BUY, although that kind's data is an
    // int as well.
    shop->dispatchSignals(BaseWnd::CLICK, 5);

    EXPECT_EQ(mediator->journal, (std::vector<std::string>{"register shop", "buy 7 shop", "buy 12 shop"}))
        << "a kind without a route and a plain value on the click signal reach nothing";
}

TEST_F(WndMediatorTest, AFailedCheckShowsItsTextAsAPlainAlert) {
    testsupport::EventLog alerts(harness.dispatcher(), {EnumEventType::SHOW_ALERT.name()});
    show(shop);
    // Two presses, one alert: 7 fails the check, and 11 passes it without a word.
    shop->press("btnask");
    shop->count = 11;
    shop->press("btnask");

    ASSERT_EQ(alerts.entries().size(), 1u);
    const auto* message = std::any_cast<std::shared_ptr<MessageVO>>(&alerts.entries()[0].data);
    ASSERT_TRUE(message && *message);
    EXPECT_EQ((*message)->message, "Too few to ask for");
    EXPECT_FALSE((*message)->bConfirm);
}

TEST_F(WndMediatorTest, AWindowClosedForReuseStaysBoundAndOneClosedForGoodIsLet) {
    const struct {
        RemoveViewOptions close;
        bool staysBound;
    } cases[] = {
        {{.keepHidden = true}, true},
        {{}, false},
    };
    for (const auto& c : cases) {
        // Takes out what the previous round left before the journal is cleared, so that nothing
        // noted on the way counts towards this round.
        harness.viewManager->removeAll(TQViewManager::UI_LAYER);
        const auto window = std::make_shared<ShopWnd>("shop");
        mediator->journal.clear();
        mediator->closeOptions = c.close;
        show(window);
        window->press("btnclose");

        EXPECT_EQ(mediator->bound() == window, c.staysBound);
        EXPECT_EQ(window->hasSignalListener(BaseWnd::CLICK), c.staysBound) << "its click route is cut";
        // Shows the same window again. One kept hidden is not registered a second time, while one
        // closed for good is. Either way "buy 7" appears once, so showing again does not double
        // the click route.
        show(window);
        window->press("btnbuy");
        const std::vector<std::string> expected =
            c.staysBound
                ? std::vector<std::string>{"register shop", "buy 7 shop"}
                : std::vector<std::string>{"register shop", "remove shop", "register shop", "buy 7 shop"};
        EXPECT_EQ(mediator->journal, expected) << "the window is still known while its removal is heard";
    }
}

// One mediator serves one window at a time. Once "later" is shown, a press in "shop" goes unheard,
// and removing "shop" must neither unbind the mediator nor note a "remove".
TEST_F(WndMediatorTest, TheWindowShownLastIsServedAndAnEarlierOneLeavingKeepsIt) {
    const auto later = std::make_shared<ShopWnd>("later");
    show(shop);
    show(later);
    shop->press("btnbuy");
    harness.viewManager->removeView(shop, TQViewManager::UI_LAYER);
    later->press("btnbuy");

    EXPECT_EQ(mediator->bound(), later);
    EXPECT_EQ(mediator->journal,
              (std::vector<std::string>{"register shop", "register later", "buy 7 later"}));
}

TEST_F(WndMediatorTest, ClosingDisposesOnlyWithReleaseAndDoesNothingWithoutAWindow) {
    mediator->closeOptions = {.release = true};
    // No window is bound yet, so closing must pass without a call to onRemove.
    harness.dispatcher().dispatch(ShopWndMediator::CLOSE_SHOP);
    EXPECT_TRUE(mediator->journal.empty());

    show(shop);
    harness.dispatcher().dispatch(ShopWndMediator::CLOSE_SHOP);
    EXPECT_EQ(mediator->bound(), nullptr);
    EXPECT_EQ(shop->parent(), nullptr);
    EXPECT_EQ(shop->disposals, 1) << "released";
    EXPECT_TRUE(harness.viewManager->stackView().empty());
}

// A second route for a kind is a mistake of the mediator's own code.
class TwiceRoutedMediator : public WndMediator<ShopWnd> {
public:
    TwiceRoutedMediator() {
        // This first route stays in force; the one after it is refused and its handler never runs.
        onClick(ShopWnd::CLICK_BUY, [this](const int&) { journal.push_back("first"); });
        onClick(ShopWnd::CLICK_BUY, [this](const int&) { journal.push_back("second"); });
    }
    std::vector<std::string> journal;
};

TEST(WndMediatorRoutes, ASecondRouteForAKindIsRefusedWithAnError) {
    // Must be capturing before the mediator is made, since the second route is set in that
    // constructor.
    testsupport::LogCapture log;
    WindowHarness harness;
    harness.container->viewGroups().registerView<ShopWnd>("uis");
    const auto mediator = std::make_shared<TwiceRoutedMediator>();
    harness.add(BeanAddition::of(mediator));
    const auto shop = std::make_shared<ShopWnd>("shop");
    harness.viewManager->addView(shop);
    shop->press("btnbuy");

    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "a second route for the click CLICK_BUY"));
    EXPECT_EQ(mediator->journal, std::vector<std::string>{"first"});
}

} // namespace
} // namespace vexar
