/*
 * Builds the objects the core commands work against and hands them to one container as beans, so
 * that a test can add its command and dispatch events at it. The constructor creates them in
 * dependency order, the container last. open() then brings up one of the two fake connections, and
 * loadedGroup() returns a group already loaded from the temporary folder.
 */
#include "commands/common/CoreCommandsHarness.h"

#include "global/GlobalVar.h"
#include "models/PingModel.h"
#include "platform/display/ClipClock.h"
#include "platform/display/Quad.h"
#include "platform/loader/LocalFiles.h"
#include "services/SocketService.h"
#include "support/EnglishTexts.h"
#include "support/Unowned.h"
#include "views/TQViewManager.h"

namespace corecmdstest {

CoreCommandsHarness::CoreCommandsHarness() {
    testsupport::loadEnglishTextsOnce();
    stage->addChild(root);
    viewManager =
        std::make_shared<vexar::TQViewManager>(*root, std::make_shared<platform::Quad>(960, 640), 960);
    auto loginOwned = std::make_unique<testsupport::FakeSocket>();
    auto gameOwned = std::make_unique<testsupport::FakeSocket>();
    // The raw pointers are taken before the moves below, because the service owns the sockets from
    // then on and tests still have to drive them.
    login = loginOwned.get();
    game = gameOwned.get();
    service = std::make_shared<vexar::SocketService>(std::move(loginOwned), std::move(gameOwned));
    pingModel = std::make_shared<vexar::PingModel>();
    arrow = std::make_shared<platform::MovieClip>(std::make_shared<platform::ClipClock>(juggler, 30),
                                                  std::vector<std::shared_ptr<platform::DisplayObject>>{},
                                                  std::vector<platform::ClipFrame>{});
    files.write("data/file.bin", "bytes");
    loaders = std::make_shared<platform::LoaderQueue>(nullptr, platform::LocalFiles(files.path()));
    container = std::make_unique<platform::Container>(
        rootView, platform::ViewGroups{},
        std::vector{platform::BeanAddition::of(testsupport::unowned(application)),
                    platform::BeanAddition::of(testsupport::unowned(juggler)),
                    platform::BeanAddition::of(viewManager), platform::BeanAddition::of(service),
                    platform::BeanAddition::named("mc_arrow", arrow), platform::BeanAddition::of(pingModel),
                    platform::BeanAddition::of(loaders),
                    platform::BeanAddition::as<platform::AppRuntime>(runtime)});
}

CoreCommandsHarness::~CoreCommandsHarness() {
    // g_Views is global and outlives the harness, so a window left in it would be found by the
    // next test.
    vexar::GlobalVar::g_Views.clear();
}

void CoreCommandsHarness::open(std::uint32_t index) {
    // Index 1, for example, connects to port 4001. An index other than g_idLS is accepted on the
    // game socket.
    service->connect(index, "127.0.0.1", 4000 + static_cast<std::int32_t>(index));
    (index == vexar::GlobalVar::g_idLS ? login : game)->acceptConnection();
}

std::shared_ptr<platform::LoaderGroup> CoreCommandsHarness::loadedGroup(const std::string& name) {
    auto group = loaders->createGroup(name);
    group->append(loaders->createLoader(platform::LoaderKind::Binary, name + "_file", "data/file.bin"));
    group->load();
    loaders->poll();
    return group;
}

} // namespace corecmdstest
