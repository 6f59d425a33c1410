#include "support/LauncherRun.h"

#include <filesystem>

namespace vexarfuzz {
namespace {

constexpr int MAX_FRAMES = 2000;
// Frames without a request in flight after which a start counts as settled: the loader queue's
// local reads finish within a few.
constexpr int QUIET_FRAMES = 20;

} // namespace

LauncherRun::LauncherRun() {
    m_harness.packageList({"res/ui/a.png,a1,5", "res/ui/b.png,b1,3,1"});
    m_harness.packageFile("res/ui/a.png", "aaaaa");
    m_harness.serveFile("res/ui/b.png", "bbb");
}

void LauncherRun::start(const std::function<void(launchertest::LauncherHarness&)>& prepare) {
    m_harness.stop();
    std::error_code error;
    std::filesystem::remove_all(m_harness.storageFolder(), error);
    m_harness.storeText("version", "");
    prepare(m_harness);
    m_harness.start();
    const std::size_t alertsBefore = m_harness.alertCount();
    int quietFrames = 0;
    for (int frame = 0; frame < MAX_FRAMES && !settled(alertsBefore, quietFrames); ++frame) {
        m_harness.http.waitForActivity(1);
        m_harness.application.runFrame();
    }
}

bool LauncherRun::settled(std::size_t alertsBefore, int& quietFrames) const {
    if (m_harness.updateEnded() || m_harness.alertCount() > alertsBefore) {
        return true;
    }
    quietFrames = m_harness.http.activeCount() == 0 ? quietFrames + 1 : 0;
    return quietFrames > QUIET_FRAMES;
}

} // namespace vexarfuzz
