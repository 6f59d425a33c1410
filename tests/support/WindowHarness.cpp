/*
 * Builds a window's surroundings in a fixed order: texts and language, the common layout and
 * atlas, the window environment, then the view manager, the container and the announcer. After
 * that a test moves time with advance(), which steps the manual clock and runs a frame, and
 * touches the stage with tap(). Cached windows and pooled toasts live in process-wide storage, so
 * the destructor empties both by hand.
 */
#include "support/WindowHarness.h"

#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/loader/AtlasLoader.h"
#include "platform/loader/LocalFiles.h"
#include "support/ContentFiles.h"
#include "support/EnglishTexts.h"
#include "support/Unowned.h"
#include "support/ZlibXmlBuilder.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/DesignSize.h"
#include "uis/common/LoadingWnd.h"
#include "uis/common/MessageBox.h"
#include "uis/common/MySwf.h"
#include "uis/common/SysInfoText.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/common/WaitWnd.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

// The generated:/ prefix names the root that contentFiles() adds under that name.
constexpr const char* COMMON_GROUP = R"(<loaders>
  <group name="commongroup">
    <binary name="commonlayout" url="layouts/commonlayout.json"/>
    <atlas name="commonui" url="generated:/layouts/commonui.xatf"/>
  </group>
</loaders>)";

platform::LocalFiles contentFiles(const TempFolder& temp) {
    platform::LocalFiles files(contentPath());
    files.addRoot("generated", generatedContentPath());
    files.addRoot("temp", temp.path());
    return files;
}

platform::ViewGroups commonViewGroups() {
    // The toolkit's own windows, as the client files them.
    platform::ViewGroups groups({"uis"});
    groups.registerView<vexar::MessageBox>("uis").registerView<vexar::WaitWnd>("uis");
    groups.registerView<vexar::LoadingWnd>("uis").registerView<vexar::ViewGiftWnd>("uis");
    return groups;
}

void dropCachedWindows() {
    for (auto& [name, window] : vexar::GlobalVar::g_Views) {
        if (window) {
            window->removeFromParent(true);
        }
    }
    vexar::GlobalVar::g_Views.clear();
}

// Toasts wait in their pool across tests; they were built over this harness's frame clock.
void dropPooledToasts() {
    auto& pool = vexar::ObjectPool::getPool<vexar::SysInfoText>();
    // Each toast taken out is disposed of and not given back, so the pool shrinks until it is
    // empty.
    while (pool.size() > 0) {
        pool.borrowObject()->dispose();
    }
}

} // namespace

// Members are built in the order the header declares them: application and juggler exist before
// frameClock connects them, and files before loaders, which takes its path as the temp root.
WindowHarness::WindowHarness(const std::string& language, std::shared_ptr<platform::TextureFactory> pictures,
                             double stageWidth)
    : frameClock(application.enterFrame().add([this](double seconds) { juggler.advanceTime(seconds); })),
      loaders(nullptr, contentFiles(files)), loaderPolls(application.addPoll([this] { loaders.poll(); })),
      assets(std::make_shared<platform::TQAssetManager>(
          pictures ? std::move(pictures) : std::make_shared<platform::SizeOnlyTextureFactory>())),
      stage(std::make_shared<platform::Stage>(stageWidth, vexar::DesignSize::kDesignHeight)) {
    loadEnglishTextsOnce();
    vexar::GlobalConfig::g_language = language;
    timers.setTimerUnit(500);
    loadCommonGroup();
    // The environment points at the harness's own loaders and juggler, and its sound callback
    // appends to sounds, so it is usable only while the harness lives.
    windows = std::make_shared<vexar::WindowEnvironment>(
        vexar::WindowEnvironment{&loaders, assets, &juggler,
                                 [this](const std::string& sound) { sounds.push_back(sound); }, stageWidth});
    vexar::GameSession::installWindows(*windows);
    stage->addChild(root);
    // Creates the s9_wait_bg image, so the common group is loaded and the environment installed by
    // this point.
    viewManager = std::make_shared<vexar::TQViewManager>(
        *root, vexar::BaseWnd::s_commSwf().createS9Image("s9_wait_bg"), stageWidth);
    // The application and the juggler are members of the harness, so they are filed as unowned and
    // outlive the container; windows and viewManager are shared with it.
    container = std::make_unique<platform::Container>(
        *root, commonViewGroups(),
        std::vector{platform::BeanAddition::of(unowned(application)),
                    platform::BeanAddition::of(unowned(juggler)), platform::BeanAddition::of(windows),
                    platform::BeanAddition::of(viewManager)});
    announcer = std::make_unique<vexar::ViewAnnouncer>(*stage, *root, *container);
}

// Windows and toasts go while the container and the announcer still exist, and the announcer goes
// before the container it was built on. The other members follow in reverse order of declaration.
WindowHarness::~WindowHarness() {
    dropCachedWindows();
    dropPooledToasts();
    announcer.reset();
    container.reset();
}

// Kept out of the constructor because the ASSERT macros return from the function they stand in,
// which a constructor does not allow.
void WindowHarness::loadCommonGroup() {
    addLoaderConfiguration(COMMON_GROUP);
    const auto group = loaders.group("commongroup");
    ASSERT_TRUE(group);
    group->load();
    // No frame runs during construction, so the queue is polled by hand; the bound of 100 turns a
    // stuck load into a failed assertion instead of a hang.
    for (int poll = 0; poll < 100 && group->status() != platform::LoaderStatus::Completed; ++poll) {
        loaders.poll();
    }
    ASSERT_EQ(group->status(), platform::LoaderStatus::Completed)
        << "the common layout and atlas in content/";
    const auto atlas = loaders.find<platform::AtlasLoader>("commonui");
    ASSERT_TRUE(atlas && atlas->atlas());
    ASSERT_TRUE(assets->addTextureAtlas("commonui", *atlas->atlas(), atlas->imageBytes()));
}

// Runs whole frames only: 25 ms in steps of 10 runs three frames and moves the clock by 30 ms, and
// 0 ms runs none. frameMs must be above zero or the loop does not end.
void WindowHarness::advance(std::int64_t ms, std::int64_t frameMs) {
    for (std::int64_t passed = 0; passed < ms; passed += frameMs) {
        clock.advance(frameMs);
        application.runFrame();
    }
}

// The object only supplies the point, the touch itself goes to the stage: bounds from x 100 with a
// width of 40 are touched at x 120. Each tap takes a new touch number.
void WindowHarness::tap(const platform::DisplayObject& object) {
    const platform::Rect bounds = object.getBounds(nullptr);
    const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    const int touch = m_nextTouch++;
    stage->handleTouch(touch, platform::TouchPhase::Began, centre);
    stage->handleTouch(touch, platform::TouchPhase::Ended, centre);
}

void WindowHarness::addLoaderConfiguration(const std::string& xml) {
    ASSERT_TRUE(loaders.addConfiguration(ZlibXmlBuilder::compress(xml))) << xml;
}

} // namespace testsupport
