// The hangar end to end: the desktop edition logged in to the sandbox by taps and typing, the
// mechs and troop the sandbox's game server pushes after the login taken into the player's state,
// the city's troop power taken from them, and the hangar opened from the city's mech button with
// the mechs in power order, paged by swiping and drawn off screen.
#include "Screenshot.h"
#include "app/DesktopEdition.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/time/Clock.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxLog.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "support/ContentFiles.h"
#include "support/PollUntil.h"
#include "support/TempFolder.h"
#include "uis/common/ViewMSParam.h"
#include "uis/hangar/HangarWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using apptest::Screenshot;
using testsupport::childAs;
using vexar::DesktopEdition;
using vexar::EnumEventType;
using vexar::sandbox::Sandbox;
using vexar::sandbox::SandboxLog;

class HangarEndToEndTest : public testing::Test {
protected:
    ~HangarEndToEndTest() override {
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
                EnumEventType::SHOW_VIEWMS.name(), [this](const platform::Event& event) {
                    if (const auto* request = event.dataAs<vexar::ViewMSParam>()) {
                        previewed.push_back(request->target);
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

    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }
    // The names on the cards of the page on show, empty places left out.
    std::vector<std::string> cardNames() const {
        std::vector<std::string> names;
        for (int k = 1; k <= 4; ++k) {
            const auto field = std::dynamic_pointer_cast<platform::TextField>(shown("txtname" + std::to_string(k)));
            if (field) {
                names.push_back(field->text());
            }
        }
        return names;
    }
    std::vector<std::string> expectedNames(std::size_t first, std::size_t count) const {
        std::vector<std::string> names;
        const auto& mechs = player()->vexarVec;
        for (std::size_t i = first; i < std::min(mechs.size(), first + count); ++i) {
            names.push_back(mechs[i]->name);
        }
        return names;
    }
    static std::shared_ptr<platform::TabBar> tabBarBelow(const std::shared_ptr<platform::DisplayObject>& object) {
        if (auto bar = std::dynamic_pointer_cast<platform::TabBar>(object)) {
            return bar;
        }
        if (const auto* container = object ? object->asContainer() : nullptr) {
            for (const auto& child : container->children()) {
                if (auto bar = tabBarBelow(child)) {
                    return bar;
                }
            }
        }
        return nullptr;
    }
    std::optional<Screenshot> screenshot(const std::string& name) {
        const auto shot = folders.path() / "shots" / name;
        if (!edition->display().saveScreenshot(shot)) {
            return std::nullopt;
        }
        if (const char* keep = std::getenv("VEXAR_KEEP_SCREENSHOTS")) {
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return Screenshot::load(shot);
    }
    void swipeLeft() {
        const auto frame = shown("spr_all_ms");
        ASSERT_TRUE(frame);
        platform::Stage* stage = frame->stage();
        ASSERT_NE(stage, nullptr);
        stage->handleTouch(0, platform::TouchPhase::Began, {700, 300});
        stage->handleTouch(0, platform::TouchPhase::Moved, {400, 300});
        stage->handleTouch(0, platform::TouchPhase::Ended, {300, 300});
        runFor(800);
    }

    testsupport::TempFolder folders;
    platform::ManualClock clock;
    SandboxLog sandboxLog;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<DesktopEdition> edition;
    platform::Container* client = nullptr;
    bool inCity = false;
    std::vector<std::shared_ptr<vexar::VexarVO>> previewed;
};

TEST_F(HangarEndToEndTest, TheHangarShowsTheListedMechsInPowerOrderAndTheCityTheTroopsPower) {
    logIn();
    ASSERT_TRUE(runUntil([this] {
        return player()->vexarWithPilotVec.size() == 6 && !client->find<vexar::SelfModel>()->arrOwnedMS.empty();
    })) << "the mechs, the troop and the book the sandbox pushes after the login";
    const auto mechs = player()->vexarVec;
    ASSERT_EQ(mechs.size(), 10u);
    for (std::size_t i = 1; i < mechs.size(); ++i) {
        const bool mainBefore = player()->checkVexarInMainTroop(mechs[i - 1]->dbID);
        const bool mainAfter = player()->checkVexarInMainTroop(mechs[i]->dbID);
        EXPECT_TRUE(mainBefore || !mainAfter) << "main-troop mechs first, at " << i;
        if (mainBefore == mainAfter) {
            EXPECT_GE(mechs[i - 1]->getZhanli(player().get()), mechs[i]->getZhanli(player().get())) << i;
        }
    }
    const std::int32_t power = player()->getTroopPower();
    EXPECT_GT(power, 0);
    const auto zhanli = std::dynamic_pointer_cast<platform::TextField>(shown("txtZhanli"));
    ASSERT_TRUE(zhanli);
    EXPECT_EQ(zhanli->text(), std::to_string(power)) << "the city shows the main troop's power";

    tap(shown("btnms"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_all_ms") != nullptr && !cardNames().empty(); }));
    EXPECT_EQ(cardNames(), expectedNames(0, 4));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(shown("txtpage"))->text(), "1/3");

    tap(shown("btnview2"));
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0], mechs[1]) << "the preview gets the card's mech itself";

    const auto shot = folders.path() / "shots" / "hangar.png";
    ASSERT_TRUE(edition->display().saveScreenshot(shot));
    if (const char* keep = std::getenv("VEXAR_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "hangar.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const auto picture = Screenshot::load(shot);
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 16u);
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(52, 300), 0x4A78A8, 40)) << "the first card's frame";
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(62, 250), 0x0A121E, 40)) << "the picture's frame";
    EXPECT_GT(testsupport::countNear(*picture, 50, 100, 880, 420, 0xFFFFFF, 30), 100) << "names and digits";

    swipeLeft();
    EXPECT_EQ(cardNames(), expectedNames(4, 4));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(shown("txtpage"))->text(), "2/3");
    swipeLeft();
    EXPECT_EQ(cardNames(), expectedNames(8, 4));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(shown("txtpage"))->text(), "3/3");
    EXPECT_TRUE(shown("spr_list_empty_en") != nullptr) << "the third page's empty places";

    const auto tabs = tabBarBelow(vexar::cachedWindow<vexar::HangarWnd>());
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->numTabs(), 3);
    tap(tabs->tabAt(2));
    ASSERT_TRUE(runUntil([this] { return shown("spr_book") != nullptr; }));
    runFor(200);
    const auto name = [this](int k) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown("txtname" + std::to_string(k)));
        return field ? field->text() : std::string("(hidden)");
    };
    EXPECT_EQ(name(1), "Sentry") << "series 1 of the sandbox's book, higher quality first";
    EXPECT_EQ(name(2), "Iron Guard");
    EXPECT_EQ(name(3), "(hidden)") << "series 1 holds two mechs";
    const auto book = screenshot("book.png");
    ASSERT_TRUE(book);
    EXPECT_TRUE(testsupport::colourNear(book->pixel(51, 200), 0x3E5C86, 40)) << "the first cell's frame";
}

} // namespace
