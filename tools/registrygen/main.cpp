// vexar_registrygen SOURCE_DIR OUTPUT_DIR [LISTS_DIR]: reads the start-up lists of
// SOURCE_DIR/commands/init/registry/ (or of LISTS_DIR), checks them against the protocol
// catalogue, the client's event names and the sources, and writes the registry code into
// OUTPUT_DIR, leaving a file whose text is unchanged as it is. A list with a fault writes nothing;
// every fault is printed, and the exit status is 1.
#include "registrygen/GeneratorMain.h"
#include "registrygen/RegistryData.h"
#include "registrygen/RegistrySources.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace vexar::registrygen;

ListText list(const fs::path& folder, const std::string& name) {
    return {name, requiredFile(folder / name)};
}

int run(const GeneratorPaths& paths) {
    const auto& [sources, output, folder] = paths;
    ClientFacts facts;
    facts.messageIds = readCatalogue(requiredFile(sources / "protocol" / "messages.json"));
    facts.localEvents = readEventNames(requiredFile(sources / "enums" / "EnumEventType.h"));
    facts.sourceFile = [&paths](const std::string& path) { return readFile(paths.sources / path); };
    const auto outcome = readLists(list(folder, "tables.txt"), list(folder, "models.txt"),
                                   list(folder, "mediators.txt"), list(folder, "bindings.txt"), facts);
    if (!outcome.faults.empty()) {
        for (const auto& fault : outcome.faults) {
            std::cerr << (folder / fault).string() << '\n';
        }
        std::cerr << "vexar_registrygen: " << outcome.faults.size() << " faults in the start-up lists\n";
        return 1;
    }
    for (const auto& [name, text] : generateSources(outcome.lists)) {
        if (!writeIfChanged(output / name, text)) {
            std::cerr << "vexar_registrygen: cannot write " << (output / name).string() << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return generatorMain("vexar_registrygen", fs::path("commands") / "init" / "registry", argc, argv, run);
}
