// The desktop edition of the client: the frame loop and the application runtime. For now it
// brings the runtime up, runs one frame and exits; the launcher takes over from here later.
#include "global/GlobalFunction.h"
#include "launcher/lang/Languages.h"
#include "platform/app/Application.h"
#include "platform/app/DesktopAppRuntime.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

int main() {
    platform::SystemMonotonicClock clock;
    platform::Application application(clock);
    platform::DesktopAppRuntime runtime(application);
    vexar::GlobalFunction::setRuntimeVersion(runtime.runtimeVersion());
    const auto& texts = vexar::Languages::getInstance(runtime.language());

    platform::logInfo("vexar: " + texts.TITLE + " on " + std::string(vexar::GlobalFunction::osType()) +
                      ", device language " + runtime.language() + ", storage " +
                      runtime.storageFolder().string());
    application.runFrame();
    return runtime.exitCode();
}
