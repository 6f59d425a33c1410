// The "info.bin" an older launcher left in the cache folder: the account store finds it, inflates
// it, reads its AMF 3 object and deletes it. The input is the file (see packedForm); no protected
// store is given, so every run finds the file again and nothing is kept between runs.
#include "launcher/AccountStore.h"
#include "support/FuzzInput.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testsupport::TempFolder cacheFolder;
    cacheFolder.write("info.bin", vexarfuzz::packedForm({data, size}));
    vexar::AccountStore(nullptr, cacheFolder.path()).getInfo();
    return 0;
}
