// Mail end to end: the desktop edition logged in to the sandbox by taps and typing, the city's
// mail button opening the mail box with the sandbox's English notices and the title salary
// mail, a notice read, and the salary claimed from the game server, which takes its mail away.
#include "app/DesktopEdition.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/MailModel.h"
#include "models/vo/MailVO.h"
#include "models/vo/PlayerVO.h"
#include "models/SelfModel.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/time/Clock.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/TextInput.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxLog.h"
#include "support/ChildPath.h"
#include "support/ContentFiles.h"
#include "support/PollUntil.h"
#include "support/TempFolder.h"
#include "uis/mail/MailBoxListItemRenderer.h"
#include "uis/mail/MailBoxWnd.h"
#include "uis/mail/MailReadWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using testsupport::childAs;
using vexar::DesktopEdition;
using vexar::EnumEventType;
using vexar::MailModel;
using vexar::sandbox::Sandbox;
using vexar::sandbox::SandboxLog;

class MailEndToEndTest : public testing::Test {
protected:
    ~MailEndToEndTest() override {
        edition.reset();
        sandbox.reset();
        vexar::GlobalVar::g_Dispather.reset();
        vexar::GlobalVar::g_Views.clear();
    }

    void SetUp() override {
        auto settings = vexar::sandbox::SandboxSettings::defaults();
        settings.contentFolder = testsupport::contentPath();
        settings.generatedFolder = testsupport::generatedContentPath();
        settings.catalogue = testsupport::sourcePath("src/protocol/messages.json");
        settings.resourceVersion = "2016061302";
        sandbox = Sandbox::start(settings, sandboxLog, clock);
        ASSERT_TRUE(sandbox);

        DesktopEdition::Options options;
        options.settings.contentUrl = sandbox->contentUrl();
        options.settings.headlessSeconds = 3600;
        options.settings.screenshotFolder = folders.path() / "shots";
        options.runtime.language = "en";
        options.runtime.applicationFolder = VEXAR_TEST_APPLICATION_FOLDER;
        options.runtime.storageFolder = folders.path() / "data";
        options.runtime.cacheFolder = folders.path() / "cache";
        options.runtime.networkConnected = true;
        options.beforeStartUp = [this](platform::Container& container) {
            client = &container;
            container.dispatcher().addEventListener(EnumEventType::SHOW_CITY.name(),
                                                    [this](const platform::Event&) { inCity = true; });
            container.dispatcher().addEventListener(
                EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                    if (const auto* alert = event.dataAs<std::shared_ptr<vexar::MessageVO>>();
                        alert && *alert) {
                        alerts.push_back((*alert)->message);
                    }
                });
        };
        edition = std::make_unique<DesktopEdition>(clock, std::move(options));
    }

    bool runUntil(const std::function<bool()>& done) {
        return testsupport::pollUntil(
            done,
            [this] {
                clock.advance(16);
                edition->http().waitForActivity(2);
                edition->application().runFrame();
                sandbox->poll();
            },
            std::chrono::seconds(30));
    }
    void runFor(std::int64_t ms) {
        const std::int64_t end = clock.nowMs() + ms;
        runUntil([&] { return clock.nowMs() >= end; });
    }

    void tap(const std::shared_ptr<platform::DisplayObject>& object) {
        ASSERT_TRUE(object);
        const platform::Rect bounds = object->getBounds(nullptr);
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        platform::Stage* stage = object->stage();
        ASSERT_NE(stage, nullptr) << object->name() << " is not on the stage";
        stage->handleTouch(0, platform::TouchPhase::Began, centre);
        stage->handleTouch(0, platform::TouchPhase::Ended, centre);
        edition->application().runFrame();
    }
    void type(const std::shared_ptr<platform::DisplayObject>& object, const std::string& text) {
        tap(object);
        const auto focused = platform::TextInput::focusedInput();
        ASSERT_TRUE(focused && focused == object) << "the tap focused no input";
        focused->insertText(text);
    }
    // The named object anywhere below the view manager's layers, visible all the way down.
    std::shared_ptr<platform::DisplayObject> shown(std::string_view name) const {
        const auto views = client->find<vexar::TQViewManager>();
        for (int index = vexar::TQViewManager::MASK_LAYER; index >= vexar::TQViewManager::SCENE_LAYER;
             --index) {
            if (auto found = visibleBelow(views->layer(index), name)) {
                return found;
            }
        }
        return visibleBelow(views->modalLayer(), name);
    }
    static std::shared_ptr<platform::DisplayObject>
    visibleBelow(const std::shared_ptr<platform::DisplayObject>& object, std::string_view name) {
        const auto* container = object ? object->asContainer() : nullptr;
        if (!container || !object->visible()) {
            return nullptr;
        }
        for (const auto& child : container->children()) {
            if (child->visible() && child->name() == name) {
                return child;
            }
            if (auto found = visibleBelow(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    // The own account's login, as the login window takes it, into the game.
    void logIn() {
        ASSERT_TRUE(runUntil([this] { return client && shown("btnstart"); }));
        tap(shown("btnstart"));
        ASSERT_TRUE(runUntil([this] { return shown("btnoplogin") != nullptr; }));
        tap(shown("btnoplogin"));
        type(shown("txtname"), "pilot7");
        type(shown("txtpwd"), "Secret42");
        tap(shown("btnotherlogin"));
        ASSERT_TRUE(runUntil([this] { return shown("btnitem") && shown("btnok"); }));
        tap(shown("btnitem"));
        tap(shown("btnok"));
        ASSERT_TRUE(runUntil([this] { return inCity; }));
    }

    std::shared_ptr<MailModel> mailModel() const { return client->find<MailModel>(); }
    std::vector<std::string> rowTitles() const {
        std::vector<std::string> titles;
        const auto box = vexar::cachedWindow<vexar::MailBoxWnd>();
        for (std::int32_t i = 0; box && i < box->list().dataProvider()->length(); ++i) {
            const auto row = box->list().rendererAt(i);
            titles.push_back(row ? childAs<platform::TextField>(row, "mail.txttitle")->text() : "(out of view)");
        }
        return titles;
    }
    std::size_t requestsOf(std::string_view id) const {
        const std::string prefix = "game <- " + std::string(id) + " ";
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix) || line == prefix.substr(0, prefix.size() - 1); }));
    }

    testsupport::TempFolder folders;
    platform::ManualClock clock;
    SandboxLog sandboxLog;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<DesktopEdition> edition;
    platform::Container* client = nullptr;
    bool inCity = false;
    std::vector<std::string> alerts;
};

TEST_F(MailEndToEndTest, TheMailBoxShowsTheNoticesAndTheSalaryWhichAClaimTakesAway) {
    logIn();
    ASSERT_TRUE(runUntil([this] { return mailModel()->lstMail->length() == 3; })) << "the notices arrive";
    tap(shown("btnmail"));
    ASSERT_TRUE(runUntil([this] { return vexar::cachedWindow<vexar::MailBoxWnd>() && shown("mail"); }));
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"M. Rank Salary", "Welcome, Commander", "Maintenance notice"}));

    const auto box = vexar::cachedWindow<vexar::MailBoxWnd>();
    tap(box->list().rendererAt(1));
    const auto reading = vexar::cachedWindow<vexar::MailReadWnd>();
    ASSERT_TRUE(reading && reading->stage());
    EXPECT_TRUE(mailModel()->mailAt(1)->bRead);
    EXPECT_EQ(reading->button()->name(), "btnclose");
    tap(reading->button());
    EXPECT_FALSE(reading->visible());

    tap(box->list().rendererAt(0));
    ASSERT_EQ(reading->button()->name(), "btnaward");
    tap(reading->button());
    ASSERT_TRUE(runUntil([this] { return mailModel()->lstMail->length() == 2; })) << "the claim's answer";
    EXPECT_GE(requestsOf("4222"), 1u);
    EXPECT_TRUE(client->find<vexar::SelfModel>()->playerVO->bAwardTitle);
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"Welcome, Commander", "Maintenance notice"}));
    EXPECT_TRUE(mailModel()->mailAt(0)->bRead) << "the notice read stays read";
    EXPECT_TRUE(alerts.empty());
}

} // namespace
