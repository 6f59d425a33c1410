#include "ContainerFixture.h"

#include "platform/container/Command.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::Bean;
using platform::BeanAddition;
using platform::Container;
using platform::Event;
using platform::Injector;
using platform::ViewGroups;
using platform::Wiring;

namespace containertest::views {

// The virtual destructor makes the type polymorphic, which is what lets the real class of a view
// be recovered from a pointer to this base.
struct DisplayObject {
    virtual ~DisplayObject() = default;
    std::string name;
};

// A second base unrelated to DisplayObject. The click count gives a test a value to read back
// through the recovered window pointer.
struct SignalSource {
    virtual ~SignalSource() = default;
    int clicks = 0;
};

// DisplayObject is not its first base, so a pointer to it is not a pointer to the window.
class GuildWnd : public SignalSource, public DisplayObject {};
// Left unregistered in the groups on purpose of the check: registering GuildWnd must not cover a
// class derived from it.
class SpecialGuildWnd : public GuildWnd {};
class MessageBox : public DisplayObject {};
class TabMarket : public DisplayObject {};

class GuildModel : public Bean {};

// A view that is also a bean: injected and wired while it is attached.
class TabGuildEvent : public DisplayObject, public Bean {
public:
    void inject(Injector& injector) override { injector.inject(m_model); }
    void wire(Wiring& wiring) override {
        // Reached from the container's dispatcher and from the root alike; the test dispatches on
        // both and expects an entry for each.
        wiring.on("UPDATE_GUILD", [](const Event&) { note("TabGuildEvent UPDATE_GUILD"); });
    }
    void postConstruct() override { note("TabGuildEvent ready"); }
    std::shared_ptr<GuildModel> m_model;
};

class GuildWndMediator : public Bean {
public:
    void wire(Wiring& wiring) override {
        wiring.onViewAdded<GuildWnd>([this](const std::shared_ptr<GuildWnd>& wnd) {
            // Storing the shared pointer makes the mediator a co-owner of the window until the
            // removal handler resets it.
            m_view = wnd;
            note("GuildWndMediator added " + wnd->name);
        });
        wiring.onViewRemoved<GuildWnd>([this](const std::shared_ptr<GuildWnd>& wnd) {
            note("GuildWndMediator removed " + wnd->name);
            m_view.reset();
        });
    }
    std::shared_ptr<GuildWnd> m_view;
};

// Stands in front of a working mediator to show that an exception in one view handler does not
// stop the next bean from being called.
class ThrowingMediator : public Bean {
public:
    void wire(Wiring& wiring) override {
        wiring.onViewAdded<GuildWnd>([](const std::shared_ptr<GuildWnd>&) { throw std::runtime_error("no tab"); });
    }
};

// Hears every view class of these tests, by exact class.
class ListeningToAll : public Bean {
public:
    void wire(Wiring& wiring) override {
        hear<GuildWnd>(wiring, "GuildWnd");
        hear<SpecialGuildWnd>(wiring, "SpecialGuildWnd");
        hear<MessageBox>(wiring, "MessageBox");
        hear<TabMarket>(wiring, "TabMarket");
    }

private:
    template <typename View>
    static void hear(Wiring& wiring, std::string label) {
        // The label is captured by value because the handlers run long after hear has returned and
        // its parameter is gone.
        wiring.onViewAdded<View>([label](const std::shared_ptr<View>&) { note("added " + label); });
        wiring.onViewRemoved<View>([label](const std::shared_ptr<View>&) { note("removed " + label); });
    }
};

class TabGuildEventMediator : public Bean {
public:
    // Kept as a pointer since the bean is built without a dispatcher. The removal handler
    // dereferences it unchecked, so injection has to come before the first removal.
    void inject(Injector& injector) override { m_dispatcher = &injector.dispatcher(); }
    void wire(Wiring& wiring) override {
        wiring.onViewRemoved<TabGuildEvent>([this](const std::shared_ptr<TabGuildEvent>&) {
            note("TabGuildEventMediator removed");
            // Dispatching from inside the removal notification probes whether the leaving view is
            // still connected at that moment.
            m_dispatcher->dispatch("UPDATE_GUILD");
        });
    }
    platform::EventDispatcher* m_dispatcher = nullptr;
};

// Stands for a display tree: what the start-up chain attaches, glue code hears here.
platform::EventDispatcher* g_displayTree = nullptr;

class ShowGuildCMD : public platform::Command {
public:
    // The global is dereferenced unchecked, so a test has to point it at a live dispatcher before
    // the chain runs this command.
    void execute(const Event&) override { g_displayTree->dispatch("attached", makeGuild()); }

private:
    // The return type matters: the listener reads the event data as
    // std::shared_ptr<DisplayObject>, so the window must be sent as that pointer and not as
    // std::shared_ptr<GuildWnd>.
    static std::shared_ptr<DisplayObject> makeGuild() {
        auto wnd = std::make_shared<GuildWnd>();
        wnd->name = "opened in the chain";
        return wnd;
    }
};

class ViewsTest : public ContainerTest {
protected:
    Container& createWith(const std::vector<BeanAddition>& beans) {
        // Three names are configured, yet MessageBox and TabMarket are registered under uis.common
        // and uis.market. Having "uis" in the list does not admit them, so a group has to be
        // configured by its full name.
        ViewGroups groups({"views", "uis", "uis.guild"});
        groups.registerView<GuildWnd>("uis.guild")
            .registerView<TabGuildEvent>("uis.guild")
            .registerView<MessageBox>("uis.common")
            .registerView<TabMarket>("uis.market");
        return create(beans, std::move(groups));
    }

    template <typename View>
    static std::shared_ptr<DisplayObject> make(std::string name) {
        auto view = std::make_shared<View>();
        view->name = std::move(name);
        return view;
    }
};

// Four views are each added and removed, which makes eight announcements, but two entries are
// expected: only GuildWnd is both registered by its exact class and in a configured group.
TEST_F(ViewsTest, OnlyRegisteredClassesOfConfiguredGroupsAreAnnounced) {
    auto& c = createWith({BeanAddition::of(std::make_shared<ListeningToAll>())});
    // A class derived from a registered one, and classes of groups that are not configured.
    for (const auto& view : {make<GuildWnd>("w"), make<SpecialGuildWnd>("s"), make<MessageBox>("m"),
                             make<TabMarket>("t")}) {
        c.announceViewAdded(view);
        c.announceViewRemoved(view);
    }
    EXPECT_EQ(journal(), (std::vector<std::string>{"added GuildWnd", "removed GuildWnd"}));
}

TEST_F(ViewsTest, MediatorReceivesTheViewObjectItselfThroughAnyBase) {
    auto mediator = std::make_shared<GuildWndMediator>();
    auto& c = createWith({BeanAddition::of(mediator)});
    auto wnd = std::make_shared<GuildWnd>();
    wnd->name = "guild";
    wnd->clicks = 5;
    // Announced through one base here and withdrawn through the other below. Both must lead to the
    // same GuildWnd, although the two base pointers hold different addresses.
    c.announceViewAdded(std::shared_ptr<DisplayObject>(wnd));

    ASSERT_EQ(mediator->m_view, wnd);
    EXPECT_EQ(mediator->m_view->clicks, 5);

    c.announceViewRemoved(std::shared_ptr<SignalSource>(wnd));
    EXPECT_EQ(mediator->m_view, nullptr);
    EXPECT_EQ(journal(), (std::vector<std::string>{"GuildWndMediator added guild", "GuildWndMediator removed guild"}));
}

TEST_F(ViewsTest, MediatorsAreCalledInTheirOrderAndAThrowingOneIsLogged) {
    testsupport::LogCapture log;
    auto last = std::make_shared<GuildWndMediator>();
    auto& c = createWith({BeanAddition::of(std::make_shared<ThrowingMediator>()), BeanAddition::of(last)});
    c.announceViewAdded(make<GuildWnd>("guild"));

    EXPECT_NE(last->m_view, nullptr);
    // The logged text holds the class name with its namespaces, so renaming either one means
    // changing this string too.
    EXPECT_TRUE(log.contains(platform::LogLevel::Error,
                             "\"ViewAdded containertest::views::GuildWnd\" threw: no tab"));
}

TEST_F(ViewsTest, ViewThatIsABeanIsInjectedAndWiredWhileAttached) {
    auto model = std::make_shared<GuildModel>();
    auto& c = createWith({BeanAddition::of(model), BeanAddition::of(std::make_shared<TabGuildEventMediator>())});
    auto tab = std::make_shared<TabGuildEvent>();
    c.announceViewAdded(tab);
    EXPECT_EQ(tab->m_model, model);
    // One dispatch on the container and one on the root give the two UPDATE_GUILD entries that
    // stand before the removal.
    c.dispatcher().dispatch("UPDATE_GUILD");
    root.dispatch("UPDATE_GUILD");

    // The mediator hears the removal while the view still listens; then its handlers are dropped.
    c.announceViewRemoved(tab);
    c.dispatcher().dispatch("UPDATE_GUILD");
    root.dispatch("UPDATE_GUILD");

    // Five entries: ready, two updates, the mediator's removal note and the update it dispatches
    // meanwhile. The two dispatches after the removal add nothing.
    EXPECT_EQ(journal(), (std::vector<std::string>{"TabGuildEvent ready", "TabGuildEvent UPDATE_GUILD",
                                                   "TabGuildEvent UPDATE_GUILD", "TabGuildEventMediator removed",
                                                   "TabGuildEvent UPDATE_GUILD"}));
    EXPECT_FALSE(root.hasEventListener("UPDATE_GUILD"));
}

TEST_F(ViewsTest, ViewAttachedTwiceWithoutRemovalIsWiredOnce) {
    auto& c = createWith({BeanAddition::of(std::make_shared<GuildModel>())});
    auto tab = std::make_shared<TabGuildEvent>();
    c.announceViewAdded(tab);
    c.announceViewAdded(tab);
    // Clearing drops the entry from postConstruct, so the single dispatch must leave exactly one
    // line; a view wired twice would leave two.
    journal().clear();
    c.dispatcher().dispatch("UPDATE_GUILD");
    EXPECT_EQ(journal(), (std::vector<std::string>{"TabGuildEvent UPDATE_GUILD"}));
}

TEST_F(ViewsTest, TwoPhaseStartLetsGlueConnectBeforeTheChainAttachesViews) {
    // Built without beans instead of through create, so the container exists but has not started,
    // and there is time to register views and connect the glue.
    container = std::make_unique<Container>(root, ViewGroups({"uis.guild"}));
    auto& c = *container;
    c.viewGroups().registerView<GuildWnd>("uis.guild");
    platform::EventDispatcher displayTree;
    g_displayTree = &displayTree;
    const auto glue = displayTree.addEventListener("attached", [&c](const Event& event) {
        c.announceViewAdded(*event.dataAs<std::shared_ptr<DisplayObject>>());
    });
    EXPECT_FALSE(c.started());

    auto mediator = std::make_shared<GuildWndMediator>();
    // Start runs the chain before it returns: the command dispatches "attached", the glue
    // announces the window, and the mediator has already heard it when the journal is read.
    c.start({BeanAddition::of(mediator), BeanAddition::command<ShowGuildCMD>(Container::INITIALISED, true)});
    EXPECT_TRUE(c.started());
    EXPECT_TRUE(c.contains(typeid(GuildWndMediator)));
    // Being attached does not turn a view into a bean; GuildWnd stays unknown to the container
    // even though it was announced.
    EXPECT_FALSE(c.contains(typeid(GuildWnd)));
    EXPECT_EQ(journal(), (std::vector<std::string>{"GuildWndMediator added opened in the chain"}));

    testsupport::LogCapture log;
    c.start({BeanAddition::command<ShowGuildCMD>(Container::INITIALISED, true)});
    EXPECT_EQ(journal().size(), 1u);
    // No INITIALISED binding remains, neither from the first start nor from the ignored second
    // one. The journal also keeps its single entry, so the command did not run again.
    EXPECT_FALSE(c.hasBinding(Container::INITIALISED));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "second start is ignored"));
    g_displayTree = nullptr;
}

} // namespace containertest::views
