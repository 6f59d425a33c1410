// The content server's version file, as the launcher's resource update reads it at every start:
// the input is the file's text. The server also holds a resource list, with one file changed
// from the packaged list, and the store page's address for a forced application update.
#include "support/FuzzInput.h"
#include "support/LauncherRun.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and never destroyed: the process ends with it, and by the time the destructors of
    // statics ran, what the client keeps in statics of its own could be gone before it.
    static auto& run = *new vexarfuzz::LauncherRun;
    const std::string versionFile = vexarfuzz::textOf({data, size});
    run.start([&](launchertest::LauncherHarness& launcher) {
        launcher.serveVersion(versionFile);
        launcher.serveServerList({"res/ui/a.png,a2,5", "res/ui/b.png,b1,3"});
        launcher.serveFile("res/ui/a.png", "AAAAA");
        launcher.serveFile("update.txt", "https://store.example/vexar\r\n");
    });
    return 0;
}
