/*
 * Taps the buttons of a small window through the harness and checks what its clicks raise, which
 * sounds play and in what order, and what disposal releases. ButtonsWnd routes its buttons into
 * the click listener of BaseWnd and adds a click of its own; the fixture puts it on the view
 * manager. A test that calls listen() gets the fields of each ClickVO copied into `heard`, because
 * the record is cleared once the call is over. Compile-time checks cover which data a click kind
 * accepts, and the last tests cover layouts and language names.
 */
#include "uis/common/BaseWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "support/LogCapture.h"
#include "support/WindowHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MySwf.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexar {
namespace {

using testsupport::WindowHarness;

// A window with three buttons of the common layout, which raises its own click for "btnok".
class ButtonsWnd : public BaseWnd {
public:
    // The template argument fixes the data type, so dispatchClick takes this kind only together
    // with an int.
    static constexpr ClickKind<int> CLICK_OK{"CLICK_OK"};

    ButtonsWnd() {
        double x = 0;
        // The buttons land at x 0, 200, 400 and 600. They share one listener, so the name given
        // here is what tells them apart later, as targetName of the click.
        for (const char* name : {"btnclose", "btnreturn", "btnok", "btnhelp"}) {
            auto button = s_commSwf().createButton("btn_blue");
            button->setName(name);
            button->setX(x);
            button->triggered.add(clickListener());
            addQuiackChild(button);
            x += 200;
        }
    }

    // Gives null when no child has the name or when that child is not a Button; the tests
    // dereference the result directly, so they must ask for names set in the constructor.
    std::shared_ptr<platform::Button> button(const std::string& name) const {
        return std::dynamic_pointer_cast<platform::Button>(getChildByName(name));
    }

protected:
    // The base handler runs first and raises CLICK_CLOSE for "btnclose". The 7 sent with "btnok"
    // is the value that the lending test expects to hear.
    void clickHandler(const std::shared_ptr<ClickVO>& click) override {
        BaseWnd::clickHandler(click);
        if (click->targetName == "btnok") {
            dispatchClick(click, CLICK_OK, 7);
        }
    }
};

// A window raises a click only through one of its kinds and only with the kind's data.
struct RaisingWnd : BaseWnd {
    using BaseWnd::dispatchClick;
};
// The check sits in a template so that a call that does not compile makes `raises` false and is no
// error. RaisingWnd makes dispatchClick public by its using-declaration, so the result depends on
// the arguments and not on access.
struct RaisingProbe {
    template <typename Kind, typename... Data>
    static constexpr bool raises = requires(RaisingWnd& window, std::shared_ptr<ClickVO> click, Kind kind,
                                            Data... data) { window.dispatchClick(click, kind, data...); };
};
static_assert(RaisingProbe::raises<ClickKind<int>, int>);
static_assert(!RaisingProbe::raises<ClickKind<int>, std::string>, "data of another type");
static_assert(!RaisingProbe::raises<ClickKind<int>>, "a kind with data raised without");
static_assert(RaisingProbe::raises<ClickKind<>>);
static_assert(!RaisingProbe::raises<ClickKind<>, int>, "a kind without data raised with some");
static_assert(!RaisingProbe::raises<std::string, int>, "a bare click type");

// What a listener of CLICK saw during the call.
struct HeardClick {
    // Copies of the record's fields, since the ClickVO itself is empty by the time a test looks.
    // `data` is nullopt when the click carries nothing or something other than an int.
    // `soundsBefore` counts the sounds played before the listener ran, so 0 means that the click
    // came first.
    std::string type;
    std::string targetName;
    std::shared_ptr<platform::DisplayObject> target;
    std::optional<int> data;
    std::size_t soundsBefore = 0;
};

class BaseWndTest : public testing::Test {
protected:
    BaseWndTest() { harness.viewManager->addView(window); }

    // Separate from the constructor because some tests need a window without a listener, or with
    // one of their own.
    void listen() {
        listening = window->addSignalListener(BaseWnd::CLICK, [this](const std::any& value) {
            const auto click = ClickVO::of(value);
            ASSERT_TRUE(click) << "a window's click carries a ClickVO";
            // The pointer form of any_cast yields null for an empty or differently typed value,
            // where the reference form would throw.
            const int* data = std::any_cast<int>(&click->data);
            heard.push_back({click->type, click->targetName, click->target(),
                             data ? std::optional<int>(*data) : std::nullopt, harness.sounds.size()});
            // Holds the record beyond the call on purpose, so that a test can see it being
            // cleared.
            kept = click;
        });
    }

    // Members are built in this order: the harness has to exist before ButtonsWnd, whose
    // constructor already takes its buttons from the common layout.
    WindowHarness harness;
    std::shared_ptr<ButtonsWnd> window = std::make_shared<ButtonsWnd>();
    platform::Connection listening;
    std::vector<HeardClick> heard;
    std::shared_ptr<ClickVO> kept;
};

// Sound and click are independent: "btnreturn" plays the same sound as "btnclose" yet raises
// nothing, and "btnhelp" sounds like "btnok" without a click. A nullopt in the table stands for no
// click at all.
TEST_F(BaseWndTest, EachTapPlaysItsSoundAndTheCloseAndOwnButtonsRaiseClick) {
    listen();
    const struct {
        const char* button;
        const char* sound;
        std::optional<std::string> click;
    } cases[] = {
        {"btnclose", "select", BaseWnd::CLICK_CLOSE.name()},
        {"btnreturn", "select", std::nullopt},
        {"btnok", "button", ButtonsWnd::CLICK_OK.name()},
        {"btnhelp", "button", std::nullopt},
    };
    // Both lists are emptied for each case, so comparing the whole sound list proves exactly one
    // sound per tap, and the size of `heard` proves one click or none.
    for (const auto& c : cases) {
        heard.clear();
        harness.sounds.clear();
        harness.tap(*window->button(c.button));

        EXPECT_EQ(harness.sounds, std::vector<std::string>{c.sound}) << c.button;
        ASSERT_EQ(heard.size(), c.click ? 1u : 0u) << c.button;
        if (c.click) {
            EXPECT_EQ(heard[0].type, *c.click);
            EXPECT_EQ(heard[0].targetName, c.button);
            EXPECT_EQ(heard[0].target, window->button(c.button));
        }
    }
}

TEST_F(BaseWndTest, TheCloseClickComesBeforeItsSoundAndCarriesNoData) {
    listen();
    harness.tap(*window->button("btnclose"));

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].soundsBefore, 0u) << "the mediator hears the click before the sound plays";
    EXPECT_FALSE(heard[0].data);
}

TEST_F(BaseWndTest, ATapWithoutAListenerOnlyPlaysItsSound) {
    EXPECT_FALSE(window->hasSignalListener(BaseWnd::CLICK));
    harness.tap(*window->button("btnclose"));

    EXPECT_EQ(harness.sounds, std::vector<std::string>{"select"});
    EXPECT_TRUE(window->parent()) << "nothing else happens to the window";
}

// The listener may use the ClickVO only while it is being called; whatever it needs later it has
// to copy, as listen() does.
TEST_F(BaseWndTest, TheClickRecordIsLentForTheCallOnlyAndReusedByTheNextTap) {
    listen();
    harness.tap(*window->button("btnok"));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].data, 7);

    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->type, "") << "given back to the pool, which cleared it";
    EXPECT_FALSE(kept->data.has_value());
    EXPECT_EQ(kept->targetName, "");
    EXPECT_EQ(kept->target(), nullptr);

    // Only the address is remembered, and `kept` is let go before the second tap. The same address
    // and a pool of one show that the second tap made no new record.
    const ClickVO* first = kept.get();
    kept.reset();
    harness.tap(*window->button("btnclose"));
    EXPECT_EQ(kept.get(), first) << "the next tap borrows the same record";
    EXPECT_EQ(ObjectPool::getPool<ClickVO>().size(), 1u);
}

// Creating a signal that already exists must not replace it: a single click heard means the
// earlier listener is still connected, and connected once.
TEST_F(BaseWndTest, RecreatingTheClickSignalKeepsItsListeners) {
    listen();
    window->initSignal(BaseWnd::CLICK);
    harness.tap(*window->button("btnclose"));

    EXPECT_EQ(heard.size(), 1u);
}

// The listener removes the view and drops the fixture's pointer in the middle of the tap. The
// sound follows the click, so hearing "select" shows that the handling ran on to its end after the
// window was let go.
TEST_F(BaseWndTest, AWindowMayLetItselfGoInsideItsClickListener) {
    std::weak_ptr<ButtonsWnd> watched = window;
    window->addSignalListener(BaseWnd::CLICK, [this](const std::any&) {
        harness.viewManager->removeView(window, TQViewManager::UI_LAYER, {.release = true});
        window.reset();
    });
    // The pointers returned by lock() and button() live until the end of this statement, so the
    // window can be gone only after it.
    harness.tap(*watched.lock()->button("btnclose"));

    EXPECT_TRUE(watched.expired()) << "released once the tap has been handled";
    EXPECT_EQ(harness.sounds, std::vector<std::string>{"select"});
}

// The window opens a second MySwf on the same layout name as the shared one, which shows that
// release goes by the object and not by the name.
TEST_F(BaseWndTest, DisposingCutsTheListenersAndReleasesOnlyTheWindowsOwnLayout) {
    struct LayoutWnd : BaseWnd {
        LayoutWnd() { _swf = createSwf(COMMON_LAYOUT); }
        const std::shared_ptr<MySwf>& swf() const { return _swf; }
    };
    const auto owner = std::make_shared<LayoutWnd>();
    // A second owner keeps the layout object alive after the window has dropped its pointer, so
    // isLoaded() can still be asked.
    const std::shared_ptr<MySwf> own = owner->swf();
    ASSERT_TRUE(own->isLoaded());
    int calls = 0;
    owner->addSignalListener(BaseWnd::CLICK, [&](const std::any&) { ++calls; });
    owner->addQuiackChild(BaseWnd::s_commSwf().createSprite("spr_wait"));

    owner->dispose();

    // With the listeners cut, dispatching reports false and the counter stays at 0.
    EXPECT_FALSE(owner->dispatchSignals(BaseWnd::CLICK));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(own->isLoaded()) << "the window's own layout is released";
    EXPECT_EQ(owner->swf(), nullptr);
    EXPECT_TRUE(BaseWnd::s_commSwf().isLoaded()) << "the common layout stays";
    EXPECT_TRUE(harness.assets->hasTextureAtlas("commonui")) << "and so do the textures";

    window->dispose();
    EXPECT_FALSE(window->hasSignalListener(BaseWnd::CLICK)) << "a window without its own layout";
}

TEST_F(BaseWndTest, EveryWindowSharesTheOneCommonLayout) {
    MySwf* common = &BaseWnd::s_commSwf();
    const auto other = std::make_shared<ButtonsWnd>();

    EXPECT_EQ(&BaseWnd::s_commSwf(), common);
    EXPECT_TRUE(common->isLoaded());
    EXPECT_DOUBLE_EQ(common->framesPerSecond(), 30);
}

TEST_F(BaseWndTest, ALayoutThatWasNeverLoadedIsReportedAndBuildsPlaceholders) {
    testsupport::LogCapture log;
    const auto missing = BaseWnd::createSwf("viplayout");

    EXPECT_FALSE(missing->isLoaded());
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "viplayout"));
    EXPECT_TRUE(missing->createSprite("spr_vip")) << "a placeholder, never a crash";
}

// "en", "de" and "es" append their code, so "spr_vip" becomes "spr_vip_de", while "cn_s" and
// "cn_t" use the bare name.
TEST(BaseWndResName, TheLanguageVariantFollowsTheLanguageOfTheRun) {
    const struct {
        const char* language;
        const char* expected;
    } cases[] = {{"en", "spr_vip_en"},
                 {"de", "spr_vip_de"},
                 {"es", "spr_vip_es"},
                 {"cn_s", "spr_vip"},
                 {"cn_t", "spr_vip"}};
    for (const auto& c : cases) {
        GlobalConfig::g_language = c.language;
        EXPECT_EQ(BaseWnd::getResName("spr_vip"), c.expected) << c.language;
    }
    // The language is global and outlives the test, so it is set back for those that follow.
    // EXPECT_EQ does not leave the loop on a mismatch, so this line is still reached.
    GlobalConfig::g_language = "en";
}

} // namespace
} // namespace vexar
