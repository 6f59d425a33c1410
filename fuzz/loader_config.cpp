// The loader configuration as the launcher takes it: the input is the packed file (see
// packedForm); it is inflated and parsed, rewritten through the launcher's resource lookup (with
// the client's library fetched and, on a second copy, adopted), its groups are added to a loader
// queue over the sample content, and every group is loaded from there.
#include "global/GlobalFunction.h"
#include "launcher/LoaderConfig.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/loader/LocalFiles.h"
#include "support/ContentFiles.h"
#include "support/FuzzInput.h"
#include "support/client/LauncherStandIn.h"

#include <pugixml.hpp>

namespace {

void loadEveryGroup(const pugi::xml_document& document) {
    platform::LoaderQueue queue(nullptr, platform::LocalFiles(testsupport::contentPath()));
    if (!queue.addConfiguration(document)) {
        return;
    }
    queue.root().load();
    for (int poll = 0; poll < 16; ++poll) {
        queue.poll();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testsupport::LauncherStandIn launcher;
    auto packed = vexarfuzz::packedForm({data, size});
    const auto document = vexar::GlobalFunction::getXMLFromByteArray(&packed);
    if (!document) {
        return 0;
    }
    pugi::xml_document adopted;
    adopted.reset(*document);
    vexar::LoaderConfig::rewrite(adopted, launcher, true);
    vexar::LoaderConfig::rewrite(*document, launcher, false);
    loadEveryGroup(*document);
    return 0;
}
