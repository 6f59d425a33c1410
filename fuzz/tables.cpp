// The configuration tables through their readers, as the start-up step adds them: every reader in
// registration order over a table source holding the sample tables of content/tables, where the
// input replaces one table. The input's first line names the loader ("itemconf"); the rest is its
// file (see packedForm), so the readers that depend on other tables meet the sample ones.
#include "commands/init/RegConfigsCMD.h"
#include "global/GlobalConfig.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "support/ContentFiles.h"
#include "support/FuzzInput.h"
#include "support/ZlibXmlBuilder.h"
#include "support/client/PackedTableSource.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using PackedTables = std::map<std::string, vexarfuzz::Bytes>;

PackedTables sampleTables() {
    PackedTables tables;
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::contentPath("tables"))) {
        const auto extension = entry.path().extension();
        if (extension == ".xml" || extension == ".txt") {
            const auto bytes = testsupport::readBytes(entry.path());
            tables[entry.path().stem().string()] =
                testsupport::ZlibXmlBuilder::compress(std::string(bytes.begin(), bytes.end()));
        }
    }
    return tables;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    vexar::GlobalConfig::g_language = "en";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const PackedTables samples = sampleTables();
    const auto [loader, file] = vexarfuzz::cutFirstLine({data, size});
    auto source = std::make_shared<testsupport::PackedTableSource>();
    for (const auto& [name, packed] : samples) {
        source->putBytes(name, packed);
    }
    source->putBytes(loader, vexarfuzz::packedForm(file));
    platform::EventDispatcher root;
    platform::Container container(root, platform::ViewGroups());
    container.addBean(platform::BeanAddition::as<vexar::TableSource>(source));
    for (const auto& row : vexar::RegConfigsCMD::rows()) {
        container.addBean(row.make());
    }
    return 0;
}
