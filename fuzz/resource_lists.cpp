// The resource lists, as the launcher's resource update reads them: the input is a list file (see
// packedForm), found both as the local list in the storage folder and as the server's list of a
// later resource version. The update reads the local one, marks what is missing from the storage
// folder, compares the server's with it and downloads what changed or went missing.
#include "launcher/ResourceFolder.h"
#include "support/FuzzInput.h"
#include "support/LauncherRun.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and never destroyed: the process ends with it, and by the time the destructors of
    // statics ran, what the client keeps in statics of its own could be gone before it.
    static auto& run = *new vexarfuzz::LauncherRun;
    const auto list = vexarfuzz::packedForm({data, size});
    run.start([&](launchertest::LauncherHarness& launcher) {
        launcher.serveVersion(std::string(vexarfuzz::LauncherRun::LATER_VERSION) + "," +
                              launchertest::LauncherHarness::APP_VERSION + ",0");
        launcher.server.addFile(std::string(launchertest::LauncherHarness::BASE) + "filelist.bin", list);
        vexar::ResourceFolder(launcher.storageFolder())
            .writeFile(list, launchertest::LauncherHarness::LOCAL_LIST);
    });
    return 0;
}
